/*
 * Checks the path of an object event through the engine: the viewer hears it first, then the
 * factory's rules for the source's kind, then the level script, then the view. The fixture and its
 * probe objects write each stop into one shared log, so comparing log lines checks both the
 * content and the order. The tests clear the log after setting up, because adding and attaching
 * objects may write lines of their own. Puddles and player hooks are replaced by recording
 * callbacks.
 */
#include "game/GameEngine.h"

#include "tests/game/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace Vermora::Game::Testing {
namespace {

using Log = std::vector<std::string>;

// Registers a rule for one source kind that writes a "rule" line. The callback holds the world by
// reference, which works because the engine that keeps it belongs to that same world.
void LogRule(EngineFixture& world, ObjectKind kind)
{
    world.engine.GetFactory().RegisterEventRule(kind,
        [&world](GameEngine&, Object& source, const std::string& event, Object*) {
            world.log.push_back("rule " + event + " " + source.GetName());
        });
}

TEST(EventRouting, ViewerThenRulesThenScriptThenView)
{
    EngineFixture world;
    LogRule(world, NOTHING);
    ProbeObject& source = world.Add("jaw", Z(10), Z(10));
    ProbeObject& other = world.Add("prey", Z(10), Z(10), Z(5), BERRY);
    world.log.clear();
    source.SendEvent("bite", &other);
    // In the script line the other object comes before the source, the reverse of the viewer line.
    EXPECT_EQ(world.log, (Log{"viewer bite jaw prey", "rule bite jaw", "script bite 9 prey 0 jaw", "view bite prey"}));
    world.log.clear();
    source.SendEvent("hiss", nullptr);
    EXPECT_EQ(world.log, (Log{"viewer hiss jaw -", "rule hiss jaw", "view hiss -"})) << "no other: no script";
}

TEST(EventRouting, BackLayerEventsOnlyApplyTheRules)
{
    EngineFixture world;
    LogRule(world, FLY);
    // The layer is switched before the objects are added, so that they belong to the back layer.
    world.engine.SetCurrentLayer(&world.engine.GetBox()->back);
    ProbeObject& fly = world.Add("fly", Z(10), Z(10), Z(5), FLY);
    ProbeObject& other = world.Add("other", Z(10), Z(10));
    world.log.clear();
    world.engine.OnObjectEvent(&fly, "adrenaline_use", &other);
    EXPECT_EQ(world.log, (Log{"rule adrenaline_use fly"}));
    // The slow motion request is raised and dropped even though the viewer and the script hear
    // nothing of these events.
    EXPECT_TRUE(world.engine.IsSlowMotionRequested());
    world.engine.OnObjectEvent(&fly, "adrenaline_off", nullptr);
    EXPECT_FALSE(world.engine.IsSlowMotionRequested());
}

TEST(EventRouting, PlayerCreaturesAreNamedForTheScript)
{
    EngineFixture world;
    ProbeObject& player = world.Add("worm", Z(10), Z(10));
    player.AddFlags(FlagPlayerDriven);
    world.engine.AttachPlayer(&player);
    ProbeObject& second = world.Add("rival", Z(10), Z(10));
    second.AddFlags(FlagPlayerDriven);
    // The second player is put into the box directly; AttachPlayer above serves the first one.
    world.engine.GetBox()->player2 = second.GetWatcher();
    ProbeObject& berry = world.Add("berry", Z(10), Z(10), Z(5), DROP);
    world.log.clear();
    world.engine.OnObjectEvent(&berry, "eaten", &player);
    world.engine.OnObjectEvent(&berry, "eaten", &second);
    // Each event logs a viewer line and then a script line here, with no rule registered for the
    // berry's kind, so the script lines stand at 1 and 3. The creatures' own names, worm and
    // rival, are replaced by Player1 and Player2.
    EXPECT_EQ(world.log[1], "script eaten 0 Player1 16 berry");
    EXPECT_EQ(world.log[3], "script eaten 0 Player2 16 berry");
}

TEST(EventRouting, PuddleRulesBySourceKind)
{
    struct Case {
        ObjectKind kind;
        const char* event;
        uint32_t size;
        bool splash;
        int32_t colour;
    };
    const Case cases[] = {
        {BERRY, "eaten", 0x3FA66666, true, 7},
        {GREENAPHID, "eaten", 0x3F99999A, false, 5},
        {FLY, "eaten", 0x3F99999A, false, 4},
        {WHITEEGG, "eaten", 0x3FA66666, false, 3},
        {REDWORMHEAD, "eaten", 0x3F800000, false, 0},
    };
    for (const Case& c : cases) {
        EngineFixture world;
        std::vector<std::string> made;
        world.engine.GetFactory().RegisterPuddle([&](const ObjectParams& params, IObjectService& owner, int32_t colour,
                                                     Object*, Object*, bool splash) {
            if (made.empty()) {
                // Taking 0x00800000 from the bits lowers the exponent by one, which halves the
                // value: 0x3FA66666 is 1.3 and becomes 0.65. Either size passes. The checks apply
                // to the first puddle of an event; later ones are just recorded.
                EXPECT_EQ(params.size.Bits() == c.size || params.size.Bits() == (c.size - 0x00800000), true)
                    << ObjectKindName(c.kind);
                EXPECT_EQ(splash, c.splash) << ObjectKindName(c.kind);
                EXPECT_EQ(colour, c.colour) << ObjectKindName(c.kind);
            }
            made.push_back("puddle");
            return new ProbeObject(params, &owner, nullptr);
        });
        // A berry's colour comes from its own class, so the berry row uses a real one; a segment's comes
        // from its worm and is covered with the worm body.
        Object* source = c.kind == BERRY
                             ? world.engine.CreateObject(ObjectParams(BERRY, Z(500), Z(500), Z(1), Z(0), Z(0)), nullptr)
                             : &world.Add("source", Z(500), Z(500), Z(5), c.kind);
        ASSERT_NE(source, nullptr);
        source->SetSize(Z(1)); // a new berry starts at size 0 and grows
        world.engine.OnObjectEvent(source, c.event, nullptr);
        EXPECT_FALSE(made.empty()) << ObjectKindName(c.kind);
        made.clear();
        // An unrelated event from the same source must make no puddle, so the rule depends on the
        // event as well as on the kind.
        world.engine.OnObjectEvent(source, "squeal", nullptr);
        EXPECT_TRUE(made.empty()) << ObjectKindName(c.kind);
    }
}

TEST(EventRouting, FeederHandsThePlayerToItsCreature)
{
    EngineFixture world;
    std::vector<std::string> hooks;
    world.engine.GetFactory().RegisterPlayerHooks([&](Object& o) { hooks.push_back("attach " + o.GetName()); },
        [&](Object& o) { hooks.push_back("detach " + o.GetName()); });
    ProbeObject& feeder = world.Add("feeder", Z(10), Z(10), Z(5), FLEAFEEDER);
    ProbeObject& flea = world.Add("flea", Z(10), Z(10), Z(5), FLEA);
    flea.AddFlags(FlagCreature);
    world.engine.OnObjectEvent(&feeder, "creature_maked", &flea);
    EXPECT_EQ(world.engine.GetPlayerCreature(), nullptr) << "only the player's feeder hands over";
    // From here the feeder is the player's creature, so the same event now moves the player on to
    // the flea. The hooks list shows no entry for the feeder, neither attach nor detach.
    world.engine.AttachPlayer(&feeder);
    world.log.clear();
    world.engine.OnObjectEvent(&feeder, "creature_maked", &flea);
    EXPECT_EQ(world.engine.GetPlayerCreature(), &flea);
    EXPECT_EQ(hooks, (std::vector<std::string>{"attach flea"}));
    // The handover is nested inside the first event: player_attached_to_creature runs through
    // viewer and script after the viewer has heard creature_maked and before the script does.
    EXPECT_EQ(world.log, (Log{"viewer creature_maked feeder flea", "viewer player_attached_to_creature feeder flea",
                             "script player_attached_to_creature 13 flea 37 feeder",
                             "script creature_maked 13 flea 37 feeder"}));
}

} // namespace
} // namespace Vermora::Game::Testing
