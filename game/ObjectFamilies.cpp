#include "game/ObjectFactory.h"

#include "game/CountRules.h"
#include "game/objects/Aphid.h"
#include "game/objects/Berry.h"
#include "game/objects/Blob.h"
#include "game/objects/Bug.h"
#include "game/objects/Creature.h"
#include "game/objects/Display.h"
#include "game/objects/DisplayStand.h"
#include "game/objects/Drop.h"
#include "game/objects/Egg.h"
#include "game/objects/Feeder.h"
#include "game/objects/Flea.h"
#include "game/objects/FeederStand.h"
#include "game/objects/FloorHumidifier.h"
#include "game/objects/FloorReel.h"
#include "game/objects/FloorTube.h"
#include "game/objects/Fly.h"
#include "game/objects/Humidifier.h"
#include "game/objects/LarvaHead.h"
#include "game/objects/Lamp.h"
#include "game/objects/Light.h"
#include "game/objects/Puddle.h"
#include "game/objects/RampLamp.h"
#include "game/objects/Sprayer.h"
#include "game/objects/TriggerFeeder.h"
#include "game/objects/Ventiduct.h"
#include "game/objects/Ventipane.h"
#include "game/objects/WormHead.h"

namespace Vermora::Game {

// Each object family adds one call here to its own registration function.
void RegisterObjectFamilies(ObjectFactory& factory)
{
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
