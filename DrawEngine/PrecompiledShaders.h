#pragma once

#include "engine/base/File.h"
#include "engine/base/FileSystem.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Vermora::Graphics
{
// The compiled shaders of "Shaders.dat": an LZ4 stream of a blob archive with members "/v<n>" and "/p<n>".
class PrecompiledShaders
{
public:
    // Decodes the whole file; archive errors raise "Can't load blob file system".
    explicit PrecompiledShaders(const Corvane::ptr<Corvane::File>& file);
    // A missing member raises "Can't load file /v<n>" or "/p<n>".
    Corvane::ptr<Corvane::File> LoadVertexShader(int32_t index);
    Corvane::ptr<Corvane::File> LoadPixelShader(int32_t index);

private:
    Corvane::ptr<Corvane::FileSystem> archive;
};
} // namespace Vermora::Graphics
