#pragma once

#include "engine/base/File.h"
#include "engine/base/ptr.h"
#include "engine/graphics/ShaderSource.h"

#include <cstdint>
#include <string>

namespace Corvane::Graphics
{
// HLSL text with its entry point, profile and the uniform-buffer and sampler slots it uses.
class Hlsl11Source : public ShaderSource
{
public:
    Hlsl11Source(const ptr<File>& text, std::string entry, std::string profile, int32_t uniformBufferMask,
                 int32_t samplerMask);

    // The source as HLSL, else "Shader source is not HLSL".
    static ptr<Hlsl11Source> FromSource(const ptr<ShaderSource>& source);

    // Entry name, profile and text as shortly lengths and bytes, then the two masks as shortly integers.
    void Serialize(const ptr<OutputStream>& output) const override;

    const ptr<File>& GetText() const { return text; }
    const std::string& GetEntry() const { return entry; }
    const std::string& GetProfile() const { return profile; }
    // Bit n: the shader reads uniform-buffer slot n.
    int32_t GetUniformBufferMask() const { return uniformBufferMask; }
    // Bit n: the shader samples sampler slot n.
    int32_t GetSamplerMask() const { return samplerMask; }

private:
    ptr<File> text;
    std::string entry;
    std::string profile;
    int32_t uniformBufferMask;
    int32_t samplerMask;
};
} // namespace Corvane::Graphics
