/*
 * Answers a worm it reacts to by fleeing when the worm can eat its head, and otherwise by turning
 * to face it and advancing for as long as the head's hiss lasts.
 */
#include "game/objects/creatures/GreenBug.h"

#include "game/objects/creatures/GreenBugHead.h"
#include "game/objects/worm/WormStomach.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

const BugValues Values{ZloatFromInt(240),
                       ZloatFromInt(320),
                       zloat::FromBits(0x3DCCCCCD), // 0.1
                       zloat::FromBits(0x3EFAE148), // 0.49
                       GREENBUGHEAD,
                       GREENBUGBODY,
                       ZloatFromInt(6),
                       zloat::FromBits(0x3FC00000)}; // 1.5

} // namespace

GreenBug::GreenBug(const ObjectParams& params, IObjectService* owner, bool player) : Bug(params, owner, player, Values)
{
}

void GreenBug::Frighten(Object& threat)
{
    WormStomach* stomach = ReactingTo(threat);
    if (!stomach)
        return;
    auto* head = static_cast<GreenBugHead*>(GetHead());
    if (stomach->CanEat(head))
    {
        FleeFrom(threat);
        return;
    }
    SetHeading(Angle(threat.GetX(), threat.GetY(), x, y));
    // Hiss also answers true while an earlier hiss still runs, so repeated frights keep the charge
    // going; during the cooldown it answers false and the bug stands still.
    if (head->Hiss())
        StartWalking();
    else
        StopWalking();
}

void GreenBug::SetInput4(bool value)
{
    Bug::SetInput4(value);
    if (!value)
        return;
    if (auto* head = static_cast<GreenBugHead*>(GetHead()))
        head->Hiss();
}

} // namespace Vermora::Game
