#pragma once

// Text in a buffer of fixed size, so that a crash handler can build names and lines without allocating.

#include <cstddef>
#include <cstdint>

template <size_t Capacity> struct FixedText
{
    char text[Capacity] = {};
    size_t length = 0;

    void Clear()
    {
        length = 0;
        text[0] = 0;
    }

    // Each Append adds what fits, always keeping the terminating zero, and answers whether all did.
    bool Append(const char* more, size_t count)
    {
        bool fits = length + count < Capacity;
        size_t taken = fits ? count : Capacity - 1 - length;
        for (size_t i = 0; i < taken; ++i)
            text[length + i] = more[i];
        length += taken;
        text[length] = 0;
        return fits;
    }

    bool Append(const char* more)
    {
        size_t count = 0;
        while (more[count] != 0)
            ++count;
        return Append(more, count);
    }

    bool AppendNumber(uint64_t value, unsigned base = 10)
    {
        char digits[24];
        size_t count = 0;
        do
        {
            digits[sizeof(digits) - 1 - count++] = "0123456789ABCDEF"[value % base];
            value /= base;
        } while (value != 0);
        return Append(digits + sizeof(digits) - count, count);
    }

    // UTF-16 as UTF-8; a lone surrogate becomes U+FFFD and a sequence that doesn't fit is left out whole.
    bool AppendUtf16(const char16_t* units)
    {
        for (; *units != 0; ++units)
        {
            uint32_t code = *units;
            if (code >= 0xD800 && code <= 0xDBFF && units[1] >= 0xDC00 && units[1] <= 0xDFFF)
                code = 0x10000 + ((code - 0xD800) << 10) + (*++units - 0xDC00);
            else if (code >= 0xD800 && code <= 0xDFFF)
                code = 0xFFFD;
            char bytes[4];
            size_t count = 0;
            if (code < 0x80)
                bytes[count++] = static_cast<char>(code);
            else
            {
                size_t tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
                static constexpr unsigned char Leads[] = {0, 0xC0, 0xE0, 0xF0};
                bytes[count++] = static_cast<char>(Leads[tail] | (code >> (6 * tail)));
                for (size_t i = tail; i-- > 0;)
                    bytes[count++] = static_cast<char>(0x80 | ((code >> (6 * i)) & 0x3F));
            }
            if (length + count >= Capacity)
                return false;
            Append(bytes, count);
        }
        return true;
    }
};
