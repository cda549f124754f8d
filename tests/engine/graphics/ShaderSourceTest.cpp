/*
 * Checks the byte form of HLSL and GLSL shader sources and the casts that tell the two kinds
 * apart. The helpers turn a source into a plain byte vector and build a GLSL source with an entry
 * in each binding list. The tests compare pinned bytes, read a serialized source back list by
 * list, and cut one short to see the read fail.
 */
#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryStream.h"
#include "engine/base/StringConversions.h"
#include "engine/graphics/dx11/Hlsl11Source.h"
#include "engine/graphics/gl/GlslSource.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace Corvane;
using namespace Corvane::Graphics;
using Corvane::Testing::ErrorOf;

// The bytes are copied into the vector while the file still owns them, so the result stays valid
// after the stream and file are gone.
std::vector<uint8_t> Serialized(const ShaderSource& source)
{
    ptr<MemoryStream> memory(new MemoryStream());
    source.Serialize(memory);
    ptr<File> file = memory->ToFile();
    const auto* data = static_cast<const uint8_t*>(file->GetData());
    return std::vector<uint8_t>(data, data + file->GetSize());
}

ptr<GlslSource> SampleGlsl()
{
    ptr<GlShaderBindings> bindings(new GlShaderBindings());
    bindings->uniforms = {{DataType::Float, 1, 1, 16, "up1_16"}, {DataType::Float4, 2, 0, 0, "up0_0"}};
    bindings->uniformBlocks = {{"UBp0", 0}};
    bindings->samplers = {{"sp3", 3}, {"sp0", 0}};
    bindings->attributes = {{"a1", 1}};
    bindings->targets = {{"r0", 0}, {"r1", 1}};
    return new GlslSource(StringToFile("void main() {}"), bindings);
}

TEST(Hlsl11Source, SerializesEntryProfileTextAndMasks)
{
    ptr<Hlsl11Source> source(new Hlsl11Source(StringToFile("x"), "PS", "ps_4_0", 3, 200));
    // Text goes out as its length and then its characters. The number 3 takes one byte, while 200
    // does not fit in seven bits and takes two, 0x80 and 0xC8.
    EXPECT_EQ(Serialized(*source),
              (std::vector<uint8_t>{2, 'P', 'S', 6, 'p', 's', '_', '4', '_', '0', 1, 'x', 3, 0x80, 0xC8}));
}

TEST(Hlsl11Source, TypeChecksAreTheCompilersMessages)
{
    ptr<ShaderSource> hlsl(new Hlsl11Source(StringToFile(""), "VS", "vs_4_0", 0, 0));
    ptr<ShaderSource> glsl = SampleGlsl();
    EXPECT_EQ(Hlsl11Source::FromSource(hlsl), hlsl);
    EXPECT_EQ(GlslSource::FromSource(glsl), glsl);
    EXPECT_EQ(ErrorOf([&] { Hlsl11Source::FromSource(glsl); }), "Shader source is not HLSL");
    EXPECT_EQ(ErrorOf([&] { GlslSource::FromSource(hlsl); }), "Shader source is not GLSL");
}

TEST(GlslSource, PinnedBytesReadBackToTheSameLists)
{
    ptr<GlShaderBindings> bindings(new GlShaderBindings());
    bindings->uniforms = {{DataType::Float2, 1, 1, 200, "u"}};
    bindings->samplers = {{"s", 2}};
    ptr<GlslSource> small(new GlslSource(StringToFile("ab"), bindings));
    std::vector<uint8_t> bytes = Serialized(*small);
    // After the code come the five lists, each led by its count: one uniform with 200 as 0x80
    // 0xC8, no uniform blocks, one sampler, no attributes and no targets.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{2, 'a', 'b', 1, 1, 1, 1, 0x80, 0xC8, 1, 'u', 0, 1, 1, 's', 2, 0, 0}));

    ptr<GlslSource> source = SampleGlsl();
    ptr<MemoryStream> memory(new MemoryStream());
    source->Serialize(memory);
    ptr<GlslSource> back = GlslSource::Deserialize(new FileInputStream(memory->ToFile()));
    EXPECT_EQ(FileToString(back->GetCode()), "void main() {}");
    const GlShaderBindings& expected = *source->GetBindings();
    const GlShaderBindings& actual = *back->GetBindings();
    EXPECT_EQ(actual.uniforms, expected.uniforms);
    EXPECT_EQ(actual.uniformBlocks, expected.uniformBlocks);
    EXPECT_EQ(actual.samplers, expected.samplers);
    EXPECT_EQ(actual.attributes, expected.attributes);
    EXPECT_EQ(actual.targets, expected.targets);
}

TEST(GlslSource, ATruncatedSourceFailsToRead)
{
    ptr<MemoryStream> memory(new MemoryStream());
    SampleGlsl()->Serialize(memory);
    std::string bytes = FileToString(memory->ToFile());
    // Length 0 lacks even the code's length, 5 stops after four characters of the text, and the
    // last drops just the final byte of the target list.
    for (size_t length : {size_t(0), size_t(5), bytes.size() - 1})
    {
        ptr<File> cut = StringToFile(bytes.substr(0, length));
        EXPECT_EQ(ErrorOf([&] { GlslSource::Deserialize(new FileInputStream(cut)); }), "Can't read data") << length;
    }
}
} // namespace
