#include "common/NumberText.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Vermora
{
namespace
{
// How far ZloatToExactText looks: up to eighteen decimals (as many as int64_t holds) and a
// few units either side of the rounded text, since ParseZloat rounds at every digit.
constexpr int MaxExactDecimals = 18;
constexpr int64_t ExactSearchSteps = 20;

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

// A count of units of 10^-decimals as fixed-point text.
std::string UnitsText(int64_t units, int decimals, bool negative)
{
    std::string text = std::to_string(units);
    if (text.size() <= size_t(decimals))
        text.insert(0, size_t(decimals) + 1 - text.size(), '0');
    text.insert(text.size() - size_t(decimals), 1, '.');
    return negative ? "-" + text : text;
}

std::string Binary32ToFixedText(uint32_t bits, int decimals)
{
    bool negative = (bits >> 31) != 0;
    if (decimals < 0)
        decimals = 0;
    if (((bits >> 23) & 0xFF) == 0xFF)
    {
        // No text ParseZloat refuses: infinity as digits that read back as infinity; a NaN,
        // which no decimal reads back as, as zero.
        if ((bits & 0x7FFFFF) != 0)
            return decimals == 0 ? "0" : "0." + std::string(size_t(decimals), '0');
        std::string digits = "1" + std::string(39, '0') + (decimals == 0 ? "" : "." + std::string(size_t(decimals), '0'));
        return negative ? "-" + digits : digits;
    }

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

std::string ZloatToExactText(zloat x)
{
    // No text reads back as -0 (ParseZloat gives 0 - 0 = +0), so -0 is written as the +0 it
    // becomes, which keeps a saved file the same when saved again.
    if (x.Bits() == 0x80000000)
        x = zloat();
    std::string first = FloatToString3(x);
    uint32_t magnitude = x.Bits() & 0x7FFFFFFF;
    // Only finite values below 2^24 are searched; from there on every value is an integer.
    if (magnitude >= 0x4B800000)
        return first;
    bool negative = (x.Bits() >> 31) != 0;
    for (int decimals = 3; decimals <= MaxExactDecimals; ++decimals)
    {
        std::string text = decimals == 3 ? first : FloatToString(x, decimals);
        // The text as a count of units in its last place; then its neighbours, nearest first.
        std::string digits = text;
        digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
        if (negative)
            digits.erase(0, 1);
        if (digits.size() > 18) // past what int64_t holds
            break;
        int64_t units = std::stoll(digits);
        for (int64_t step = 0; step <= ExactSearchSteps; ++step)
            for (int64_t sign : {1, -1})
            {
                int64_t candidate = units + sign * step;
                if ((step == 0 && sign < 0) || candidate < 0)
                    continue;
                std::string written = UnitsText(candidate, decimals, negative);
                if (ParseZloat(written).Bits() == x.Bits())
                    return written;
            }
    }
    return first;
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
