/*
 * Turns a shader's name bindings into a byte stream and back. Serialize writes the uniforms and
 * then four name-and-slot lists, each led by its element count, and Deserialize reads them in the
 * same order into a new object. The stream carries no tags or version, so position alone says what
 * a value means, and a change on one side needs the same change on the other.
 */
#include "engine/graphics/gl/GlShaderBindings.h"

#include "engine/base/StreamReader.h"
#include "engine/base/StreamWriter.h"

namespace Corvane::Graphics
{
namespace
{
// Slots are signed but written as unsigned: -1 is passed as 4294967295, and the int32_t cast in
// ReadBindings makes it -1 again.
void WriteBindings(StreamWriter& writer, const std::vector<GlShaderBindings::Binding>& bindings)
{
    writer.WriteShortly(uint32_t(bindings.size()));
    for (const GlShaderBindings::Binding& binding : bindings)
    {
        writer.WriteString(binding.name);
        writer.WriteShortly(uint32_t(binding.slot));
    }
}

// Appends without clearing, so the list must come in empty, as those of a new object do.
void ReadBindings(StreamReader& reader, std::vector<GlShaderBindings::Binding>& bindings)
{
    uint32_t count = reader.ReadShortly();
    for (uint32_t i = 0; i < count; ++i)
    {
        std::string name = reader.ReadString();
        bindings.push_back({std::move(name), int32_t(reader.ReadShortly())});
    }
}
} // namespace

void GlShaderBindings::Serialize(StreamWriter& writer) const
{
    writer.WriteShortly(uint32_t(uniforms.size()));
    for (const Uniform& uniform : uniforms)
    {
        writer.WriteShortly(uint32_t(uniform.dataType));
        writer.WriteShortly(uint32_t(uniform.count));
        writer.WriteShortly(uint32_t(uniform.slot));
        writer.WriteShortly(uint32_t(uniform.offset));
        writer.WriteString(uniform.name);
    }
    WriteBindings(writer, uniformBlocks);
    WriteBindings(writer, samplers);
    WriteBindings(writer, attributes);
    WriteBindings(writer, targets);
}

ptr<GlShaderBindings> GlShaderBindings::Deserialize(StreamReader& reader)
{
    ptr<GlShaderBindings> bindings(new GlShaderBindings());
    uint32_t count = reader.ReadShortly();
    for (uint32_t i = 0; i < count; ++i)
    {
        // The order differs from a Binding: here the four numbers come first and the name last.
        Uniform uniform;
        uniform.dataType = DataType(reader.ReadShortly());
        uniform.count = int32_t(reader.ReadShortly());
        uniform.slot = int32_t(reader.ReadShortly());
        uniform.offset = int32_t(reader.ReadShortly());
        uniform.name = reader.ReadString();
        bindings->uniforms.push_back(std::move(uniform));
    }
    ReadBindings(reader, bindings->uniformBlocks);
    ReadBindings(reader, bindings->samplers);
    ReadBindings(reader, bindings->attributes);
    ReadBindings(reader, bindings->targets);
    return bindings;
}
} // namespace Corvane::Graphics
