#include "game/script/Sandbox.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "game/LevelScript.h"
#include "game/script/HostBridge.h"
#include "game/script/LibraryWork.h"
#include "game/script/LuaValues.h"
#include "game/script/PatternWork.h"
#include "game/script/ScriptLimits.h"

#include <lua.hpp>

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

namespace Vermora::Game::Script
{

namespace
{

// The os functions kept: they only read clocks and format times.
constexpr const char* KeptOsFunctions[] = {"clock", "date", "difftime", "time"};
// debug reaches every hook and metatable; newproxy makes userdata whose __gc runs inside any
// allocation, and with debug's help a forged file handle.
constexpr const char* RemovedGlobals[] = {"io", "dofile", "loadfile", "load", "debug", "newproxy"};
constexpr const char* RemovedModules[] = {"io", "debug"};
// The pattern functions recurse once per pattern item on the C stack; this bounds the depth
// far above any pattern a level needs.
constexpr size_t MaxPatternLength = 512;

// Where each pattern function takes its start and plain arguments (0 for none), and whether a
// leading '^' anchors its pattern.
struct PatternFunction
{
    const char* name;
    int startArgument;
    int plainArgument;
    bool anchors;
};

constexpr PatternFunction PatternFunctions[] = {
    {"find", 3, 4, true},
    {"match", 3, 0, true},
    {"gmatch", 0, 0, false},
    {"gsub", 0, 0, true},
    // The old name of gmatch.
    {"gfind", 0, 0, false},
};

// A relative name inside the data set: no leading '/', no '\' or ':', no empty, "." or ".." part.
bool IsDataSetName(std::string_view name)
{
    if (name.empty() || name.find_first_of("\\:") != std::string_view::npos)
        return false;
    size_t start = 0;
    while (true)
    {
        size_t end = name.find('/', start);
        std::string_view part = name.substr(start, end == std::string_view::npos ? end : end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

// A string, or a number, which the string library turns into one in place, as this does.
bool IsText(lua_State* lua, int index)
{
    int type = lua_type(lua, index);
    return type == LUA_TSTRING || type == LUA_TNUMBER;
}

int LoadModule(lua_State* lua)
{
    std::string name = NameArgument(lua, 1, "require");
    if (!IsDataSetName(name))
    {
        lua_pushstring(lua, ("\n\tmodule name '" + name + "' is not a name inside the game data").c_str());
        return 1;
    }
    GameFiles* files = LevelScript::GetServices().files;
    if (!files)
        throw Common::Exception("The level script has no file service");
    std::string fileName = name + ".lua";
    if (!files->Exists(fileName))
    {
        lua_pushstring(lua, ("\n\tno file '" + fileName + "' in the game data").c_str());
        return 1;
    }
    LoadedFile file = files->Load(fileName);
    SpendHostWork(lua, WorkCost::CompiledBytes(file.GetSize()), "require");
    std::string chunkName = "@" + fileName;
    // The function, or the compiler's message, which require reports.
    LoadTextChunk(lua, static_cast<const char*>(file.GetData()), file.GetSize(), chunkName.c_str());
    return 1;
}

// The chunk and its name are read in place: they can be as long as memory allows, and compiling
// them is charged before any copy.
int LoadString(lua_State* lua)
{
    if (!IsText(lua, 1) || !(lua_isnoneornil(lua, 2) || IsText(lua, 2)))
        throw Common::Exception(BadTextArgument(IsText(lua, 1) ? 2 : 1, "loadstring"));
    int nameIndex = lua_isnoneornil(lua, 2) ? 1 : 2;
    size_t size = 0;
    const char* text = lua_tolstring(lua, 1, &size);
    const char* chunkName = lua_tostring(lua, nameIndex);
    SpendHostWork(lua, WorkCost::CompiledBytes(size) + WorkCost::CopiedBytes(lua_objlen(lua, nameIndex)), "loadstring");
    if (LoadTextChunk(lua, text, size, chunkName) == 0)
        return 1;
    lua_pushnil(lua);
    lua_insert(lua, -2);
    return 2;
}

// The subject as the function searches it: from its start argument on, as the string library
// places it.
std::string_view SearchedSubject(lua_State* lua, const PatternFunction& function)
{
    if (!IsText(lua, 1))
        return {};
    size_t length = 0;
    const char* text = lua_tolstring(lua, 1, &length);
    std::string_view subject(text, length);
    if (function.startArgument == 0 || lua_type(lua, function.startArgument) != LUA_TNUMBER)
        return subject;
    lua_Integer start = lua_tointeger(lua, function.startArgument);
    if (start < 0)
        start += lua_Integer(length) + 1;
    size_t skipped = start > 1 ? std::min(size_t(start - 1), length) : 0;
    return subject.substr(skipped);
}

// The bound of the matcher's steps for the call's arguments; a plain find scans once.
uint64_t CallWork(lua_State* lua, const PatternFunction& function, std::string_view pattern)
{
    std::string_view subject = SearchedSubject(lua, function);
    if (function.plainArgument != 0 && lua_toboolean(lua, function.plainArgument))
        return subject.size() + 1;
    return PatternWork(subject, pattern, function.anchors, PatternStepsLeft(lua));
}

// Calls the string library's function in its first upvalue once the pattern is known to be
// short and its work fits in what is left of the pattern budget; the second upvalue indexes
// PatternFunctions. Holds no C++ object with a destructor and calls nothing that throws: the
// call may raise a Lua error.
int BoundedPatternCall(lua_State* lua)
{
    const PatternFunction& function = PatternFunctions[lua_tointeger(lua, lua_upvalueindex(2))];
    size_t length = 0;
    const char* pattern = IsText(lua, 2) ? lua_tolstring(lua, 2, &length) : nullptr;
    if (length > MaxPatternLength)
        return luaL_error(lua, "pattern too long (more than %d bytes)", int(MaxPatternLength));
    if (pattern)
    {
        uint64_t work = CallWork(lua, function, std::string_view(pattern, length));
        if (work > PatternStepsLeft(lua))
            return luaL_error(lua, "pattern too costly: '%s' over a subject of this length could take more than the "
                              "%d matching steps a level script has in each call from the game",
                              function.name, int(ScriptLimits::PatternStepBudget));
        SpendPatternSteps(lua, work);
    }
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

void BoundPatternFunctions(lua_State* lua)
{
    lua_getglobal(lua, "string");
    for (size_t index = 0; index < std::size(PatternFunctions); ++index)
    {
        const char* name = PatternFunctions[index].name;
        lua_getfield(lua, -1, name);
        lua_pushinteger(lua, lua_Integer(index));
        lua_pushcclosure(lua, BoundedPatternCall, 2);
        lua_setfield(lua, -2, name);
    }
    lua_pop(lua, 1);
}

} // namespace

void RestrictLibraries(lua_State* lua)
{
    for (const char* name : RemovedGlobals)
    {
        lua_pushnil(lua);
        lua_setglobal(lua, name);
    }
    lua_pushcfunction(lua, Host<LoadString>);
    lua_setglobal(lua, "loadstring");
    BoundPatternFunctions(lua);
    ChargeLibraryWork(lua);

    lua_getglobal(lua, "os");
    int os = lua_gettop(lua);
    lua_createtable(lua, 0, 4);
    int kept = lua_gettop(lua);
    for (const char* name : KeptOsFunctions)
    {
        lua_getfield(lua, os, name);
        lua_setfield(lua, kept, name);
    }
    lua_pushvalue(lua, kept);
    lua_setglobal(lua, "os");

    lua_getglobal(lua, "package");
    int package = lua_gettop(lua);
    lua_getfield(lua, package, "loaded");
    int loaded = lua_gettop(lua);
    for (const char* name : RemovedModules)
    {
        lua_pushnil(lua);
        lua_setfield(lua, loaded, name);
    }
    lua_pushvalue(lua, kept);
    lua_setfield(lua, loaded, "os");
    lua_pushnil(lua);
    lua_setfield(lua, package, "loadlib");
    // Only the preload loader stays; the others read package.path and package.cpath, which
    // come from the environment, and load native libraries.
    lua_getfield(lua, package, "loaders");
    int loaders = lua_gettop(lua);
    for (int i = int(lua_objlen(lua, loaders)); i > 1; --i)
    {
        lua_pushnil(lua);
        lua_rawseti(lua, loaders, i);
    }
    lua_settop(lua, os - 1);
}

void AppendModuleLoader(lua_State* lua)
{
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "loaders");
    lua_pushcfunction(lua, Host<LoadModule>);
    lua_rawseti(lua, -2, int(lua_objlen(lua, -2)) + 1);
    lua_pop(lua, 2);
}

int LoadTextChunk(lua_State* lua, const char* data, size_t size, const char* chunkName)
{
    if (size > 0 && data[0] == LUA_SIGNATURE[0])
    {
        lua_pushstring(lua, "precompiled chunks are not accepted");
        return LUA_ERRSYNTAX;
    }
    return luaL_loadbuffer(lua, data, size, chunkName);
}

} // namespace Vermora::Game::Script
