#pragma once

#include <string>
#include <vector>

namespace Vermora
{
// True when "--opengl" (exactly) is among the arguments; every other argument is logged and ignored.
bool ReadArguments(const std::vector<std::string>& arguments);
} // namespace Vermora
