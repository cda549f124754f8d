/*
 * Turns one parsed level entry into a newly allocated game object, picking the class by the
 * entry's kind. The common attributes arrive ready in the entry's params, while extras such as
 * rust flags, sizes and brightness are read here from the XML element. Numbers go through
 * ReadLevelZloat, which refuses malformed or non-finite text with the file and line, and flags and
 * names go through the plain XML helpers. The engine is handed to the constructors as their object
 * service, but adding the result to it is left to the caller.
 */
#include "game/level/LevelObjectBuilder.h"

#include "common/Exception.h"
#include "common/XmlHelpers.h"
#include "game/GameEngine.h"
#include "game/level/LevelFormat.h"
#include "game/level/LevelValues.h"
#include "game/objects/creatures/Aphid.h"
#include "game/objects/props/BerryRoot.h"
#include "game/objects/creatures/Blob.h"
#include "game/objects/devices/Display.h"
#include "game/objects/worm/Egg.h"
#include "game/objects/devices/Feeder.h"
#include "game/objects/creatures/FireBug.h"
#include "game/objects/creatures/Flea.h"
#include "game/objects/devices/FloorHumidifier.h"
#include "game/objects/devices/FloorReel.h"
#include "game/objects/devices/FloorTube.h"
#include "game/objects/creatures/Fly.h"
#include "game/objects/creatures/GreenBug.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/devices/Light.h"
#include "game/objects/creatures/RedBug.h"
#include "game/objects/devices/Sprayer.h"
#include "game/objects/props/Stain.h"
#include "game/objects/devices/Tree.h"
#include "game/objects/devices/TriggerFeeder.h"
#include "game/objects/devices/Ventiduct.h"
#include "game/objects/devices/Ventipane.h"
#include "game/objects/worm/WormHead.h"

#include <tinyxml2.h>

namespace Vermora::Game {

namespace {

// Bit pattern of 1.0 in binary32, the brightness a lamp or light gets when the file gives none.
constexpr zloat One = zloat::FromBits(0x3F800000);

// The result starts as false, so an attribute that the reader leaves untouched counts as a cleared
// flag.
bool FlagOf(const tinyxml2::XMLElement& element, const char* name)
{
    bool value = false;
    ReadXmlBool(&element, name, value);
    return value;
}

// The fallback goes in as the target of ReadLevelZloat, which leaves it alone when the attribute
// is absent. The box path is passed along so that an error can name the file.
zloat ValueOf(const GameEngine& engine, const tinyxml2::XMLElement& element, const char* name, zloat fallback)
{
    zloat value = fallback;
    ReadLevelZloat(engine.GetBox()->GetPath(), element, name, value);
    return value;
}

} // namespace

// The returned pointer is the sole handle on the object until the caller adds it, so dropping it
// leaks. A caller must also test for null, which an unknown tree type yields instead of an
// exception.
Object* BuildLevelObject(GameEngine& engine, const LevelObjectEntry& entry)
{
    const ObjectParams& params = entry.params;
    const tinyxml2::XMLElement& element = entry.element;
    IObjectService* owner = &engine;
    switch (entry.kind.kind) {
    case BERRYROOT:
        return new BerryRoot(params, owner, engine.IsEditing(), entry.kind.variant);
    case TRIGGERFEEDER:
        return new TriggerFeeder(params, owner);
    case VENTIPANE:
        return new Ventipane(params, owner, FlagOf(element, LevelFormat::RustyAttribute),
            FlagOf(element, LevelFormat::MountAttribute));
    case VENTIDUCT:
        return new Ventiduct(params, owner, FlagOf(element, LevelFormat::RustyAttribute),
            FlagOf(element, LevelFormat::MountAttribute));
    case GREENAPHID:
    case REDAPHID:
    case WHITEAPHID:
        return new Aphid(params, owner, entry.player1);
    case GREENAPHIDFEEDER:
    case REDAPHIDFEEDER:
    case WHITEAPHIDFEEDER:
    case GREENBUGFEEDER:
    case REDBUGFEEDER:
    case FLEAFEEDER:
        // Six feeder kinds share one class, so the kind goes in as an argument of its own to tell
        // them apart.
        return new Feeder(entry.kind.kind, params, owner);
    case SPRAYER:
        return new Sprayer(params, owner);
    case FLOORTUBE:
        return new FloorTube(params, owner, FlagOf(element, LevelFormat::RustyAttribute));
    case FLOORREEL:
        return new FloorReel(params, owner, FlagOf(element, LevelFormat::RustyAttribute));
    case FLOORHUMIDIFIER:
        return new FloorHumidifier(params, owner);
    case REDEGG:
    case GREENEGG:
    case WHITEEGG:
        return new Egg(entry.kind.kind, params, owner, entry.player1, nullptr);
    case FLEA:
        return new Flea(params, owner, entry.player1);
    case FLY:
        return new Fly(params, owner, entry.player1);
    case TREE: {
        std::string type;
        ReadXmlString(&element, LevelFormat::TypeAttribute, type);
        // A negative index means the name matched no tree type. This is the one case that returns
        // null, so one unknown tree need not abort the load.
        int32_t index = FindTreeType(type);
        if (index < 0)
            return nullptr;
        return CreateTree(index, params, owner, FlagOf(element, LevelFormat::InPotAttribute));
    }
    // Each kind reads its values before it makes anything, so a bad value leaves nothing behind.
    case LAMP: {
        zloat brightness = ValueOf(engine, element, LevelFormat::BrightnessAttribute, One);
        auto* lamp = new Lamp(params, owner);
        // A lamp may come without a light. The brightness is then dropped, though a malformed
        // value has already been refused above.
        if (Light* light = lamp->GetLight())
            light->SetBrightness(brightness);
        return lamp;
    }
    case STAIN: {
        int32_t variation = 0;
        ReadXmlInt(&element, LevelFormat::VariationAttribute, variation);
        // An absent brightness falls back to zero for a stain, while a lamp or light falls back to
        // One.
        zloat brightness = ValueOf(engine, element, LevelFormat::BrightnessAttribute, zloat());
        // The kind's variant reaches the constructor as a yes or no: variant 0 gives true, any
        // other gives false.
        auto* stain = new Stain(params, owner, variation, entry.kind.variant == 0);
        stain->SetBrightness(brightness);
        return stain;
    }
    case LIGHT: {
        zloat brightness = ValueOf(engine, element, LevelFormat::BrightnessAttribute, One);
        auto* light = new Light(params, owner, entry.kind.variant, nullptr);
        light->SetBrightness(brightness);
        return light;
    }
    case DISPLAY: {
        // Both sizes are read into locals because ValueOf can raise. A missing width or height
        // arrives in the constructor as zero.
        zloat width = ValueOf(engine, element, LevelFormat::WidthAttribute, zloat());
        zloat height = ValueOf(engine, element, LevelFormat::HeightAttribute, zloat());
        return new Display(params, owner, width, height, engine.IsEditing(),
            FlagOf(element, LevelFormat::OneStandOnlyAttribute));
    }
    case BLACKWORMHEAD:
        // A black head takes either player's mark, so an entry with just player2 set still passes
        // true. The green and red heads below look at player1 alone.
        return new WormHead(params, owner, entry.player1 || entry.player2, false);
    case GREENWORMHEAD:
    case REDWORMHEAD:
        return new WormHead(params, owner, entry.player1, false);
    case GREENBUG:
        return new GreenBug(params, owner, entry.player1);
    case REDBUG:
        return new RedBug(params, owner, entry.player1);
    case FIREBUG:
        return new FireBug(params, owner, entry.player1);
    case LARVAHEAD:
        return new LarvaHead(params, owner, nullptr);
    case BLOB:
        return new Blob(params, owner, entry.player1, false);
    // Raising here keeps null reserved for unknown tree types, so a caller can tell the two apart.
    default:
        // A kind added to the level kinds before its class was given a builder here.
        throw Common::Exception(std::string("Level object kind '") + entry.kind.name +
                                "' cannot be built by this build of the game");
    }
}

} // namespace Vermora::Game
