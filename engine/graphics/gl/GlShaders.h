#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/PixelShader.h"
#include "engine/graphics/ShaderCompiler.h"
#include "engine/graphics/VertexShader.h"
#include "engine/graphics/gl/GlShaderBindings.h"

#include <GL/glew.h>

namespace Corvane
{
class File;
} // namespace Corvane

namespace Corvane::Graphics
{
class GlDevice;

// A compiled OpenGL shader object with the bindings of its names.
class GlShader
{
public:
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    GLuint GetName() const { return name; }
    const GlShaderBindings& GetBindings() const { return *bindings; }

protected:
    // Reads the serialized GLSL source and compiles it; raises "Can't compile shader:\n" with the code
    // and the driver's log.
    GlShader(const ptr<GlDevice>& device, GLenum type, const ptr<File>& compiledShader);
    ~GlShader();

private:
    ptr<GlDevice> device;
    GLuint name;
    ptr<GlShaderBindings> bindings;
};

class GlVertexShader : public VertexShader, public GlShader
{
public:
    // Raises "Can't create vertex shader" around the failure.
    static ptr<GlVertexShader> Create(const ptr<GlDevice>& device, const ptr<File>& compiledShader);

private:
    GlVertexShader(const ptr<GlDevice>& device, const ptr<File>& compiledShader)
        : GlShader(device, GL_VERTEX_SHADER, compiledShader)
    {
    }
};

class GlPixelShader : public PixelShader, public GlShader
{
public:
    // Raises "Can't create pixel shader" around the failure.
    static ptr<GlPixelShader> Create(const ptr<GlDevice>& device, const ptr<File>& compiledShader);

private:
    GlPixelShader(const ptr<GlDevice>& device, const ptr<File>& compiledShader)
        : GlShader(device, GL_FRAGMENT_SHADER, compiledShader)
    {
    }
};

// Serializes GLSL sources; OpenGL compiles them when the shaders are made.
class GlShaderCompiler : public ShaderCompiler
{
public:
    // Raises "Can't compile GLSL shader source" around "Shader source is not GLSL".
    ptr<File> Compile(const ShaderSource& source) override;
};

// Calls glGetError until it answers GL_NO_ERROR.
void DrainGlErrors();
} // namespace Corvane::Graphics
