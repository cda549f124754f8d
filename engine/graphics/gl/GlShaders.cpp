/*
 * Takes GLSL from source to a compiled OpenGL shader object. GlShaderCompiler only serializes the
 * source into a file; the driver compiles it later, when the GlShader constructor reads that file
 * back and keeps the bindings stored with the code. The Create functions run that constructor for
 * their stage and put their own message around a failure. Making a shader issues GL calls, so it
 * needs a current context.
 */
#include "engine/graphics/gl/GlShaders.h"

#include "engine/base/Exception.h"
#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/StringConversions.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlslSource.h"

#include <algorithm>
#include <string>

namespace Corvane::Graphics
{
namespace
{
// GL_INFO_LOG_LENGTH counts the terminating null, while the written count leaves it out. For a log
// of "abc" the length is 4 and written is 3, so the final resize drops the null. Without a log the
// result is empty.
std::string CompileLog(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(std::max(length, 0)), '\0');
    GLsizei written = 0;
    if (length > 0)
        glGetShaderInfoLog(shader, length, &written, log.data());
    log.resize(static_cast<size_t>(std::max(written, 0)));
    return log;
}

} // namespace

void DrainGlErrors()
{
    // OpenGL may hold several error flags and each call clears just one, hence the loop.
    while (glGetError() != GL_NO_ERROR)
    {
    }
}

GlShader::GlShader(const ptr<GlDevice>& device, GLenum type, const ptr<File>& compiledShader)
    : device(device), name(glCreateShader(type))
{
    try
    {
        ptr<GlslSource> source = GlslSource::Deserialize(new FileInputStream(compiledShader));
        const ptr<File>& code = source->GetCode();
        auto text = static_cast<const GLchar*>(code->GetData());
        auto length = static_cast<GLint>(code->GetSize());
        // The length is passed along, so the code needs no terminating null.
        glShaderSource(name, 1, &text, &length);
        glCompileShader(name);
        GLint status = GL_FALSE;
        glGetShaderiv(name, GL_COMPILE_STATUS, &status);
        if (status != GL_TRUE)
        {
            // The log has to be read here, because the handler below deletes the shader.
            std::string log = CompileLog(name);
            DrainGlErrors();
            throw new Exception("Can't compile shader:\n" + FileToString(code) + "\n" + log);
        }
        bindings = source->GetBindings();
    }
    catch (Exception*)
    {
        // A constructor that throws never gets its destructor run, so the shader name must be
        // deleted here.
        glDeleteShader(name);
        throw;
    }
}

GlShader::~GlShader()
{
    glDeleteShader(name);
}

ptr<GlVertexShader> GlVertexShader::Create(const ptr<GlDevice>& device, const ptr<File>& compiledShader)
{
    try
    {
        return new GlVertexShader(device, compiledShader);
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create vertex shader", error);
    }
}

ptr<GlPixelShader> GlPixelShader::Create(const ptr<GlDevice>& device, const ptr<File>& compiledShader)
{
    try
    {
        return new GlPixelShader(device, compiledShader);
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create pixel shader", error);
    }
}

ptr<File> GlShaderCompiler::Compile(const ShaderSource& source)
{
    try
    {
        auto* glsl = dynamic_cast<const GlslSource*>(&source);
        if (glsl == nullptr)
            throw new Exception("Shader source is not GLSL");
        ptr<MemoryStream> stream(new MemoryStream());
        glsl->Serialize(stream);
        return stream->ToFile();
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't compile GLSL shader source", error);
    }
}
} // namespace Corvane::Graphics
