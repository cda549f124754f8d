#pragma once

#include <cstddef>

namespace Vermora
{
// The window icon's texture file as the art tool painted it, embedded at build time.
extern const unsigned char WindowIconFile[];
extern const std::size_t WindowIconFileSize;
} // namespace Vermora
