#pragma once

#include <windows.h>

namespace Vermora
{
// The window icon among the program's resources.
constexpr WORD ProgramIconResource = 101;

// Registers what the program carries in its image, as Windows would find it there: the window icon,
// painted at build time.
void RegisterProgramResources();
} // namespace Vermora
