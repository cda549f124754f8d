#pragma once

#include <cstddef>

struct lua_State;

namespace Vermora::Game::Script
{

// Takes out of the opened standard libraries what reaches the operating system or the
// interpreter's insides: io, os but its clock functions, debug, newproxy, dofile, loadfile,
// load, package.loadlib and every loader that searches the environment's paths or loads native
// code. loadstring stays, refusing binary chunks; the pattern functions refuse long patterns and
// calls whose matching could outrun the script's pattern budget. Compiling a chunk (loadstring,
// a module) and the library functions whose work grows with their arguments are charged to the
// call's instruction budget (ChargeLibraryWork).
void RestrictLibraries(lua_State* lua);

// Appends to package.loaders the loader that reads "<name>.lua" through the game file service.
// It takes only relative '/'-separated names without "." or ".." parts.
void AppendModuleLoader(lua_State* lua);

// lua_load of a text chunk; a precompiled chunk is refused as a syntax error, since crafted
// bytecode can break the interpreter. Pushes the function or the message; answers Lua's status.
int LoadTextChunk(lua_State* lua, const char* data, size_t size, const char* chunkName);

} // namespace Vermora::Game::Script
