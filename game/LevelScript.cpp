#include "game/LevelScript.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/Log.h"
#include "game/ObjectKind.h"
#include "game/script/HostFunctions.h"
#include "game/script/LuaValues.h"
#include "game/script/Sandbox.h"

#include <lua.hpp>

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

LevelScript::LevelScript() : lua(luaL_newstate())
{
    if (!lua)
        throw Common::Exception("Can't create the level script's Lua state");
    progressRefreshRequested = true;
    currentScript = this;
}

LevelScript::~LevelScript()
{
    lua_close(lua);
    if (currentScript == this)
        currentScript = nullptr;
}

void LevelScript::Load(const std::string& path)
{
    Script::RegisterHostFunctions(lua);
    luaL_openlibs(lua);
    Script::RestrictLibraries(lua);
    Script::AppendModuleLoader(lua);

    if (!services.files)
        throw Common::Exception("The level script has no file service");
    {
        LoadedFile file = services.files->Load(path);
        if (Script::LoadTextChunk(lua, static_cast<const char*>(file.GetData()), file.GetSize(), nullptr) != 0)
            RaiseScriptError(lua);
    }
    if (lua_pcall(lua, 0, 0, 0) != 0)
        RaiseScriptError(lua);

    hasInit = IsGlobalFunction(lua, "Init");
    hasProgressInfo = IsGlobalFunction(lua, "ProgressInfo");
    hasWatchEvent = IsGlobalFunction(lua, "WatchEvent");
    hasCheckConditions = IsGlobalFunction(lua, "CheckConditions");
    hasProcessTick = IsGlobalFunction(lua, "ProcessTick");

    for (int32_t kind = 0; kind < ObjectKindCount; ++kind)
    {
        lua_pushstring(lua, ObjectKindName(ObjectKind(kind)).c_str());
        lua_pushnumber(lua, kind);
        lua_rawset(lua, LUA_GLOBALSINDEX);
    }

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

void LevelScript::CallProtected(int arguments, int results)
{
    if (lua_pcall(lua, arguments, results, 0) != 0)
        RaiseScriptError(lua);
}

void LevelScript::CallInit()
{
    if (!hasInit)
        return;
    PushGlobal(lua, "Init");
    CallProtected(0, 0);
    initialised = true;
}

void LevelScript::CallProcessTick()
{
    if (!hasProcessTick)
        return;
    PushGlobal(lua, "ProcessTick");
    CallProtected(0, 0);
}

void LevelScript::CallProgressInfo()
{
    if (!hasProgressInfo || !progressRefreshRequested)
        return;
    int base = lua_gettop(lua);
    PushGlobal(lua, "ProgressInfo");
    CallProtected(0, LUA_MULTRET);
    int count = lua_gettop(lua) - base;
    for (int i = 0; i < 3; ++i)
        progressLines[size_t(i)] =
            i < count ? Script::ToText(lua, base + 1 + i).value_or(std::string()) : std::string();
    lua_settop(lua, base);
    progressRefreshRequested = false;
}

void LevelScript::CallWatchEvent(const std::string& event, int32_t otherKind, const std::string& otherName,
                                 int32_t sourceKind, const std::string& sourceName)
{
    if (!hasWatchEvent)
        return;
    PushGlobal(lua, "WatchEvent");
    lua_pushlstring(lua, event.data(), event.size());
    lua_pushnumber(lua, otherKind);
    lua_pushlstring(lua, otherName.data(), otherName.size());
    lua_pushnumber(lua, sourceKind);
    lua_pushlstring(lua, sourceName.data(), sourceName.size());
    CallProtected(5, 0);
}

} // namespace Vermora::Game
