/*
 * Makes a bug that flees from certain threats and halts on input 4, leaving the rest to Bug, which
 * is given the values below.
 */
#include "game/objects/creatures/RedBug.h"

#include "game/objects/creatures/BugBody.h"
#include "game/objects/worm/WormStomach.h"

namespace Vermora::Game
{

namespace
{

const BugValues Values{ZloatFromInt(200),
                       ZloatFromInt(290),
                       zloat::FromBits(0x3DCCCCCD), // 0.1
                       zloat::FromBits(0x3F389375), // 0.721
                       REDBUGHEAD,
                       REDBUGBODY,
                       ZloatFromInt(4),
                       zloat::FromBits(0x3FC00000)}; // 1.5

} // namespace

RedBug::RedBug(const ObjectParams& params, IObjectService* owner, bool player) : Bug(params, owner, player, Values) {}

void RedBug::Frighten(Object& threat)
{
    // Without a stomach from ReactingTo there is no flight; a worm whose stomach cannot take the
    // body is ignored too.
    WormStomach* stomach = ReactingTo(threat);
    if (stomach && stomach->CanEat(GetBody()))
        FleeFrom(threat);
}

void RedBug::SetInput4(bool value)
{
    // Bug handles the input first, so Halt acts on the state that leaves.
    Bug::SetInput4(value);
    if (value)
        Halt();
}

} // namespace Vermora::Game
