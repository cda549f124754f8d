#pragma once

namespace Vermora
{
// The program's name and version, as the window title and the crash reports show them.
inline constexpr const char* ProgramName = "Vermora";
inline constexpr const char* ProgramVersion = "4.1.102.757";
} // namespace Vermora
