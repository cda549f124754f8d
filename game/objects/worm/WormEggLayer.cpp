/*
 * Keeps two gauges, readiness that food raises in steps and shownReadiness that follows it
 * smoothly, and a clock for the pushed egg. Push tests the shown gauge, so an egg can start only
 * after that has caught up.
 */
#include "game/objects/worm/WormEggLayer.h"

#include "game/IObjectService.h"
#include "game/objects/base/IEventWatcher.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat Zero;
constexpr zloat One = ZloatFromInt(1);
constexpr zloat ReadinessStep = zloat::FromBits(0x3D3020C4); // 0.043 per food
constexpr zloat ShownRate = zloat::FromBits(0x3E4CCCCD);     // 0.2 per second
constexpr zloat EggSpeed = ZloatFromInt(8);                  // segments per second
constexpr int32_t TravelBeyondTail = 9;                      // segments

} // namespace

WormEggLayer::WormEggLayer(WormHead& head, IObjectService& owner, IEventWatcher& watcher)
    : head(head), owner(owner), watcher(watcher)
{
}

void WormEggLayer::AddDigested(zloat)
{
    // The shown gauge stays full until the egg drops, so food swallowed before then adds nothing.
    // From empty, 24 foods are needed: 24 x 0.043 = 1.032, cut to One.
    if (shownReadiness == One || !owner.IsEggLayingEnabled())
        return;
    readiness = readiness + ReadinessStep;
    if (One < readiness)
    {
        readiness = One;
        watcher.OnEvent("egg_ready");
    }
}

void WormEggLayer::Push()
{
    if (travelling || shownReadiness < One)
        return;
    travelling = true;
    dropped = false;
    eggPosition = Zero;
    watcher.OnEvent("push_egg");
}

void WormEggLayer::Tick(zloat dt)
{
    if (travelling)
    {
        eggPosition = eggPosition + EggSpeed * dt;
        int32_t count = head.GetBody().GetSegmentCount();
        // With 20 segments at 8 per second the egg drops after 2.5 s, and travelling ends past
        // position 29, after about 3.6 s. The dropped flag keeps the event to one per egg during
        // that tail time.
        if (!dropped && ZloatFromInt(count) < eggPosition)
        {
            watcher.OnEvent("drop_egg");
            dropped = true;
            readiness = Zero;
            shownReadiness = Zero;
        }
        if (ZloatFromInt(count + TravelBeyondTail) < eggPosition)
            travelling = false;
    }
    if (shownReadiness < readiness)
    {
        shownReadiness = shownReadiness + ShownRate * dt;
        if (readiness < shownReadiness)
            shownReadiness = readiness;
    }
    else
    {
        // Reached when the gauges are equal or readiness is lower, so falls show at once.
        shownReadiness = readiness;
    }
}

} // namespace Vermora::Game
