/*
 * Runs one level's Lua script and carries values between it and the game. Load prepares the state,
 * runs the file's main chunk, notes which callbacks it defined, then publishes the object kinds
 * and reads the level variables, so it has to come before the Call methods. Each callback goes
 * through RunScriptCode, which turns a Lua error into a logged exception. The services, the
 * current host and the progress request are shared by the whole process, not kept per script.
 */
#include "game/LevelScript.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/Log.h"
#include "game/ObjectKind.h"
#include "game/script/HostFunctions.h"
#include "game/script/LuaValues.h"
#include "game/script/ProtectedCall.h"
#include "game/script/Sandbox.h"

#include <lua.hpp>

#include <string>
#include <vector>

namespace Vermora::Game
{

namespace
{

LevelScript::Services services;
LevelScript* currentScript = nullptr;
bool progressRefreshRequested = false;

// The message a failed protected call left on the stack, popped.
std::string PopError(lua_State* lua)
{
    const char* text = lua_tostring(lua, -1);
    // The text is copied before the pop, because Lua may collect the string once it has left the
    // stack. Error values such as tables or nil have no text and get the fixed message.
    std::string message = text ? text : "(error object is not a string)";
    lua_pop(lua, 1);
    return message;
}

[[noreturn]] void RaiseScriptError(lua_State* lua)
{
    std::string message = PopError(lua);
    LogMessage(message);
    throw Common::Exception(message);
}

// The registry key of the table that keeps ProgressInfo's lines between the protected call
// and the host's reading.
char progressKey;

void PushProgressTable(lua_State* lua)
{
    // The variable's address serves as the key, so it can't clash with string keys in the
    // registry; its content doesn't matter.
    lua_pushlightuserdata(lua, &progressKey);
    lua_rawget(lua, LUA_REGISTRYINDEX);
}

// Globals are read and written raw: a metatable the script put on them must not run here,
// outside any protected call.
void PushGlobal(lua_State* lua, const char* name)
{
    lua_pushstring(lua, name);
    lua_rawget(lua, LUA_GLOBALSINDEX);
}

bool IsGlobalFunction(lua_State* lua, const char* name)
{
    PushGlobal(lua, name);
    bool function = lua_isfunction(lua, -1);
    lua_pop(lua, 1);
    return function;
}

std::string ReadText(lua_State* lua, const char* name)
{
    PushGlobal(lua, name);
    std::string text = Script::ToText(lua, -1).value_or(std::string());
    lua_pop(lua, 1);
    return text;
}

// True only for the boolean true.
bool ReadTrue(lua_State* lua, const char* name)
{
    PushGlobal(lua, name);
    bool value = lua_isboolean(lua, -1) && lua_toboolean(lua, -1);
    lua_pop(lua, 1);
    return value;
}

// False only for the boolean false.
bool ReadNotFalse(lua_State* lua, const char* name)
{
    PushGlobal(lua, name);
    bool value = !lua_isboolean(lua, -1) || lua_toboolean(lua, -1);
    lua_pop(lua, 1);
    return value;
}

} // namespace

void LevelScript::SetServices(const Services& newServices)
{
    services = newServices;
}

const LevelScript::Services& LevelScript::GetServices()
{
    return services;
}

LevelScript* LevelScript::GetCurrent()
{
    return currentScript;
}

bool LevelScript::IsProgressRefreshRequested()
{
    return progressRefreshRequested;
}

void LevelScript::RequestProgressRefresh()
{
    progressRefreshRequested = true;
}

// limits is declared before lua, so it already exists when the state is made with it.
LevelScript::LevelScript() : lua(Script::NewLimitedState(limits))
{
    // A throw here skips the destructor, so lua_close never sees the null state, and currentScript
    // keeps its earlier value.
    if (!lua)
        throw Common::Exception("Can't create the level script's Lua state");
    progressRefreshRequested = true;
    currentScript = this;
}

LevelScript::~LevelScript()
{
    // Closed in the destructor body, while limits and the other members still exist.
    lua_close(lua);
    // A host made later may have taken over the pointer, and it must not be cleared under that
    // one.
    if (currentScript == this)
        currentScript = nullptr;
}

void LevelScript::Load(const std::string& path)
{
    // These steps run protected because setting up tables and libraries can raise Lua errors,
    // which would otherwise reach Lua's panic handler.
    auto openLibraries = [](lua_State* state) {
        Script::RegisterHostFunctions(state);
        luaL_openlibs(state);
        Script::RestrictLibraries(state);
        Script::AppendModuleLoader(state);
        lua_pushlightuserdata(state, &progressKey);
        // CallProgressInfo stores into this table without checking for it, so it has to exist
        // before any callback runs.
        lua_createtable(state, 3, 0);
        lua_rawset(state, LUA_REGISTRYINDEX);
    };
    if (Script::CallProtected(lua, openLibraries) != 0)
        RaiseScriptError(lua);

    if (!services.files)
        throw Common::Exception("The level script has no file service");
    {
        // The file is held just until the chunk is compiled; the compiled function stays on the
        // stack for the lua_pcall below.
        LoadedFile file = services.files->Load(path);
        if (Script::LoadTextChunk(lua, static_cast<const char*>(file.GetData()), file.GetSize(), nullptr) != 0)
            RaiseScriptError(lua);
    }
    {
        Script::ScriptCodeRuns running(lua);
        if (lua_pcall(lua, 0, 0, 0) != 0)
            RaiseScriptError(lua);
    }

    // Looked up once, after the main chunk has had its chance to define them. A callback the
    // script defines later is not called, and one it later sets to nil makes its call fail with a
    // Lua error.
    hasInit = IsGlobalFunction(lua, "Init");
    hasProgressInfo = IsGlobalFunction(lua, "ProgressInfo");
    hasWatchEvent = IsGlobalFunction(lua, "WatchEvent");
    hasCheckConditions = IsGlobalFunction(lua, "CheckConditions");
    hasProcessTick = IsGlobalFunction(lua, "ProcessTick");

    // The names are built before the protected call, since a Lua error may leave the lambda by a
    // jump that skips destructors. The lambda therefore holds just a reference.
    std::vector<std::string> kindNames;
    for (int32_t kind = 0; kind < ObjectKindCount; ++kind)
        kindNames.push_back(ObjectKindName(ObjectKind(kind)));
    // The kind names become globals after the main chunk has run, so top-level script code can't
    // use them yet, while callbacks can. A script global with the same name is overwritten.
    auto setKinds = [&kindNames](lua_State* state) {
        for (size_t kind = 0; kind < kindNames.size(); ++kind)
        {
            lua_pushlstring(state, kindNames[kind].data(), kindNames[kind].size());
            lua_pushnumber(state, lua_Number(kind));
            lua_rawset(state, LUA_GLOBALSINDEX);
        }
    };
    if (Script::CallProtected(lua, setKinds) != 0)
        RaiseScriptError(lua);

    briefingDialog = ReadText(lua, "BriefingDialog");
    startingDialog = ReadText(lua, "StartingDialog");
    music = ReadText(lua, "Music");
    PushGlobal(lua, "LowerLevel");
    lowerLevel = Script::ToTruncatedInteger(lua, -1);
    lua_pop(lua, 1);
    ReadSettings();
}

void LevelScript::ReadSettings()
{
    isMapWithoutPlayer = ReadTrue(lua, "IsMapWithoutPlayer");
    PushGlobal(lua, "WormGrowMultiplier");
    // The value has to leave the stack on both paths. When the conversion throws, the multiplier
    // and the settings below keep their former values, but isMapWithoutPlayer has already been
    // updated.
    try
    {
        wormGrowMultiplier = Script::ToZloat(lua, -1, zloat::FromBits(0x3F800000));
    }
    catch (...)
    {
        lua_pop(lua, 1);
        throw;
    }
    lua_pop(lua, 1);
    isDumbWormsMode = ReadTrue(lua, "IsDumbWormsMode");
    canReplay = ReadNotFalse(lua, "CanReplay");
    isAdrenalineEnabled = ReadNotFalse(lua, "IsAdrenalineEnabled");
    isJumpingEnabled = ReadNotFalse(lua, "IsJumpingEnabled");
    isEggLayingEnabled = ReadTrue(lua, "IsEggLayingEnabled");
}

template <class Steps> void LevelScript::RunScriptCode(Steps& steps)
{
    Script::ScriptCodeRuns running(lua);
    if (Script::CallProtected(lua, steps) != 0)
        RaiseScriptError(lua);
}

void LevelScript::CallInit()
{
    if (!hasInit)
        return;
    auto call = [](lua_State* state) {
        PushGlobal(state, "Init");
        lua_call(state, 0, 0);
    };
    RunScriptCode(call);
    // Reached only when Init returned without an error, so a script that has no Init stays
    // uninitialised.
    initialised = true;
}

void LevelScript::CallProcessTick()
{
    if (!hasProcessTick)
        return;
    auto call = [](lua_State* state) {
        PushGlobal(state, "ProcessTick");
        lua_call(state, 0, 0);
    };
    RunScriptCode(call);
}

void LevelScript::CallProgressInfo()
{
    // The script is asked only after a refresh request, not on each call; the constructor makes
    // the first request.
    if (!hasProgressInfo || !progressRefreshRequested)
        return;
    // The lines are kept as texts (or nil) in the progress table, since lua_cpcall drops results.
    auto call = [](lua_State* state) {
        PushGlobal(state, "ProgressInfo");
        // Asking for exactly three results makes Lua pad missing ones with nil and drop extras.
        // The loop reads them from slots 1 to 3, so it relies on the stack being empty when the
        // steps begin.
        lua_call(state, 0, 3);
        PushProgressTable(state);
        for (int i = 1; i <= 3; ++i)
        {
            int type = lua_type(state, i);
            if (type == LUA_TNUMBER || type == LUA_TSTRING)
                lua_pushvalue(state, i);
            else
                lua_pushnil(state);
            // Turns a number into text in place, so 12 is stored as "12"; nil stays nil. Doing it
            // here keeps the allocation, which can fail, inside the protected call.
            lua_tostring(state, -1);
            // Storing nil also wipes the line left by the previous refresh.
            lua_rawseti(state, -2, i);
        }
    };
    RunScriptCode(call);
    PushProgressTable(lua);
    for (int i = 0; i < 3; ++i)
    {
        lua_rawgeti(lua, -1, i + 1);
        size_t length = 0;
        const char* text = lua_tolstring(lua, -1, &length);
        progressLines[size_t(i)] = text ? std::string(text, length) : std::string();
        lua_pop(lua, 1);
    }
    lua_pop(lua, 1);
    // Cleared last, so when ProgressInfo fails the request stands and the next call tries again.
    progressRefreshRequested = false;
}

void LevelScript::CallWatchEvent(const std::string& event, int32_t otherKind, const std::string& otherName,
                                 int32_t sourceKind, const std::string& sourceName)
{
    if (!hasWatchEvent)
        return;
    auto call = [&](lua_State* state) {
        PushGlobal(state, "WatchEvent");
        // Passed with explicit lengths, so a zero byte inside a text doesn't cut it short. The
        // script receives the other object's kind and name before the source's.
        lua_pushlstring(state, event.data(), event.size());
        lua_pushnumber(state, otherKind);
        lua_pushlstring(state, otherName.data(), otherName.size());
        lua_pushnumber(state, sourceKind);
        lua_pushlstring(state, sourceName.data(), sourceName.size());
        lua_call(state, 5, 0);
    };
    RunScriptCode(call);
}

} // namespace Vermora::Game
