/*
 * Forwards touches to its sprayer and includes the sprayer's record in its own. It holds a plain
 * reference, so the sprayer must outlive it; Sprayer::OnRemove removes the base.
 */
#include "game/objects/devices/SprayerBase.h"

#include "game/objects/devices/Sprayer.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Reach = ZloatFromInt(70);

} // namespace

SprayerBase::SprayerBase(const ObjectParams& params, IObjectService* owner, Sprayer& sprayer)
    : Stand(params, owner, sprayer.GetBoundsBaseSize(), sprayer.GetDisplayBaseSize(), sprayer.GetMinSize(),
            sprayer.GetMaxSize()),
      sprayer(sprayer)
{
    flags |= FlagStand;
    reach = Reach;
}

bool SprayerBase::Tick(zloat)
{
    return true;
}

void SprayerBase::WriteState(Corvane::StreamWriter& writer) const
{
    Object::WriteState(writer);
    // Sprayer::WriteState must not write the base in turn, or the two would call each other
    // without end.
    sprayer.WriteState(writer);
}

void SprayerBase::Touch(Object& toucher, zloat strength)
{
    sprayer.Touch(toucher, strength);
}

} // namespace Vermora::Game
