/*
 * Flees from a threat only when that threat's stomach can take the bug's head, and turns a press
 * of input 4 into a light switch on the body plus a halt.
 */
#include "game/objects/creatures/FireBug.h"

#include "game/objects/creatures/BugHead.h"
#include "game/objects/creatures/FireBugBody.h"
#include "game/objects/worm/WormStomach.h"

namespace Vermora::Game
{

namespace
{

const BugValues Values{ZloatFromInt(280),
                       ZloatFromInt(395),
                       zloat::FromBits(0x3DCCCCCD), // 0.1
                       zloat::FromBits(0x3F19999A), // 0.6
                       FIREBUGHEAD,
                       FIREBUGBODY,
                       ZloatFromInt(3),
                       ZloatFromInt(1)};

} // namespace

FireBug::FireBug(const ObjectParams& params, IObjectService* owner, bool player) : Bug(params, owner, player, Values) {}

void FireBug::Frighten(Object& threat)
{
    WormStomach* stomach = ReactingTo(threat);
    if (stomach && stomach->CanEat(GetHead()))
        FleeFrom(threat);
}

void FireBug::SetInput4(bool value)
{
    Bug::SetInput4(value);
    if (!value)
        return;
    // The cast relies on Values naming FIREBUGBODY as the body kind. Without a body the press
    // still stops the walk.
    if (auto* body = static_cast<FireBugBody*>(GetBody()))
        body->SwitchLight();
    StopWalking();
}

} // namespace Vermora::Game
