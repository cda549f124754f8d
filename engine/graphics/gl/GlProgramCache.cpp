/*
 * Turns a pair of shaders into a linked OpenGL program and remembers it by the pair's addresses.
 * GetProgram looks the pair up and calls Link on a miss. Link keeps a fixed order: attribute and
 * target slots before linking, block and sampler slots after it, then the locations through which
 * plain uniforms are set. Names and slots come from the shaders' own bindings.
 */
#include "engine/graphics/gl/GlProgramCache.h"

#include "engine/base/Exception.h"
#include "engine/graphics/Context.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlShaders.h"

#include <algorithm>
#include <string>

namespace Corvane::Graphics
{
namespace
{
// The length OpenGL reports counts the terminating null but written does not, so the last resize
// cuts it off. With no log the result is an empty string.
std::string LinkLog(GLuint program)
{
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 0)), '\0');
    GLsizei written = 0;
    if (length > 0)
        glGetProgramInfoLog(program, length, &written, log.data());
    log.resize(static_cast<size_t>(std::max(written, 0)));
    return log;
}

// The vertex shader's bindings, then the pixel shader's.
template <typename Visit> void ForEachBindings(GlVertexShader* vertexShader, GlPixelShader* pixelShader, Visit visit)
{
    if (vertexShader != nullptr)
        visit(vertexShader->GetBindings());
    if (pixelShader != nullptr)
        visit(pixelShader->GetBindings());
}
} // namespace

GlInternalProgram::~GlInternalProgram()
{
    glDeleteProgram(name);
}

// A null shader is part of the key, so a vertex shader alone and the same one with a pixel shader
// get separate programs.
ptr<GlInternalProgram> GlInternalProgramCache::GetProgram(GlVertexShader* vertexShader, GlPixelShader* pixelShader)
{
    std::pair<const void*, const void*> key(vertexShader, pixelShader);
    auto found = programs.find(key);
    if (found != programs.end())
        return found->second.program;
    ptr<GlInternalProgram> program = Link(vertexShader, pixelShader);
    programs.emplace(key,
                     Entry{static_cast<VertexShader*>(vertexShader), static_cast<PixelShader*>(pixelShader), program});
    return program;
}

ptr<GlInternalProgram> GlInternalProgramCache::Link(GlVertexShader* vertexShader, GlPixelShader* pixelShader)
{
    GLuint program = glCreateProgram();
    if (vertexShader != nullptr)
        glAttachShader(program, vertexShader->GetName());
    if (pixelShader != nullptr)
        glAttachShader(program, pixelShader->GetName());
    // These slots take effect only when the program is linked, so they have to be set before
    // glLinkProgram.
    ForEachBindings(vertexShader, pixelShader,
                    [program](const GlShaderBindings& bindings)
                    {
                        for (const GlShaderBindings::Binding& attribute : bindings.attributes)
                            glBindAttribLocation(program, static_cast<GLuint>(attribute.slot), attribute.name.c_str());
                        for (const GlShaderBindings::Binding& target : bindings.targets)
                            glBindFragDataLocation(program, static_cast<GLuint>(target.slot), target.name.c_str());
                    });
    glLinkProgram(program);
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    if (status != GL_TRUE)
    {
        // Read before the deletion below, which takes the log with it.
        std::string log = LinkLog(program);
        DrainGlErrors();
        glDeleteProgram(program);
        throw new Exception("Can't link program:\n" + log);
    }
    // glUniform1i writes to the program in use, so this one has to be current while the sampler
    // units are set.
    glUseProgram(program);
    ForEachBindings(vertexShader, pixelShader,
                    [program](const GlShaderBindings& bindings)
                    {
                        for (const GlShaderBindings::Binding& block : bindings.uniformBlocks)
                        {
                            // The linker may drop what the shaders do not use. Such a block has no
                            // index and is skipped; such a sampler has location -1, which
                            // glUniform1i ignores.
                            GLuint index = glGetUniformBlockIndex(program, block.name.c_str());
                            if (index != GL_INVALID_INDEX)
                                glUniformBlockBinding(program, index, static_cast<GLuint>(block.slot));
                        }
                        for (const GlShaderBindings::Binding& sampler : bindings.samplers)
                            glUniform1i(glGetUniformLocation(program, sampler.name.c_str()), sampler.slot);
                    });
    std::vector<GlUniformBinding> uniforms;
    ForEachBindings(vertexShader, pixelShader,
                    [program, &uniforms](const GlShaderBindings& bindings)
                    {
                        // A uniform the linker dropped stays in the list with location -1.
                        for (const GlShaderBindings::Uniform& uniform : bindings.uniforms)
                            uniforms.push_back({uniform.dataType, uniform.count, uniform.slot, uniform.offset,
                                                glGetUniformLocation(program, uniform.name.c_str())});
                    });
    // A cache miss therefore leaves no program in use, whatever was bound before, so the caller
    // has to bind the result itself.
    glUseProgram(0);
    // The object owns the program from here on, so the throw below also deletes it.
    ptr<GlInternalProgram> linked(new GlInternalProgram(device, program, std::move(uniforms)));
    // The context indexes its uniform-buffer cells by these slots.
    for (const GlUniformBinding& uniform : linked->GetUniforms())
    {
        if (uniform.slot < 0 || uniform.slot >= Context::UniformBufferSlots)
            throw new Exception("Uniform buffer slot out of range");
    }
    return linked;
}
} // namespace Corvane::Graphics
