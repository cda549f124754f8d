#include "game/GameEngine.h"

#include "common/Exception.h"
#include "game/IViewer.h"
#include "game/objects/Food.h"

namespace Vermora::Game {

namespace {

constexpr zloat Tenth = zloat::FromBits(0x3DCCCCCD); // 0.1

// A request on an object whose class the world does not have yet.
[[noreturn]] void RaiseMissingClass(const char* request, const char* what)
{
    throw Common::Exception(std::string(request) + " needs " + what + ", which the game does not have yet");
}

} // namespace

Object* GameEngine::FindScriptObject(const std::string& name, ObjectKind kind, uint32_t flag) const
{
    if (!box)
        return nullptr;
    for (Object* object : box->front.objects)
        if (object->GetName() == name && (kind == NOTHING || object->GetKind() == kind) &&
            (flag == 0 || object->HasFlag(flag)))
            return object;
    return nullptr;
}

void GameEngine::CreateRandomBerry()
{
    RaiseMissingClass("CreateRandomBerry", "black berry roots (Game::BerryRoot)");
}

void GameEngine::CreateRandomInvisibleAphid()
{
    RaiseMissingClass("CreateRandomInvisibleAphid", "white aphids (Game::Aphid) and the engine's camera (Game::Viewport)");
}

bool GameEngine::GetDisplayState(const std::string& name, uint8_t&, std::string&)
{
    if (!FindScriptObject(name, DISPLAY, 0))
        return false;
    RaiseMissingClass("GetDisplayState", "displays (Game::Display)");
}

void GameEngine::SetDisplayState(const std::string& name, uint8_t, const std::string&, int32_t)
{
    if (FindScriptObject(name, DISPLAY, 0))
        RaiseMissingClass("SetDisplayState", "displays (Game::Display)");
}

void GameEngine::SetDisplayMode(const std::string& name, uint8_t, int32_t)
{
    if (FindScriptObject(name, DISPLAY, 0))
        RaiseMissingClass("SetDisplayMode", "displays (Game::Display)");
}

void GameEngine::SetDisplayText(const std::string& name, const std::string&, int32_t)
{
    if (FindScriptObject(name, DISPLAY, 0))
        RaiseMissingClass("SetDisplayText", "displays (Game::Display)");
}

bool GameEngine::GetLampState(const std::string& name, uint8_t&)
{
    if (!FindScriptObject(name, LAMP, 0))
        return false;
    RaiseMissingClass("GetLampState", "lamps (Game::Lamp)");
}

void GameEngine::SetLampState(const std::string& name, uint8_t)
{
    if (FindScriptObject(name, LAMP, 0))
        RaiseMissingClass("SetLampState", "lamps (Game::Lamp)");
}

void GameEngine::SetFeederState(const std::string& name, bool, bool, zloat)
{
    if (FindScriptObject(name, NOTHING, FlagFeeder))
        RaiseMissingClass("SetFeederState", "feeders (Game::Feeder)");
}

bool GameEngine::GetWormLength(const std::string& name, int32_t&)
{
    if (!box)
        return false;
    for (Object* object : box->front.objects) {
        if (!object->HasFlag(FlagWormHead))
            continue;
        // "Player1" and "Player2" name the worms in the player slots.
        if (ScriptNameOf(*object) == name || object->GetName() == name)
            RaiseMissingClass("GetWormLength", "worm heads (Game::WormHead)");
    }
    return false;
}

void GameEngine::StartTimeCounter()
{
    gameClock = zloat();
}

void GameEngine::GetTimeCounter(int32_t& minutes, int32_t& seconds, int32_t& tenths)
{
    int32_t t = Binary32ToInt32(Binary32RoundToInt(gameClock / Tenth, RoundingDirection::Down));
    minutes = t / 600;
    seconds = t / 10 - minutes * 60;
    tenths = t - (t / 10) * 10;
}

bool GameEngine::CanAttachPlayerTo(const std::string& name)
{
    Object* object = FindScriptObject(name, NOTHING, 0);
    if (!object)
        return false;
    // For worm heads the alive test is the neck-intact flag.
    const ObjectTest& alive = factory.GetAliveTest(object->GetKind());
    if (object->HasFlag(FlagWormHead) && alive && !alive(*object))
        return false;
    const Food* food = object->HasFlag(FlagEdible) ? dynamic_cast<const Food*>(object) : nullptr;
    return !(food && food->IsEaten());
}

void GameEngine::AttachPlayerTo(const std::string& name)
{
    if (Object* object = FindScriptObject(name, NOTHING, 0))
        AttachPlayer(object);
}

void GameEngine::StartTracking(const std::string& name)
{
    if (Object* object = FindScriptObject(name, NOTHING, 0))
        box->AddToWatchList(*object, true);
}

void GameEngine::StopTracking(const std::string& name)
{
    if (Object* object = FindScriptObject(name, NOTHING, 0))
        box->ForgetWatched(*object);
}

void GameEngine::Win()
{
    if (viewer)
        viewer->OnObjectEvent(nullptr, "win", nullptr);
}

void GameEngine::Fail()
{
    if (viewer)
        viewer->OnObjectEvent(nullptr, "fail", nullptr);
}

} // namespace Vermora::Game
