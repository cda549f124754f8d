#pragma once

#include "engine/base/File.h"
#include "engine/base/MemoryFile.h"
#include "engine/base/ptr.h"
#include "tests/engine/support/ErrorOf.h"

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

// Byte fixtures shared by the data-access tests.
namespace TestData
{
// A file of exactly these bytes, so the sanitizers see any read past its end.
inline Corvane::ptr<Corvane::File> MakeFile(const std::string& bytes)
{
    Corvane::ptr<Corvane::MemoryFile> file = new Corvane::MemoryFile(uint32_t(bytes.size()));
    if (!bytes.empty())
        std::memcpy(file->GetData(), bytes.data(), bytes.size());
    return file;
}

inline std::string Text(const Corvane::ptr<Corvane::File>& file)
{
    return file->GetSize() == 0 ? std::string() : std::string(static_cast<const char*>(file->GetData()), file->GetSize());
}

using Corvane::Testing::ErrorOf;

// Text-like bytes with short repeats, runs, noise and copies from up to 60000 bytes back, so
// that LZ4 finds matches inside a block and across block boundaries.
inline std::string Compressible(size_t size, unsigned seed)
{
    static const char* const words[] = {"worm ", "aphid ", "berry ", "<tile index=\"3\"/>\n", "level ", "\t\t", "zloat "};
    std::mt19937 random(seed);
    std::string bytes;
    bytes.reserve(size + 64);
    while (bytes.size() < size)
    {
        switch (random() % 5)
        {
        case 0:
        case 1:
            bytes += words[random() % 7];
            break;
        case 2:
            for (int i = 0; i < 8; ++i)
                bytes += char(random());
            break;
        case 3:
            bytes.append(random() % 40, char('a' + random() % 26));
            break;
        default:
            if (bytes.size() > 100)
            {
                size_t back = 1 + random() % std::min<size_t>(bytes.size() - 1, 60000);
                size_t length = 4 + random() % 60;
                for (size_t i = 0; i < length; ++i)
                    bytes += bytes[bytes.size() - back];
            }
        }
    }
    bytes.resize(size);
    return bytes;
}
} // namespace TestData
