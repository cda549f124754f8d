#pragma once

#include <string>

namespace Vermora::Render
{
// The game's support page, built in: the banner opens nothing else.
inline constexpr const char* SupportPageAddress = "https://vermora.example.org/support";

// Whether the address is an https address without spaces, quotes or control characters.
bool IsOpenableAddress(const std::string& address);
// Hands an openable address to the desktop's opener ("xdg-open") without a shell; false when the
// address is refused or the opener could not be started.
bool OpenInBrowser(const std::string& address);
} // namespace Vermora::Render
