/*
 * Carries HLSL text with its entry point, profile and resource masks, and can write them to a
 * stream.
 */
#include "engine/graphics/dx11/Hlsl11Source.h"

#include "engine/base/Exception.h"
#include "engine/base/StreamWriter.h"
#include "engine/base/StringConversions.h"

#include <utility>

namespace Corvane::Graphics
{
Hlsl11Source::Hlsl11Source(const ptr<File>& text, std::string entry, std::string profile, int32_t uniformBufferMask,
                           int32_t samplerMask)
    : text(text), entry(std::move(entry)), profile(std::move(profile)), uniformBufferMask(uniformBufferMask),
      samplerMask(samplerMask)
{
}

ptr<Hlsl11Source> Hlsl11Source::FromSource(const ptr<ShaderSource>& source)
{
    // Narrows a general source to this type and throws on a mismatch, so callers get no null back.
    ptr<Hlsl11Source> hlsl = source.DynamicCast<Hlsl11Source>();
    if (!hlsl)
        throw new Exception("Shader source is not HLSL");
    return hlsl;
}

void Hlsl11Source::Serialize(const ptr<OutputStream>& output) const
{
    ptr<StreamWriter> writer(new StreamWriter(output));
    // The fields are written without names or tags, so a reader must take them in this same order.
    // Changing it breaks data already written.
    writer->WriteString(entry);
    writer->WriteString(profile);
    writer->WriteString(FileToString(text));
    writer->WriteShortly(uint32_t(uniformBufferMask));
    writer->WriteShortly(uint32_t(samplerMask));
}
} // namespace Corvane::Graphics
