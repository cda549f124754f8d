/*
 * Fills one ObjectFactory by passing it to the count rules and then to each object family in turn.
 * Nothing is returned and no state is kept here, so the factory reference is the only link between
 * the calls. The list is written out by hand: a new family needs both its header above and a call
 * below, and without the call its registration function is not run from here. The calls run
 * strictly in the order written.
 */
#include "game/ObjectFactory.h"

#include "game/CountRules.h"
#include "game/objects/creatures/Aphid.h"
#include "game/objects/props/Berry.h"
#include "game/objects/creatures/Blob.h"
#include "game/objects/creatures/Bug.h"
#include "game/objects/base/Creature.h"
#include "game/objects/devices/Display.h"
#include "game/objects/devices/DisplayStand.h"
#include "game/objects/props/Drop.h"
#include "game/objects/worm/Egg.h"
#include "game/objects/devices/Feeder.h"
#include "game/objects/creatures/Flea.h"
#include "game/objects/devices/FeederStand.h"
#include "game/objects/devices/FloorHumidifier.h"
#include "game/objects/devices/FloorReel.h"
#include "game/objects/devices/FloorTube.h"
#include "game/objects/creatures/Fly.h"
#include "game/objects/devices/Humidifier.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/devices/Light.h"
#include "game/objects/props/Puddle.h"
#include "game/objects/devices/RampLamp.h"
#include "game/objects/devices/Sprayer.h"
#include "game/objects/devices/TriggerFeeder.h"
#include "game/objects/devices/Ventiduct.h"
#include "game/objects/devices/Ventipane.h"
#include "game/objects/worm/WormHead.h"

namespace Vermora::Game {

// Each object family adds one call here to its own registration function.
void RegisterObjectFamilies(ObjectFactory& factory)
{
    // This is the one free function in the list; the others belong to the family classes and are
    // called without an object, so registration needs no game object to exist. An exception from
    // one call skips those after it and leaves the factory partly filled.
    RegisterCountRules(factory);
    Creature::Register(factory);
    Puddle::Register(factory);
    Drop::Register(factory);
    WormHead::Register(factory);
    Egg::Register(factory);
    Berry::Register(factory);
    Display::Register(factory);
    DisplayStand::Register(factory);
    Light::Register(factory);
    Lamp::Register(factory);
    Feeder::Register(factory);
    TriggerFeeder::Register(factory);
    FeederStand::Register(factory);
    Sprayer::Register(factory);
    Humidifier::Register(factory);
    Ventiduct::Register(factory);
    Ventipane::Register(factory);
    FloorReel::Register(factory);
    FloorTube::Register(factory);
    FloorHumidifier::Register(factory);
    RampLamp::Register(factory);
    Aphid::Register(factory);
    Flea::Register(factory);
    Fly::Register(factory);
    Bug::Register(factory);
    LarvaHead::Register(factory);
    Blob::Register(factory);
}

} // namespace Vermora::Game
