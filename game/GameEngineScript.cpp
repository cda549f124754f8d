/*
 * Carries out what a level script asks of the world by name, such as reading and setting displays,
 * lamps and feeders, measuring worms, choosing the player's object, timing and ending the level.
 * Nearly all named requests go through FindScriptObject, which looks in the front layer of the
 * box, and a name that finds nothing leaves the world and the caller's output arguments untouched.
 * The two random spawners build an object first, test the place with QueryCircle and hand the
 * object to AdoptObject only if the place suits. Time and outcome live in the engine's gameClock
 * and levelEnd, which later calls read back.
 */
#include "game/GameEngine.h"
#include "game/IViewer.h"
#include "game/Viewport.h"
#include "game/objects/creatures/Aphid.h"
#include "game/objects/props/BerryRoot.h"
#include "game/objects/devices/Display.h"
#include "game/objects/devices/Feeder.h"
#include "game/objects/base/Food.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/worm/WormHead.h"

#include <memory>

namespace Vermora::Game
{

namespace
{

constexpr zloat Tenth = 0.1_z;
constexpr zloat Half = zloat::FromBits(0x3F000000);
constexpr zloat BerryBase = zloat::FromBits(0x3D23D70A);  // 0.04, also the jitter's centre
constexpr zloat BerryScale = 3.2_z;
constexpr zloat BerryRootBase = ZloatFromInt(210);
constexpr zloat TerrainCellSize = ZloatFromInt(240);
constexpr int32_t BerryAttempts = 50;
constexpr zloat AphidSpeedShare = 0.3_z;
constexpr zloat AphidBaseSize = 0.08_z;
constexpr zloat Thousand = ZloatFromInt(1000);

// Berry roots grow on mud (0), dirt (5) and grass (6) only.
bool BerryGround(int32_t terrain)
{
    return terrain == 0 || terrain == 5 || terrain == 6;
}

// Indication 1 routes "triggered_indication", 2 "released_indication", from and about the display.
void Indicate(IObjectService& service, Display& display, int32_t indication)
{
    if (indication == 1)
        service.OnObjectEvent(&display, "triggered_indication", &display);
    else if (indication == 2)
        service.OnObjectEvent(&display, "released_indication", &display);
}

} // namespace

// NOTHING as kind and 0 as flag switch those tests off. The tests are part of the match, so an
// object with the right name but the wrong kind is passed over and the search goes on. Among
// several matches the first in list order wins.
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
    for (int32_t attempt = 0; attempt < BerryAttempts; ++attempt)
    {
        // Direction, row, column and jitter are drawn in this order from the world's generator,
        // anew for each attempt. Reordering these lines would give a different world from the same
        // generator state.
        zloat direction = RandomAngle();
        int32_t row = Random(Binary32ToInt32(currentLayer->height));
        int32_t column = Random(Binary32ToInt32(currentLayer->width));
        // Jitter gives 0.02 to just under 0.06 here. With BerryBase added and the sum scaled by
        // 3.2, the size runs from 0.192 to just under 0.32.
        zloat jitter = Jitter(BerryBase, Half);
        ObjectParams params(BERRYROOT, ZloatFromInt(column), ZloatFromInt(row), (BerryBase + jitter) * BerryScale,
                            direction, zloat());
        auto root = std::make_unique<BerryRoot>(params, this, false, 1);

        // The root gets its full size just for the query, so that the space it will need is
        // tested: size 0.2 gives a radius of 210 * 0.2 / 2 = 21. It then enters the world with
        // size zero.
        root->SetSize(params.size);
        bool taken = false;
        for (Object* found :
             QueryCircle(params.x, params.y, root->GetElevation(), (BerryRootBase * root->GetSize()) * Half, true))
            taken = taken || found != root.get();
        root->SetSize(zloat());

        // Positions are in world units and terrain cells are 240 units wide, so x = 480 belongs to
        // terrain column 2.
        const TerrainCell& ground = box->front.Terrain(Binary32ToInt32(params.x / TerrainCellSize),
                                                       Binary32ToInt32(params.y / TerrainCellSize));
        if (!taken && BerryGround(ground.terrain))
        {
            // Ownership passes on only here. After a failed attempt the unique_ptr deletes the
            // root before the next one is built.
            AdoptObject(root.release());
            return;
        }
    }
}

void GameEngine::CreateRandomInvisibleAphid()
{
    uint32_t m = Draw() & 0x7FFFFFFF;
    // One draw in three gives a moving aphid, with a speed from 0 to 0.2997; the others stand
    // still. RandomFraction draws only in the moving case, so the number of draws used by this
    // method varies.
    zloat speed = m % 3 == 0 ? RandomFraction() * AphidSpeedShare : zloat();
    zloat direction = RandomAngle();
    m = Draw() & 0x7FFFFFFF;
    // The remainder 0 to 69 becomes thousandths, giving sizes from 0.08 to 0.149.
    zloat size = AphidBaseSize + ZloatFromInt(int32_t(m % 70)) / Thousand;
    m = Draw() & 0x7FFFFFFF;
    zloat y = ZloatFromInt(int32_t(m % uint32_t(Binary32ToInt32(currentLayer->height))));
    m = Draw() & 0x7FFFFFFF;
    zloat x = ZloatFromInt(int32_t(m % uint32_t(Binary32ToInt32(currentLayer->width))));
    auto aphid = std::make_unique<Aphid>(ObjectParams(WHITEAPHID, x, y, size, direction, speed), this, false);

    for (Object* found : QueryCircle(x, y, aphid->GetElevation(), aphid->GetRadius(), true))
        if (found != aphid.get())
            return;
    // Only where the player cannot see it appear.
    if (!GetViewport().IsObjectVisible(*aphid))
        AdoptObject(aphid.release());
}

bool GameEngine::GetDisplayState(const std::string& name, uint8_t& on, std::string& text)
{
    // A dynamic_cast of a null pointer yields null, so one test covers both a missing name and an
    // object of another class.
    Display* display = dynamic_cast<Display*>(FindScriptObject(name, DISPLAY, 0));
    if (!display)
        return false;
    on = display->GetState();
    text = display->GetText();
    return true;
}

void GameEngine::SetDisplayState(const std::string& name, uint8_t on, const std::string& text, int32_t indication)
{
    if (Display* display = dynamic_cast<Display*>(FindScriptObject(name, DISPLAY, 0)))
    {
        // The new state and text are in place before the event goes out, so whoever handles it
        // reads the new values.
        display->SetState(on);
        display->SetText(text);
        Indicate(*this, *display, indication);
    }
}

void GameEngine::SetDisplayMode(const std::string& name, uint8_t on, int32_t indication)
{
    if (Display* display = dynamic_cast<Display*>(FindScriptObject(name, DISPLAY, 0)))
    {
        display->SetState(on);
        Indicate(*this, *display, indication);
    }
}

void GameEngine::SetDisplayText(const std::string& name, const std::string& text, int32_t indication)
{
    if (Display* display = dynamic_cast<Display*>(FindScriptObject(name, DISPLAY, 0)))
    {
        display->SetText(text);
        Indicate(*this, *display, indication);
    }
}

bool GameEngine::GetLampState(const std::string& name, uint8_t& mode)
{
    auto* lamp = dynamic_cast<Lamp*>(FindScriptObject(name, LAMP, 0));
    if (!lamp)
        return false;
    mode = lamp->GetLampState();
    return true;
}

void GameEngine::SetLampState(const std::string& name, uint8_t mode)
{
    if (auto* lamp = dynamic_cast<Lamp*>(FindScriptObject(name, LAMP, 0)))
        lamp->SetLampState(mode);
}

void GameEngine::SetFeederState(const std::string& name, bool power, bool announce, zloat rate)
{
    // Feeders are found by flag instead of by kind, so any kind that carries FlagFeeder and is a
    // Feeder can be addressed.
    if (auto* feeder = dynamic_cast<Feeder*>(FindScriptObject(name, NOTHING, FlagFeeder)))
    {
        feeder->SetPower(power, announce);
        feeder->SetRate(rate);
    }
}

// Walks the list itself because FindScriptObject compares only GetName, while a worm may also be
// addressed by what ScriptNameOf returns. The first head matching either name wins, and length is
// written only on success.
bool GameEngine::GetWormLength(const std::string& name, int32_t& length)
{
    if (!box)
        return false;
    for (Object* object : box->front.objects)
    {
        const auto* head = object->HasFlag(FlagWormHead) ? dynamic_cast<const WormHead*>(object) : nullptr;
        // "Player1" and "Player2" name the worms in the player slots.
        if (head && (ScriptNameOf(*object) == name || object->GetName() == name))
        {
            length = head->GetSegmentCount();
            return true;
        }
    }
    return false;
}

void GameEngine::StartTimeCounter()
{
    gameClock = zloat();
}

void GameEngine::GetTimeCounter(int32_t& minutes, int32_t& seconds, int32_t& tenths)
{
    // The clock is cut down to whole tenths first, so that all three parts come from one integer.
    // For 75.45 seconds t is 754, giving 1 minute, 75 - 60 = 15 seconds and 754 - 750 = 4 tenths.
    // Minutes do not wrap at 60.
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
    // Edible objects are refused once eaten; anything that is not Food passes this step.
    const Food* food = object->HasFlag(FlagEdible) ? dynamic_cast<const Food*>(object) : nullptr;
    return !(food && food->IsEaten());
}

// Attaches without asking CanAttachPlayerTo, so a script that cares about dead worms or eaten food
// has to ask first.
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
    EndLevel(LevelEnd::Won, "win");
}

void GameEngine::Fail()
{
    EndLevel(LevelEnd::Failed, "fail");
}

// The first outcome stands: after Win a call to Fail does nothing, while a second Win sends "win"
// again. The outcome is recorded even when no viewer is there to be told.
void GameEngine::EndLevel(LevelEnd end, const char* event)
{
    if (levelEnd != LevelEnd::None && levelEnd != end)
        return;
    levelEnd = end;
    if (viewer)
        viewer->OnObjectEvent(nullptr, event, nullptr);
}

} // namespace Vermora::Game
