/*
 * Turns simulation values into a fixed byte layout, with zloats passing through the integer writer
 * and flags through the byte writer.
 */
#include "game/objects/base/StateWriting.h"

#include "engine/base/StreamWriter.h"

namespace Vermora::Game
{

void WriteZloat(Corvane::StreamWriter& writer, zloat value)
{
    WriteInt32(writer, int32_t(value.Bits()));
}

void WriteFlag(Corvane::StreamWriter& writer, bool value)
{
    WriteByte(writer, value ? 1 : 0);
}

void WriteByte(Corvane::StreamWriter& writer, uint8_t value)
{
    writer.Write(&value, 1);
}

void WriteInt32(Corvane::StreamWriter& writer, int32_t value)
{
    uint32_t bits = uint32_t(value);
    // Shifting fixes the order on any host: 0x01020304 goes out as 04 03 02 01.
    uint8_t bytes[4] = {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
    writer.Write(bytes, 4);
}

} // namespace Vermora::Game
