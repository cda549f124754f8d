/*
 * Loads small Lua scripts as level scripts and checks what crosses the border between Lua and the
 * host. Values travel inwards as globals read at load and as callback results, and outwards as
 * host function calls that the fakes record in engine.log and other.log. Most tests therefore load
 * a script, run one or more callbacks and then compare getters, progress lines or a log. ErrorOf
 * turns a thrown error into its message for the failure cases.
 */
#include "game/LevelScript.h"

#include "tests/game/support/ScriptFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vermora::Game::Testing
{

namespace
{

using LevelScriptTest = ScriptFixture;

// One script and the settings expected after loading it. The multiplier is compared by its bits,
// so a rounding difference in the last place would fail.
struct VariableCase
{
    const char* script;
    int32_t lowerLevel;
    bool adrenaline;
    bool eggLaying;
    uint32_t growBits;
    const char* what;
};

// The bit patterns are single precision floats: 0x3F800000 is 1, 0x3FC00000 is 1.5 and 0x3F000000
// is 0.5. The two flags treat odd values in opposite ways: 0 leaves adrenaline on because it is
// not false, while 1 leaves egg laying off because it is not true.
const VariableCase VariableCases[] = {
    {"", 0, true, false, 0x3F800000, "defaults"},
    {"LowerLevel = '2'", 2, true, false, 0x3F800000, "a text Lua reads as a number"},
    {"LowerLevel = 1.9", 1, true, false, 0x3F800000, "truncated, not rounded"},
    {"LowerLevel = -1.9", -1, true, false, 0x3F800000, "truncated toward zero"},
    {"LowerLevel = true", 0, true, false, 0x3F800000, "a boolean is no number"},
    {"IsAdrenalineEnabled = 0", 0, true, false, 0x3F800000, "only false disables"},
    {"IsAdrenalineEnabled = false", 0, false, false, 0x3F800000, "false disables"},
    {"IsEggLayingEnabled = 1", 0, true, false, 0x3F800000, "only true enables"},
    {"IsEggLayingEnabled = true", 0, true, true, 0x3F800000, "true enables"},
    {"WormGrowMultiplier = '1.5'", 0, true, false, 0x3FC00000, "text parsed as a literal"},
    {"WormGrowMultiplier = 0.5", 0, true, false, 0x3F000000, "a number through its Lua text"},
    {"WormGrowMultiplier = {}", 0, true, false, 0x3F800000, "a table keeps the default"},
};

} // namespace

TEST_F(LevelScriptTest, LevelVariables)
{
    for (const VariableCase& c : VariableCases)
    {
        LevelScript& level = Load(c.script);
        EXPECT_EQ(level.GetLowerLevel(), c.lowerLevel) << c.what;
        EXPECT_EQ(level.IsAdrenalineEnabled(), c.adrenaline) << c.what;
        EXPECT_EQ(level.IsEggLayingEnabled(), c.eggLaying) << c.what;
        EXPECT_EQ(level.GetWormGrowMultiplier().Bits(), c.growBits) << c.what;
    }
}

TEST_F(LevelScriptTest, TextVariablesAndFlags)
{
    // Covers the conversions in one load: the number 12 is read as the text "12", the 1 given to
    // IsDumbWormsMode does not count as true, and a nil IsJumpingEnabled is the same as an unset
    // global, so its default of true stays.
    LevelScript& level = Load("BriefingDialog = 'intro'\nStartingDialog = 12\nMusic = 'menu'\n"
                              "IsMapWithoutPlayer = true\nIsDumbWormsMode = 1\nCanReplay = false\n"
                              "IsJumpingEnabled = nil\nfunction CheckConditions() end");
    EXPECT_EQ(level.GetBriefingDialog(), "intro");
    EXPECT_EQ(level.GetStartingDialog(), "12");
    EXPECT_EQ(level.GetMusic(), "menu");
    EXPECT_TRUE(level.IsMapWithoutPlayer());
    EXPECT_FALSE(level.IsDumbWormsMode());
    EXPECT_FALSE(level.CanReplay());
    EXPECT_TRUE(level.IsJumpingEnabled());
    EXPECT_TRUE(level.HasCheckConditions());
}

TEST_F(LevelScriptTest, RefreshSettingsRereadsOnlyTheSettings)
{
    // Init changes three globals and then asks for a refresh. Only the egg laying flag is taken
    // over; Music and LowerLevel keep the values read at load, "a" and the default 0.
    LevelScript& level = Load("Music = 'a'\nfunction Init() IsEggLayingEnabled = true; Music = 'b'; LowerLevel = 2\n"
                              "RefreshSettings() end");
    // Loading runs the chunk, which merely defines Init, so the flag is still at its default here.
    EXPECT_FALSE(level.IsEggLayingEnabled());
    level.CallInit();
    EXPECT_TRUE(level.IsInitialised());
    EXPECT_TRUE(level.IsEggLayingEnabled());
    EXPECT_EQ(level.GetMusic(), "a");
    EXPECT_EQ(level.GetLowerLevel(), 0);
}

TEST_F(LevelScriptTest, BadGrowMultiplierRaisesTheLiteralError)
{
    // The multiplier is parsed from the number's Lua text, and Lua writes 0.00001 as 1e-05. That
    // text is refused with an exception instead of falling back to the default.
    EXPECT_THROW(Load("WormGrowMultiplier = 0.00001"), std::logic_error);
}

TEST_F(LevelScriptTest, KindGlobalsExistOnlyInCallbacks)
{
    // The script's own FLY is hidden during the callback, where the name yields 14, and GREENAPHID
    // was still nil while the chunk ran. Fail is logged only if all three conditions hold, so
    // "Win", "Fail" proves them together.
    LevelScript& level =
        Load("FLY = 'mine'\nseen = tostring(GREENAPHID)\n"
             "function WatchEvent() Win(); if FLY == 14 and BLOBDROP == 57 and seen == 'nil' then Fail() end end");
    level.CallWatchEvent("x", 1, "", 1, "");
    EXPECT_EQ(engine.log, (std::vector<std::string>{"Win", "Fail"}));
}

TEST_F(LevelScriptTest, WatchEventGetsItsFiveArguments)
{
    LevelScript& level =
        Load("function WatchEvent(e, ok, on, sk, sn) SetDisplayText(e .. ok .. on .. sk .. sn, 0, '') end");
    // The script joins the arguments without separators, so eaten, 2, Player1, 10 and a become
    // "eaten2Player110a". In the second call the two empty texts vanish and just the two -1 values
    // remain after the event name.
    level.CallWatchEvent("eaten", 2, "Player1", 10, "a");
    level.CallWatchEvent("players_creature_is_dead", -1, "", -1, "");
    EXPECT_EQ(engine.log, (std::vector<std::string>{"SetDisplayText eaten2Player110a '' 0",
                                                    "SetDisplayText players_creature_is_dead-1-1 '' 0"}));
}

TEST_F(LevelScriptTest, ProgressInfoRunsOnRequestOnly)
{
    // The counter n shows how often the function really ran, as opposed to how often the host
    // called CallProgressInfo.
    LevelScript& level = Load("n = 0\nfunction ProgressInfo() n = n + 1; return 'line ' .. n end\n"
                              "function ProcessTick() RefreshProgress() end");
    EXPECT_TRUE(LevelScript::IsProgressRefreshRequested());
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "line 1");
    EXPECT_EQ(level.GetProgressLines()[1], "");
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "line 1");
    level.CallProcessTick();
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "line 2");
}

TEST_F(LevelScriptTest, ProgressInfoResultsBecomeTexts)
{
    LevelScript& level = Load("function ProgressInfo() return 'a', 2.5, true, 'd' end");
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "a");
    EXPECT_EQ(level.GetProgressLines()[1], "2.5");
    // The third result is a boolean, which has no text form here and leaves an empty line, unlike
    // the number 2.5 before it.
    EXPECT_EQ(level.GetProgressLines()[2], "");
}

TEST_F(LevelScriptTest, ScriptWithoutProgressInfoKeepsItsLines)
{
    // An empty script defines no callbacks, so these calls must pass without an error.
    // IsInitialised stays false because no Init has run.
    LevelScript& level = Load("");
    level.CallProgressInfo();
    level.CallInit();
    level.CallProcessTick();
    level.CallWatchEvent("eaten", 1, "", 1, "");
    EXPECT_EQ(level.GetProgressLines()[0], "");
    EXPECT_FALSE(level.IsInitialised());
}

TEST_F(LevelScriptTest, ScriptErrorsFailTheLevelWithLuaMessage)
{
    // Syntax errors and error() with a text carry Lua's chunk name and line. A thrown table has no
    // text, so a fixed message stands in for it.
    EXPECT_EQ(ErrorOf([&] { Load("x = = 1"); }), "[string \"?\"]:1: unexpected symbol near '='");
    EXPECT_EQ(ErrorOf([&] { Load("error('broken')"); }), "[string \"?\"]:1: broken");
    EXPECT_EQ(ErrorOf([&] { Load("error({})"); }), "(error object is not a string)");
    LevelScript& level = Load("function ProcessTick() local t = nil; return t.x end");
    EXPECT_EQ(ErrorOf([&] { level.CallProcessTick(); }), "[string \"?\"]:1: attempt to index local 't' (a nil value)");
    // The escape byte followed by "Lua" is the signature of a precompiled chunk, which must be
    // refused too. For this and the absent file it is enough that some message comes back.
    EXPECT_NE(ErrorOf([&] { Load("\x1bLua"); }), "");
    EXPECT_NE(ErrorOf([] { LevelScript().Load("Levels/none.lua"); }), "");
}

TEST_F(LevelScriptTest, HostErrorsBecomeLuaErrorsAndTheStateLivesOn)
{
    constants.texts["goal"] = "Eat them";
    LevelScript& level = Load("function Init() t = GetConstant('x', 'goal') end\n"
                              "function ProcessTick() GetConstant('missing') end\n"
                              "function WatchEvent(e) ExecuteDialog(e, 0) end\n"
                              "function ProgressInfo() return t, pcall(GetConstant, 'missing') end");
    level.CallInit();
    // Messages raised by the host arrive without the chunk and line prefix that Lua puts before
    // its own errors.
    EXPECT_EQ(ErrorOf([&] { level.CallProcessTick(); }), "There is no constant 'missing'");
    EXPECT_EQ(ErrorOf([&] { level.CallWatchEvent("missing", 1, "", 1, ""); }), "Unknown dialogue 'missing'");
    // pcall returns false and the message, so the three results are the stored text, a boolean
    // that becomes an empty line, and the host's message.
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "Eat them");
    EXPECT_EQ(level.GetProgressLines()[1], "");
    EXPECT_EQ(level.GetProgressLines()[2], "There is no constant 'missing'");
    // The same callback failed just above; running it again with a known dialogue shows that the
    // Lua state is still usable after an error.
    level.CallWatchEvent("briefing", 1, "", 1, "");
    EXPECT_EQ(other.log, (std::vector<std::string>{"ExecuteDialog briefing 0"}));
}

TEST_F(LevelScriptTest, WorldRequests)
{
    LevelScript& level = Load(R"(function Init()
        GetCountOf(GREENAPHID); GetCountOf(REDEGG, 'Red'); Create(1, 2)
        CreateRandomBerry(); CreateRandomInvisibleAphid()
        local on, text = GetDisplayState('Display'); local none, empty = GetDisplayState('Other')
        SetDisplayState('D', 1, 257, 'text'); SetDisplayMode('D', 2, 1); SetDisplayText('D', 0, 42)
        SetLampState('L', 2); SetFeederState('F', 0, false); SetFeederState('F', 1, 'yes', '0.5')
        SetFeederState('F', 'x', nil, 0.5, 9)
        StartTimeCounter(); local m, s, d = GetTimeCounter()
        AttachPlayerTo('Worm'); StartTracking('Worm'); StopTracking('Worm'); Win(); Fail()
        result = table.concat({on, text, none, empty, GetLampState('Lamp'), GetLampState('x'),
            GetWormLength('Player1'), GetWormLength('x'), m, s, d, tostring(CanAttachPlayerTo('Worm')),
            tostring(CanAttachPlayerTo('x'))}, ' ')
        end
        function ProgressInfo() return result end)");
    level.CallInit();
    level.CallProgressInfo();
    // Names the fake does not know give -1, and the unknown display also gives an empty text,
    // which is why two spaces follow the first -1.
    EXPECT_EQ(level.GetProgressLines()[0], "1 Hi -1  2 -1 7 -1 1 15 3 true false");
    // Some arguments are logged in another order than the script passes them: SetDisplayText takes
    // 0 and then 42 but is logged as '42' 0. Feeder multipliers appear as decimal float bits,
    // 1065353216 for 1 and 1056964608 for 0.5. The third feeder call passes 'x' and five arguments
    // and is logged like the first, with multiplier 1. Create leaves no entry.
    EXPECT_EQ(engine.log,
              (std::vector<std::string>{
                  "GetCountOf 10 ''", "GetCountOf 17 'Red'", "CreateRandomBerry", "CreateRandomInvisibleAphid",
                  "SetDisplayState D 1 'text' 1", "SetDisplayMode D 1 2", "SetDisplayText D '42' 0", "SetLampState L 2",
                  "SetFeederState F on quiet 1065353216", "SetFeederState F off announce 1056964608",
                  "SetFeederState F on quiet 1065353216", "StartTimeCounter", "AttachPlayerTo Worm",
                  "StartTracking Worm", "StopTracking Worm", "Win", "Fail"}));
}

TEST_F(LevelScriptTest, FlowRequests)
{
    LevelScript& level =
        Load("function Init() HideWriggleHelper(); ExecuteDialog('hello', 2)\n"
             "result = GetPlayerName() .. GetControlDevice() .. GetDefaultDevice() .. GetPlayerWriggleRating() end\n"
             "function ProgressInfo() return result end");
    level.CallInit();
    level.CallProgressInfo();
    EXPECT_EQ(level.GetProgressLines()[0], "Annmousegamepad4");
    // These requests go to the other service, so they are looked for in its log and not in the
    // engine's.
    EXPECT_EQ(other.log, (std::vector<std::string>{"HideWriggleHelper", "ExecuteDialog hello 2"}));
}

TEST_F(LevelScriptTest, IntegerArgumentsRoundToNearestEven)
{
    LevelScript& level = Load("function Init() for _, k in ipairs({2.5, 3.5, -2.5, 2.4999, '7', true, 1e10}) do\n"
                              "GetCountOf(k) end end");
    level.CallInit();
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. A numeric text
    // counts as its number and a boolean as 0, while 1e10, too large for 32 bits, gives the
    // smallest int32.
    EXPECT_EQ(engine.log,
              (std::vector<std::string>{"GetCountOf 2 ''", "GetCountOf 4 ''", "GetCountOf -2 ''", "GetCountOf 2 ''",
                                        "GetCountOf 7 ''", "GetCountOf 0 ''", "GetCountOf -2147483648 ''"}));
}

TEST_F(LevelScriptTest, NameArgumentsMustBeTexts)
{
    LevelScript& level = Load("function Init() AttachPlayerTo({}) end");
    EXPECT_EQ(ErrorOf([&] { level.CallInit(); }), "bad argument #1 to 'AttachPlayerTo' (string expected)");
}

// Each call passes a text one byte longer than a host function takes.
const char* const LongTextCalls[] = {
    "GetConstant(long)",       "GetCountOf(1, long)",
    "GetDisplayState(long)",   "SetDisplayState('D', 0, 1, long)",
    "SetDisplayMode(long)",    "SetDisplayText('D', 0, long)",
    "GetLampState(long)",      "SetLampState(long)",
    "SetFeederState(long)",    "GetWormLength(long)",
    "CanAttachPlayerTo(long)", "AttachPlayerTo(long)",
    "StartTracking(long)",     "StopTracking(long)",
    "ExecuteDialog(long, 0)",  "require(long)",
};

TEST_F(LevelScriptTest, LongTextArgumentsAreRefusedUncopied)
{
    for (const char* call : LongTextCalls)
    {
        // The chunk builds a text of 1025 bytes in the global long, and Init passes it to the call
        // under test.
        LevelScript& level = Load(std::string("long = ('x'):rep(1025) function Init() ") + call + " end");
        std::string message = ErrorOf([&] { level.CallInit(); });
        EXPECT_NE(message.find("(text longer than 1024 bytes)"), std::string::npos) << call << ": " << message;
    }
    // The refusal has to come before the service is reached, so no fake may have recorded
    // anything.
    EXPECT_TRUE(engine.log.empty());
    EXPECT_TRUE(other.log.empty());

    // Exactly 1024 bytes is still accepted and arrives whole.
    LevelScript& level = Load("function Init() ExecuteDialog(('x'):rep(1024), 0) end");
    level.CallInit();
    EXPECT_EQ(other.log, (std::vector<std::string>{"ExecuteDialog " + std::string(1024, 'x') + " 0"}));
    // "1." and 1023 zeros make 1025 bytes, so a multiplier given as text is refused at that length
    // as well.
    EXPECT_THROW(Load("WormGrowMultiplier = '1.' .. ('0'):rep(1023)"), std::logic_error);
}

TEST_F(LevelScriptTest, NoHostStaysCurrentAfterItIsGone)
{
    Load("");
    EXPECT_EQ(LevelScript::GetCurrent(), script.get());
    // Destroying the current script must clear the static pointer, or GetCurrent would return a
    // dangling one.
    script.reset();
    EXPECT_EQ(LevelScript::GetCurrent(), nullptr);
}

} // namespace Vermora::Game::Testing
