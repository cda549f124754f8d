/*
 * Plays a level file tick by tick and reports how it went. The constructor loads the texts,
 * installs the script services and opens the box. Run then alternates a steering step with one
 * engine tick until the log shows a win or a fail, or the tick limit is reached. Play steers by
 * asking a pilot for the wanted inputs and records each change; Replay feeds such a record back at
 * the same tick numbers.
 */
#include "tests/game/support/LevelPlayer.h"

#include "game/Box.h"
#include "game/Object.h"
#include "game/objects/base/Controllable.h"
#include "game/objects/worm/WormStomach.h"
#include "game/objects/worm/WormHead.h"
#include "tests/game/support/StateHash.h"
#include "zloat/Zloat.h"
#include "zloat/ZloatHelpers.h"

#include <tinyxml2.h>



namespace Vermora::Game::Testing {

namespace {

// Recorded inputs are stored by tick number, not by time, so a changed step shifts when they act.
constexpr zloat Step = zloat::FromBits(0x3CA3D70A); // 0.02 s
// Radians off the target's bearing where turning starts (far, then near) and where it stops,
// and from where forward is let go for a sharp turn.
const zloat SteerDeadZone = ParseZloat("0.25");
const zloat NearDeadZone = ParseZloat("0.2");
const zloat SteerDone = ParseZloat("0.04");
const zloat SharpTurnFrom = ParseZloat("0.45");
constexpr zloat NearTarget = ZloatFromInt(150);
constexpr zloat Zero;
constexpr zloat AttackBase = ZloatFromInt(40);
constexpr zloat AttackGrowth = ZloatFromInt(400);
constexpr zloat JumpNearest = zloat::FromBits(0x3F99999A);       // 1.2
constexpr zloat JumpFarthest = zloat::FromBits(0x400CCCCD);      // 2.2
constexpr zloat JumpCone = zloat::FromBits(0x3E4CCCCD);          // 0.2 rad
constexpr zloat JumpHoldPerAttack = zloat::FromBits(0x418C0000); // 0.35 s in 0.02 s ticks
// Ticks the jump key stays up after a hold before it may go down again.
constexpr int JumpRest = 40;

// The level's English texts, as the game's constants would give them.
void LoadTexts(GameFiles& files, const std::string& base, FakeConstants& constants)
{
    // The GUI texts come second and replace a level text with the same key.
    for (const std::string& name : {base + "_consts_eng.xml", std::string("Texts/GUI/gui_eng.xml")}) {
        tinyxml2::XMLDocument document;
        if (!files.LoadXml(document, name))
            continue;
        // Each item needs a key attribute. GetText gives null for an empty element, which a
        // std::string cannot be assigned from, hence the "".
        for (auto* item = document.RootElement()->FirstChildElement("item"); item; item = item->NextSiblingElement("item"))
            constants.texts[item->Attribute("key")] = item->GetText() ? item->GetText() : "";
    }
}

} // namespace

// The viewer, texts and services are in place before the box loads. The services are set on the
// LevelScript class rather than on one script, so keep a single player alive at a time.
LevelPlayer::LevelPlayer(const std::string& levelPath, IViewer* sceneViewer)
    : files("", VERMORA_BINARY_DIR "/Vermora.dat"), viewer(log), engine(&files)
{
    LoadTexts(files, levelPath, constants);
    // With a scene viewer the fake one is not connected, so End sees a result only if something
    // else writes it to the log.
    engine.SetViewer(sceneViewer ? sceneViewer : &viewer);
    LevelScript::SetServices({&engine, &other, &files, &constants});
    engine.LoadBox(levelPath + ".xml");
    engine.SetPaused(false);
}

LevelPlayer::~LevelPlayer()
{
    // Runs before the members die, so LevelScript is not left with pointers to them.
    LevelScript::SetServices({});
}

std::string LevelPlayer::End() const
{
    // Scans from the start, so the earliest result decides. The dashes are LogName's mark for no
    // source and no other object.
    for (const std::string& line : log) {
        if (line == "viewer win - -")
            return "win";
        if (line == "viewer fail - -")
            return "fail";
    }
    return "";
}

PlayOutcome LevelPlayer::Run(const std::function<void(int, PlayOutcome&)>& steer, int maxTicks)
{
    PlayOutcome outcome;
    for (int tick = 0; tick < maxTicks && outcome.end.empty(); ++tick) {
        // Steering comes first so that its inputs are pending when this tick runs.
        steer(tick, outcome);
        engine.Tick(Step);
        outcome.ticks = tick + 1;
        outcome.end = End();
    }
    outcome.hash = BoxStateHash(engine);
    outcome.progress = Script().GetProgressLines();
    return outcome;
}

PlayOutcome LevelPlayer::Play(const Pilot& pilot, int maxTicks)
{
    return Run(
        [&](int tick, PlayOutcome& outcome) {
            auto* player = dynamic_cast<Controllable*>(engine.GetPlayerCreature());
            if (!player)
                return;
            std::array<bool, 5> wanted = pilot(engine);
            // Input numbers start at 1 and array slots at 0. Only changes are sent, so a key held
            // for 30 ticks gives two records, one down and one up.
            for (int input = 1; input <= 5; ++input)
                if (wanted[input - 1] != held[input - 1]) {
                    held[input - 1] = wanted[input - 1];
                    player->SetPendingInput(input, wanted[input - 1]);
                    outcome.inputs.push_back({tick, input, wanted[input - 1]});
                }
        },
        maxTicks);
}

PlayOutcome LevelPlayer::Replay(const std::vector<InputChange>& inputs, int maxTicks)
{
    size_t next = 0;
    return Run(
        [&](int tick, PlayOutcome& outcome) {
            // Inputs must be sorted by tick: one whose tick has already passed never matches and
            // blocks all after it. Inputs due while there is no controllable player are skipped
            // and not recorded.
            for (; next < inputs.size() && inputs[next].tick == tick; ++next)
                if (auto* player = dynamic_cast<Controllable*>(engine.GetPlayerCreature())) {
                    player->SetPendingInput(inputs[next].input, inputs[next].held);
                    outcome.inputs.push_back(inputs[next]);
                }
        },
        maxTicks);
}

Pilot ChaseNearest(std::set<ObjectKind> kinds)
{
    int turning = 0;   // 1 left, 2 right: held until the head looks at the target
    int jumpHold = 0;  // ticks the jump key stays held
    int jumpPause = 0; // ticks before the next jump
    // The counters live inside the returned pilot and carry over between calls, so give each run a
    // fresh one.
    return [kinds, turning, jumpHold, jumpPause](GameEngine& engine) mutable {
        std::array<bool, 5> inputs{};
        inputs[0] = true;
        auto* head = dynamic_cast<WormHead*>(engine.GetPlayerCreature());
        if (!head)
            return inputs;
        // The nearest edible object of the kinds; while none is edible, the nearest other food.
        const Object* target = nullptr;
        zloat best = zloat::FromBits(0x7F800000);
        // The set's count is 0 or 1, so the first pass takes listed kinds and the second the rest.
        // At equal distance the first object found stays.
        for (bool wanted : {true, false}) {
            for (Layer* layer : {&engine.GetBox()->front, &engine.GetBox()->back})
                for (Object* object : layer->objects)
                    if (kinds.count(object->GetKind()) == size_t(wanted) && head->GetStomach().CanEat(object)) {
                        zloat d = Distance(head->GetX(), head->GetY(), object->GetX(), object->GetY());
                        if (d < best) {
                            best = d;
                            target = object;
                        }
                    }
            if (target)
                break;
        }
        if (!target) {
            // With nothing to eat the worm circles, forward and left.
            inputs[1] = true;
            return inputs;
        }
        zloat wanted = Angle(target->GetX(), target->GetY(), head->GetX(), head->GetY());
        zloat turn = AngleDelta(wanted, head->GetDirection());
        // Folds a delta above pi to the negative side, so 5.0 becomes about -1.28. Positive then
        // means left.
        if (ZloatPi < turn)
            turn = turn - ZloatPi - ZloatPi;
        zloat deadZone = best < NearTarget ? NearDeadZone : SteerDeadZone;
        // Starting and stopping use different limits to avoid flicker: at 0.1 rad a turn under way
        // goes on, but a new one does not start. The side is chosen only at the start.
        if (turning == 0 && deadZone < ZloatAbs(turn))
            turning = Zero < turn ? 1 : 2;
        else if (turning != 0 && ZloatAbs(turn) < SteerDone)
            turning = 0;
        if (turning != 0)
            inputs[turning] = true;
        // Letting go of forward turns sharply while the worm is still fast.
        if (SharpTurnFrom < ZloatAbs(turn))
            inputs[0] = false;

        // Jumps like a computer worm: from 1.2 to 2.2 attack distances, inside a third of pi,
        // holding the key longer the farther the target lies.
        zloat attack = AttackBase + AttackGrowth * head->GetNormalisedSize();
        if (jumpPause > 0)
            --jumpPause;
        if (jumpHold == 0 && jumpPause == 0 && attack * JumpNearest < best && best < attack * JumpFarthest &&
            turning == 0 && ZloatAbs(turn) < JumpCone) {
            // At size 0.25 the attack distance is 140, so jumps start between about 168 and 308. A
            // target at 280 gives 17.5 * 2 = 35 ticks of holding and a pause of 75, which leaves
            // 40 ticks with the key up.
            jumpHold = Binary32ToInt32(JumpHoldPerAttack * best / attack);
            jumpPause = jumpHold + JumpRest;
        }
        if (jumpHold > 0) {
            --jumpHold;
            inputs[3] = true;
        }
        return inputs;
    };
}

Pilot IdlePilot()
{
    // All inputs are false, so Play sends a change only for one still marked as held.
    return [](GameEngine&) { return std::array<bool, 5>{}; };
}

} // namespace Vermora::Game::Testing
