#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/graphics/DataType.h"

#include <GL/glew.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Corvane::Graphics
{
class GlDevice;
class GlPixelShader;
class GlVertexShader;

// One plain uniform of a linked program, set from a uniform buffer's bytes when uniform buffers are emulated.
struct GlUniformBinding
{
    DataType dataType;
    int32_t count;
    int32_t slot;
    int32_t offset;
    GLint location;
};

// A linked program of one vertex and pixel shader pair.
class GlInternalProgram : public Object
{
public:
    GlInternalProgram(const ptr<GlDevice>& device, GLuint name, std::vector<GlUniformBinding> uniforms)
        : device(device), name(name), uniforms(std::move(uniforms))
    {
    }
    ~GlInternalProgram() override;

    GLuint GetName() const { return name; }
    const std::vector<GlUniformBinding>& GetUniforms() const { return uniforms; }

private:
    ptr<GlDevice> device;
    GLuint name;
    std::vector<GlUniformBinding> uniforms;
};

// Links each shader pair once, on first use, and keeps the program while the cache lives.
class GlInternalProgramCache : public Object
{
public:
    explicit GlInternalProgramCache(const ptr<GlDevice>& device) : device(device) {}

    // Either shader may be none. Raises "Can't link program:\n" with the log; nothing is kept then.
    ptr<GlInternalProgram> GetProgram(GlVertexShader* vertexShader, GlPixelShader* pixelShader);

private:
    ptr<GlInternalProgram> Link(GlVertexShader* vertexShader, GlPixelShader* pixelShader);

    // The entry keeps its shaders, so that no other shader can take a key's address while it lives.
    struct Entry
    {
        ptr<Object> vertexShader;
        ptr<Object> pixelShader;
        ptr<GlInternalProgram> program;
    };

    ptr<GlDevice> device;
    // Keyed by the shaders' identities.
    std::map<std::pair<const void*, const void*>, Entry> programs;
};
} // namespace Corvane::Graphics
