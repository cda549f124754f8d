#pragma once

#include "engine/base/File.h"
#include "engine/base/ptr.h"
#include "engine/graphics/ShaderSource.h"
#include "engine/graphics/gl/GlShaderBindings.h"

namespace Corvane
{
class InputStream;
} // namespace Corvane

namespace Corvane::Graphics
{
// GLSL text (no terminating zero) with the bindings of its names.
class GlslSource : public ShaderSource
{
public:
    GlslSource(const ptr<File>& code, const ptr<GlShaderBindings>& bindings) : code(code), bindings(bindings) {}

    // The source as GLSL, else "Shader source is not GLSL".
    static ptr<GlslSource> FromSource(const ptr<ShaderSource>& source);

    // The code as a shortly length and bytes, then the bindings.
    void Serialize(const ptr<OutputStream>& output) const override;
    // Reads the serialized form; a short stream raises the stream reader's failure.
    static ptr<GlslSource> Deserialize(const ptr<InputStream>& input);

    const ptr<File>& GetCode() const { return code; }
    const ptr<GlShaderBindings>& GetBindings() const { return bindings; }

private:
    ptr<File> code;
    ptr<GlShaderBindings> bindings;
};
} // namespace Corvane::Graphics
