#pragma once

#include <string>
#include <string_view>

namespace Vermora::Game {

// The level script beside a box file: the path without its last three characters, then "lua".
std::string ScriptPathOf(const std::string& boxPath);

// Whether a level file name the player typed stays inside the levels folder: not empty, no
// ".." part, no leading '/', no backslash, no drive or scheme prefix (a ':'), no empty part
// and no control characters.
bool IsSafeLevelFileName(std::string_view name);

// Raises Common::Exception naming the file unless IsSafeLevelFileName holds.
void CheckLevelFileName(std::string_view name);

} // namespace Vermora::Game
