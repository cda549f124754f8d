#include "game/script/Sandbox.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "game/LevelScript.h"
#include "game/script/HostBridge.h"
#include "game/script/LuaValues.h"

#include <lua.hpp>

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
constexpr const char* PatternFunctions[] = {"find", "match", "gmatch", "gsub"};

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
    std::string chunkName = "@" + fileName;
    // The function, or the compiler's message, which require reports.
    LoadTextChunk(lua, static_cast<const char*>(file.GetData()), file.GetSize(), chunkName.c_str());
    return 1;
}

int LoadString(lua_State* lua)
{
    std::string text = NameArgument(lua, 1, "loadstring");
    std::string chunkName = lua_isnoneornil(lua, 2) ? text : NameArgument(lua, 2, "loadstring");
    if (LoadTextChunk(lua, text.data(), text.size(), chunkName.c_str()) == 0)
        return 1;
    lua_pushnil(lua);
    lua_insert(lua, -2);
    return 2;
}

// Calls the string library's function in its upvalue once the pattern is known to be short.
// Holds no C++ object: the call may raise a Lua error through it.
int BoundedPatternCall(lua_State* lua)
{
    size_t length = 0;
    if (lua_type(lua, 2) == LUA_TSTRING)
        lua_tolstring(lua, 2, &length);
    if (length > MaxPatternLength)
        return luaL_error(lua, "pattern too long (more than %d bytes)", int(MaxPatternLength));
    lua_pushvalue(lua, lua_upvalueindex(1));
    lua_insert(lua, 1);
    lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
    return lua_gettop(lua);
}

void BoundPatternFunctions(lua_State* lua)
{
    lua_getglobal(lua, "string");
    for (const char* name : PatternFunctions)
    {
        lua_getfield(lua, -1, name);
        lua_pushcclosure(lua, BoundedPatternCall, 1);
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
