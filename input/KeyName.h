#pragma once

#include <cstdint>
#include <string>

namespace Vermora
{
// The short upper-case caption of an engine key code shown by the keyboard settings; the same in
// every language. "UNKNOWN" for codes without one, 0 (no key) included.
std::string KeyName(uint32_t code);
} // namespace Vermora
