/*
 * Saves a GLSL shader source to a stream and restores it. Code goes first and bindings second,
 * through one writer, and Deserialize reads them in that same order, so a change to either side
 * needs its match in the other.
 */
#include "engine/graphics/gl/GlslSource.h"

#include "engine/base/Exception.h"
#include "engine/base/StreamReader.h"
#include "engine/base/StreamWriter.h"
#include "engine/base/StringConversions.h"

namespace Corvane::Graphics
{
ptr<GlslSource> GlslSource::FromSource(const ptr<ShaderSource>& source)
{
    // The cast comes back empty for another kind of source, which becomes the exception.
    ptr<GlslSource> glsl = source.DynamicCast<GlslSource>();
    if (!glsl)
        throw new Exception("Shader source is not GLSL");
    return glsl;
}

void GlslSource::Serialize(const ptr<OutputStream>& output) const
{
    ptr<StreamWriter> writer(new StreamWriter(output));
    writer->WriteString(FileToString(code));
    bindings->Serialize(*writer);
}

ptr<GlslSource> GlslSource::Deserialize(const ptr<InputStream>& input)
{
    ptr<StreamReader> reader(new StreamReader(input));
    ptr<File> code = StringToFile(reader->ReadString());
    ptr<GlShaderBindings> bindings = GlShaderBindings::Deserialize(*reader);
    return new GlslSource(code, bindings);
}
} // namespace Corvane::Graphics
