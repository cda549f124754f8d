#pragma once

#include "engine/base/File.h"
#include "engine/base/InputStream.h"
#include "engine/base/Object.h"
#include "engine/base/OutputStream.h"
#include "engine/base/ptr.h"

#include <cstdint>

namespace Corvane::Graphics
{
// Shader bytecode with the uniform-buffer and sampler slots it uses. The file form (also every member
// of "Shaders.dat"): the code size as a shortly integer, the code, then the two masks as shortly integers.
class Dx11CompiledShader : public Object
{
public:
    Dx11CompiledShader(const ptr<File>& code, int32_t uniformBufferMask, int32_t samplerMask);

    // "Can't read data" when the stream ends early.
    static ptr<Dx11CompiledShader> Deserialize(const ptr<InputStream>& input);
    void Serialize(const ptr<OutputStream>& output) const;

    const ptr<File>& GetCode() const { return code; }
    int32_t GetUniformBufferMask() const { return uniformBufferMask; }
    int32_t GetSamplerMask() const { return samplerMask; }

private:
    ptr<File> code;
    int32_t uniformBufferMask;
    int32_t samplerMask;
};
} // namespace Corvane::Graphics
