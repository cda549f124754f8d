#include "common/NumberText.h"

#include <bit>

namespace Vermora
{
namespace
{
// Digit strings hold a non-negative integer, most significant digit first.
void MultiplyDigits(std::string& digits, unsigned factor)
{
    unsigned carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
    {
        unsigned value = unsigned(*digit - '0') * factor + carry;
        *digit = char('0' + value % 10);
        carry = value / 10;
    }
    for (; carry != 0; carry /= 10)
        digits.insert(digits.begin(), char('0' + carry % 10));
}

void IncrementDigits(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
    {
        if (*digit != '9')
        {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// round(|x| * 10^decimals), half away from zero, from the exact expansion of the binary32 value;
// no leading zeros, and empty when the value rounds to nothing.
std::string RoundedDigits(uint32_t bits, int decimals)
{
    uint32_t exponentField = (bits >> 23) & 0xFF;
    uint32_t fraction = bits & 0x7FFFFF;
    uint32_t mantissa = exponentField == 0 ? fraction : fraction | 0x800000;
    int exponent = exponentField == 0 ? -149 : int(exponentField) - 150;

    // |x| = mantissa * 2^exponent = digits * 10^-fractionDigits, exactly.
    std::string digits = std::to_string(mantissa);
    int fractionDigits = exponent < 0 ? -exponent : 0;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i)
        MultiplyDigits(digits, exponent < 0 ? 5 : 2);

    if (fractionDigits > decimals)
    {
        size_t dropped = size_t(fractionDigits - decimals);
        if (digits.size() <= dropped)
            digits.insert(0, dropped + 1 - digits.size(), '0');
        bool roundUp = digits[digits.size() - dropped] >= '5';
        digits.resize(digits.size() - dropped);
        if (roundUp)
            IncrementDigits(digits);
    }
    else
    {
        digits.append(size_t(decimals - fractionDigits), '0');
    }
    digits.erase(0, digits.find_first_not_of('0'));
    return digits;
}

std::string Binary32ToFixedText(uint32_t bits, int decimals)
{
    bool negative = (bits >> 31) != 0;
    if (((bits >> 23) & 0xFF) == 0xFF)
        return (bits & 0x7FFFFF) != 0 ? "nan" : negative ? "-inf" : "inf";
    if (decimals < 0)
        decimals = 0;

    std::string text = RoundedDigits(bits, decimals);
    if (decimals == 0)
    {
        if (text.empty())
            return "0";
        return negative ? "-" + text : text;
    }
    if (text.size() < size_t(decimals))
        text.insert(0, size_t(decimals) - text.size(), '0');
    text.insert(text.size() - size_t(decimals), 1, '.');
    if (text.front() == '.')
        text.insert(0, 1, '0');
    return negative ? "-" + text : text;
}
} // namespace

std::string IntToString(int32_t n)
{
    return std::to_string(n);
}

std::string UIntToString(uint32_t n)
{
    return std::to_string(n);
}

std::string FloatToString(float x, int decimals)
{
    return Binary32ToFixedText(std::bit_cast<uint32_t>(x), decimals);
}

std::string FloatToString3(float x)
{
    return FloatToString(x, 3);
}

std::string FloatToString(zloat x, int decimals)
{
    return Binary32ToFixedText(x.Bits(), decimals);
}

std::string FloatToString3(zloat x)
{
    return FloatToString(x, 3);
}

bool ParseBool(std::string_view text)
{
    return text == "true" || text == "True" || text == "1";
}

std::string BoolToString(bool b)
{
    return b ? "true" : "false";
}
} // namespace Vermora
