#pragma once

#include "zloat/Zloat.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Vermora
{
std::string IntToString(int32_t n);
std::string UIntToString(uint32_t n);

// Fixed-point text with the given count of decimals, rounded on the exact decimal expansion of x
// with halves going away from zero (not the ties-to-even of printf). "-" for every negative x,
// -0 included, unless decimals is 0: then the text is that of the nearest integer. Every text
// is one ParseZloat accepts: an infinity is written as digits that read back as infinity, and a
// NaN as zero.
std::string FloatToString(float x, int decimals);
std::string FloatToString3(float x);
// The same text for the bits of a world number, computed without hardware floating point.
std::string FloatToString(zloat x, int decimals);
std::string FloatToString3(zloat x);

// The text a level file keeps for a world number: FloatToString3 when ParseZloat reads it back
// to the same bits, else the nearest text with more decimals that does (ParseZloat is not
// correctly rounded). Values from 2^24 up, and tiny ones no text of up to 18 digits reaches,
// keep FloatToString3.
std::string ZloatToExactText(zloat x);

// True for exactly "true", "True" and "1".
bool ParseBool(std::string_view text);
std::string BoolToString(bool b);
} // namespace Vermora
