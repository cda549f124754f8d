/*
 * Gives a Lua level script the global functions through which it reads and drives the game. A body
 * takes its arguments from the Lua stack, calls a service or LevelScript, pushes its results and
 * returns how many it pushed. Host wraps each body in CallHost, so an exception thrown here, such
 * as the one for a missing service, reaches the script as a Lua error. The bodies keep no state
 * between calls. The table at the end pairs the wrapped bodies with their script names, and
 * RegisterHostFunctions publishes them.
 */
#include "game/script/HostFunctions.h"

#include "common/Exception.h"
#include "game/IConstants4Script.h"
#include "game/IEngineScriptService.h"
#include "game/IOtherScriptService.h"
#include "game/LevelScript.h"
#include "game/script/HostBridge.h"
#include "game/script/LuaValues.h"

#include <lua.hpp>

#include <string>

namespace Vermora::Game::Script
{

namespace
{

// The feeder rate unless a script passes exactly four arguments.
constexpr zloat One = zloat::FromBits(0x3F800000);
// GetCountOf looks at every object of the layer.
constexpr uint64_t CountingWork = 1024;

// Fetches the pointer on every call instead of caching it, and throws on null, so a body can use
// the reference without a check of its own.
IEngineScriptService& Engine()
{
    IEngineScriptService* engine = LevelScript::GetServices().engine;
    if (!engine)
        throw Common::Exception("The level script has no engine service");
    return *engine;
}

IOtherScriptService& Other()
{
    IOtherScriptService* other = LevelScript::GetServices().other;
    if (!other)
        throw Common::Exception("The level script has no flow service");
    return *other;
}

const IConstants4Script& Constants()
{
    const IConstants4Script* constants = LevelScript::GetServices().constants;
    if (!constants)
        throw Common::Exception("The level script has no localized constants");
    return *constants;
}

// Keeps the low eight bits, so 256 becomes 0 and -1 becomes 255. The step through uint32_t makes
// the wrap of negative values explicit.
uint8_t LowByte(int32_t value)
{
    return uint8_t(uint32_t(value) & 0xFF);
}

void PushText(lua_State* lua, const std::string& text)
{
    // Passing the size keeps embedded zero bytes, where lua_pushstring would stop at the first.
    lua_pushlstring(lua, text.data(), text.size());
}

int RefreshProgress(lua_State*)
{
    LevelScript::RequestProgressRefresh();
    return 0;
}

int RefreshSettings(lua_State*)
{
    // Without a current level script the call quietly does nothing.
    if (LevelScript* script = LevelScript::GetCurrent())
        script->ReadSettings();
    return 0;
}

int GetConstant(lua_State* lua)
{
    // The name is the last argument: with two arguments, index 2 is read. With none, index 1 is
    // used, so NameArgument is still given a valid index for the missing value.
    int last = lua_gettop(lua) > 0 ? lua_gettop(lua) : 1;
    PushText(lua, Constants().Get(NameArgument(lua, last, "GetConstant")));
    return 1;
}

int GetCountOf(lua_State* lua)
{
    ObjectKind kind = ObjectKind(ToRoundedInteger(lua, 1));
    std::string filter = OptionalTextArgument(lua, 2, "GetCountOf");
    // Charged before the count runs, so a script with a spent budget gets the error without the
    // scan taking place.
    SpendHostWork(lua, CountingWork, "GetCountOf");
    lua_pushnumber(lua, Engine().GetCountOf(kind, filter));
    return 1;
}

// Ignores its arguments and returns nothing. The name must still be registered, since calling an
// undefined global is an error in Lua.
int Create(lua_State*)
{
    return 0;
}

int CreateRandomBerry(lua_State*)
{
    Engine().CreateRandomBerry();
    return 0;
}

int CreateRandomInvisibleAphid(lua_State*)
{
    Engine().CreateRandomInvisibleAphid();
    return 0;
}

int GetDisplayState(lua_State* lua)
{
    uint8_t on = 0;
    std::string text;
    bool found = Engine().GetDisplayState(NameArgument(lua, 1, "GetDisplayState"), on, text);
    // Two results are pushed in either case, so a script can always unpack both. A found state is
    // 0 to 255, so -1 cannot be mistaken for one.
    lua_pushnumber(lua, found ? on : -1);
    PushText(lua, found ? text : std::string());
    return 2;
}

int SetDisplayState(lua_State* lua)
{
    std::string name = NameArgument(lua, 1, "SetDisplayState");
    int32_t indication = ToRoundedInteger(lua, 2);
    uint8_t on = LowByte(ToRoundedInteger(lua, 3));
    std::string text = OptionalTextArgument(lua, 4, "SetDisplayState");
    // The script gives the indication second, but the service takes it last.
    Engine().SetDisplayState(name, on, text, indication);
    return 0;
}

int SetDisplayMode(lua_State* lua)
{
    std::string name = NameArgument(lua, 1, "SetDisplayMode");
    int32_t indication = ToRoundedInteger(lua, 2);
    uint8_t on = LowByte(ToRoundedInteger(lua, 3));
    Engine().SetDisplayMode(name, on, indication);
    return 0;
}

int SetDisplayText(lua_State* lua)
{
    std::string name = NameArgument(lua, 1, "SetDisplayText");
    int32_t indication = ToRoundedInteger(lua, 2);
    // The text is the third argument here and the fourth in SetDisplayState, because this function
    // takes no on value.
    std::string text = OptionalTextArgument(lua, 3, "SetDisplayText");
    Engine().SetDisplayText(name, text, indication);
    return 0;
}

int GetLampState(lua_State* lua)
{
    uint8_t mode = 0;
    bool found = Engine().GetLampState(NameArgument(lua, 1, "GetLampState"), mode);
    lua_pushnumber(lua, found ? mode : -1);
    return 1;
}

int SetLampState(lua_State* lua)
{
    // Read into a local first, because C++ leaves the order in which call arguments are evaluated
    // open.
    std::string name = NameArgument(lua, 1, "SetLampState");
    Engine().SetLampState(name, LowByte(ToRoundedInteger(lua, 2)));
    return 0;
}

// Power is on for 0 or anything but a number; the rate is read only from a fourth argument.
int SetFeederState(lua_State* lua)
{
    std::string name = NameArgument(lua, 1, "SetFeederState");
    bool power = !IsNumber(lua, 2) || ToRoundedInteger(lua, 2) == 0;
    // Lua counts the number 0 as true, so 0 here sets announce; only false, nil or a missing
    // argument clears it.
    bool announce = lua_toboolean(lua, 3) != 0;
    // The count must be exactly four: a fifth argument brings the rate back to One.
    zloat rate = lua_gettop(lua) == 4 ? ToZloat(lua, 4, One) : One;
    Engine().SetFeederState(name, power, announce, rate);
    return 0;
}

int GetWormLength(lua_State* lua)
{
    int32_t length = 0;
    bool found = Engine().GetWormLength(NameArgument(lua, 1, "GetWormLength"), length);
    lua_pushnumber(lua, found ? length : -1);
    return 1;
}

int StartTimeCounter(lua_State*)
{
    Engine().StartTimeCounter();
    return 0;
}

int GetTimeCounter(lua_State* lua)
{
    int32_t minutes = 0;
    int32_t seconds = 0;
    int32_t tenths = 0;
    Engine().GetTimeCounter(minutes, seconds, tenths);
    // Lua hands results over in push order, so the script receives minutes, seconds, tenths.
    lua_pushnumber(lua, minutes);
    lua_pushnumber(lua, seconds);
    lua_pushnumber(lua, tenths);
    return 3;
}

int GetPlayerName(lua_State* lua)
{
    std::string name;
    Other().GetPlayerName(name);
    PushText(lua, name);
    return 1;
}

int GetControlDevice(lua_State* lua)
{
    std::string device;
    Other().GetControlDevice(device);
    PushText(lua, device);
    return 1;
}

int GetDefaultDevice(lua_State* lua)
{
    std::string device;
    Other().GetDefaultDevice(device);
    PushText(lua, device);
    return 1;
}

int CanAttachPlayerTo(lua_State* lua)
{
    lua_pushboolean(lua, Engine().CanAttachPlayerTo(NameArgument(lua, 1, "CanAttachPlayerTo")));
    return 1;
}

int AttachPlayerTo(lua_State* lua)
{
    Engine().AttachPlayerTo(NameArgument(lua, 1, "AttachPlayerTo"));
    return 0;
}

int GetPlayerWriggleRating(lua_State* lua)
{
    lua_pushnumber(lua, Other().GetPlayerWriggleRating());
    return 1;
}

int HideWriggleHelper(lua_State*)
{
    Other().HideWriggleHelper();
    return 0;
}

int StartTracking(lua_State* lua)
{
    Engine().StartTracking(NameArgument(lua, 1, "StartTracking"));
    return 0;
}

int StopTracking(lua_State* lua)
{
    Engine().StopTracking(NameArgument(lua, 1, "StopTracking"));
    return 0;
}

int ExecuteDialog(lua_State* lua)
{
    std::string name = NameArgument(lua, 1, "ExecuteDialog");
    Other().ExecuteDialog(name, ToRoundedInteger(lua, 2));
    return 0;
}

int Win(lua_State*)
{
    Engine().Win();
    return 0;
}

int Fail(lua_State*)
{
    Engine().Fail();
    return 0;
}

// Lua takes a plain C function pointer, which cannot carry a body with it. Host therefore has the
// body as a template argument, giving each entry its own function.
struct HostFunction
{
    const char* name;
    lua_CFunction function;
};

// The names are what scripts call, so changing one breaks the scripts that use it. Each must be
// unique, as a later entry would overwrite the global of an earlier one.
constexpr HostFunction HostFunctions[] = {
    {"RefreshProgress", Host<RefreshProgress>},
    {"RefreshSettings", Host<RefreshSettings>},
    {"GetConstant", Host<GetConstant>},
    {"GetCountOf", Host<GetCountOf>},
    {"Create", Host<Create>},
    {"CreateRandomBerry", Host<CreateRandomBerry>},
    {"CreateRandomInvisibleAphid", Host<CreateRandomInvisibleAphid>},
    {"GetDisplayState", Host<GetDisplayState>},
    {"SetDisplayState", Host<SetDisplayState>},
    {"SetDisplayMode", Host<SetDisplayMode>},
    {"SetDisplayText", Host<SetDisplayText>},
    {"GetLampState", Host<GetLampState>},
    {"SetLampState", Host<SetLampState>},
    {"SetFeederState", Host<SetFeederState>},
    {"GetWormLength", Host<GetWormLength>},
    {"StartTimeCounter", Host<StartTimeCounter>},
    {"GetTimeCounter", Host<GetTimeCounter>},
    {"GetPlayerName", Host<GetPlayerName>},
    {"GetControlDevice", Host<GetControlDevice>},
    {"GetDefaultDevice", Host<GetDefaultDevice>},
    {"CanAttachPlayerTo", Host<CanAttachPlayerTo>},
    {"AttachPlayerTo", Host<AttachPlayerTo>},
    {"GetPlayerWriggleRating", Host<GetPlayerWriggleRating>},
    {"HideWriggleHelper", Host<HideWriggleHelper>},
    {"StartTracking", Host<StartTracking>},
    {"StopTracking", Host<StopTracking>},
    {"ExecuteDialog", Host<ExecuteDialog>},
    {"Win", Host<Win>},
    {"Fail", Host<Fail>},
};

// Stops the build when an entry is added or lost without this count being changed too.
static_assert(std::size(HostFunctions) == 29);

} // namespace

void RegisterHostFunctions(lua_State* lua)
{
    for (const HostFunction& function : HostFunctions)
    {
        lua_pushcfunction(lua, function.function);
        // Pops the function just pushed, so the stack is level again after each entry.
        lua_setglobal(lua, function.name);
    }
}

} // namespace Vermora::Game::Script
