#pragma once

#include "zloat/Zloat.h"

#include <cstdint>

namespace Corvane
{
class StreamWriter;
}

namespace Vermora::Game
{

// Field writers of the objects' state records: a zloat as its 4 bits, little-endian; a
// flag or a small integer as one byte; a 32-bit integer as 4 bytes, little-endian.
void WriteZloat(Corvane::StreamWriter& writer, zloat value);
void WriteFlag(Corvane::StreamWriter& writer, bool value);
void WriteByte(Corvane::StreamWriter& writer, uint8_t value);
void WriteInt32(Corvane::StreamWriter& writer, int32_t value);

} // namespace Vermora::Game
