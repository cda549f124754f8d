/*
 * Checks the way from HLSL source to a compiled shader file and back. The compiler hands text,
 * entry point, profile and flags to D3DCompile, serves includes from a file system, and stores the
 * bytecode with the uniform and sampler masks in a small binary format. D3DCompile is a fake that
 * records its arguments and returns bytecode derived from them, so the tests can compare both
 * ends. Small helpers build a source, write the format and read it again.
 */
#include "engine/base/FileInputStream.h"
#include "engine/base/MemoryFile.h"
#include "engine/base/MemoryStream.h"
#include "engine/graphics/dx11/Dx11CompiledShader.h"
#include "engine/graphics/dx11/Dx11ShaderCompiler.h"
#include "engine/graphics/dx11/Hlsl11Source.h"
#include "engine/graphics/gl/GlslSource.h"
#include "tests/engine/graphics/dx11/Dx11Fixture.h"

#include <Win32ShimModules.h>

#include <map>

namespace Corvane::Graphics
{
namespace
{
using CompilerTest = Dx11Fixture;

// Serves include files from memory. An unknown name gives null, not an exception, and the missing
// include then surfaces as a compile error.
class MapFileSystem : public FileSystem
{
public:
    ptr<File> TryLoadFile(const std::string& name) override
    {
        auto found = files.find(name);
        return found != files.end() ? ptr<File>(StringToFile(found->second)) : nullptr;
    }

    std::map<std::string, std::string> files;
};

// The bytes are copied out because the file that holds them is released when this function
// returns.
std::vector<uint8_t> Serialized(const std::string& code, int32_t uniformMask, int32_t samplerMask)
{
    ptr<MemoryStream> stream(new MemoryStream());
    ptr<Dx11CompiledShader>(new Dx11CompiledShader(StringToFile(code), uniformMask, samplerMask))->Serialize(stream);
    ptr<File> file = stream->ToFile();
    auto* bytes = static_cast<const uint8_t*>(file->GetData());
    return std::vector<uint8_t>(bytes, bytes + file->GetSize());
}

ptr<Dx11CompiledShader> Read(const ptr<File>& file)
{
    return Dx11CompiledShader::Deserialize(new FileInputStream(file));
}

// The masks 5 and 2 are different and not zero, so a swapped or lost mask shows when the compiled
// shader is read back.
ptr<Hlsl11Source> Source(const std::string& text)
{
    return new Hlsl11Source(StringToFile(text), "PS", "ps_4_0", 5, 2);
}

TEST(Dx11CompiledShader, FileFormat)
{
    // The layout is the code's length, the code, the uniform mask and the sampler mask. Small
    // numbers take one byte; the length 200 takes two, 0x80 and 0xC8, which makes 2 + 200 + 1 + 1
    // = 204 bytes.
    EXPECT_EQ(Serialized("abc", 3, 1), (std::vector<uint8_t>{0x03, 'a', 'b', 'c', 0x03, 0x01}));
    std::vector<uint8_t> large = Serialized(std::string(200, 'x'), 0, 0);
    ASSERT_EQ(large.size(), 204u);
    EXPECT_EQ(large[0], 0x80);
    EXPECT_EQ(large[1], 0xC8);
    ptr<Dx11CompiledShader> back = Read(StringToFile(std::string(large.begin(), large.end())));
    EXPECT_EQ(back->GetCode()->GetSize(), 200u);
    // The literal is split because a hex escape takes in as many hex digits as follow, and a, b
    // and c are hex digits. The length claims 5 bytes where 3 are left, so reading fails.
    EXPECT_EQ(ErrorOf([] { Read(StringToFile("\x05" "abc")); }), "Can't read data");
}

TEST_F(CompilerTest, CompilesWithTheDefaultFlagsIntoACompiledShaderFile)
{
    ptr<Dx11ShaderCompiler> compiler(new Dx11ShaderCompiler(nullptr));
    ptr<File> file = compiler->Compile(*Source("float4 PS() : SV_Target0 { return 0; }"));
    const D3D11Fake::CompileArguments& arguments = D3D11Fake::LastCompile();
    EXPECT_EQ(arguments.flags, 0x8810u);
    EXPECT_EQ(arguments.secondFlags, 0u);
    EXPECT_EQ(arguments.entry, "PS");
    EXPECT_EQ(arguments.profile, "ps_4_0");
    EXPECT_FALSE(arguments.withInclude);
    // 38 is the length of the source text without a terminating zero. The cut at 47 characters
    // ends just inside the entry point, which is checked on its own above.
    EXPECT_EQ(LastDetail("D3DCompile").substr(0, 47), "Size=38 Name=none Defines=none Include=none Ent");
    ptr<Dx11CompiledShader> compiled = Read(file);
    // The fake's bytecode depends on source, entry point, profile and flags, so equality shows
    // that they were all passed on and that the code survived the file format.
    EXPECT_EQ(FileToString(compiled->GetCode()),
              D3D11Fake::FakeBytecode(arguments.source, "PS", "ps_4_0", 0x8810));
    EXPECT_EQ(compiled->GetUniformBufferMask(), 5);
    EXPECT_EQ(compiled->GetSamplerMask(), 2);

    compiler->Debug = true;
    compiler->Optimize = false;
    compiler->ColumnMajorMatrices = false;
    // 0x800 is the one bit shared with the default 0x8810. The three switches account for the
    // rest: Debug adds 1, and the other two replace 0x10 and 0x8000 with 8 and 0x4004.
    EXPECT_EQ(compiler->GetFlags(), 0x800u | 1u | 8u | 0x4004u);
}

// The stand-in's bytecode carries the entry point's signature, read from the text with its included files, so
// the device can check input layouts and the stages' linkage; text without the entry point does not compile.
TEST_F(CompilerTest, TheBytecodeCarriesTheEntryPointsSignature)
{
    ptr<MapFileSystem> files(new MapFileSystem());
    files->files["structs.hlsl"] = "struct V\n{\n\tfloat4 v0 : AAAAAAAA;\n\tfloat2 v3 : DAAAAAAA;\n};\n";
    ptr<Dx11ShaderCompiler> compiler(new Dx11ShaderCompiler(files));
    // Compiles, unpacks the compiled shader file and returns the bytecode as text.
    auto bytecode = [&](const std::string& text)
    { return FileToString(Read(compiler->Compile(*Source(text)))->GetCode()); };
    std::string pixel = bytecode("#include \"structs.hlsl\"\nstruct R { float4 r0 : SV_Target0; };\n"
                                 "R PS(V v, uint sI : SV_InstanceID)\n{\n\tR r;\n\treturn r;\n}\n");
    EXPECT_EQ(pixel.substr(pixel.find('\n')), "\nI float4 AAAAAAAA\nI float2 DAAAAAAA\nI uint SV_InstanceID\n"
                                              "O float4 SV_Target0");
    std::string plain = bytecode("float4 PS(float2 uv : TEXCOORD3) : SV_Target { return 0; }");
    EXPECT_EQ(plain.substr(plain.find('\n')), "\nI float2 TEXCOORD3\nO float4 SV_Target");

    const std::string Failed = "Can't compile shader BECAUSE Compile error(s): ";
    // 42 characters cover the message, its line break and "fl", the start of the source that is
    // appended after it.
    EXPECT_EQ(ErrorOf([&] { bytecode("float4 VS() : SV_Position { return 0; }"); }).substr(0, Failed.size() + 42),
              Failed + "error X3501: entry point 'PS' not found\nfl");
    EXPECT_NE(ErrorOf([&] { bytecode("float4 PS(float2 uv) : SV_Target { return 0; }"); })
                  .find("error X4502: a value of type 'float2' has no semantic"),
              std::string::npos);
    EXPECT_NE(ErrorOf([&] { bytecode("struct V { float4 v0; };\nfloat4 PS(V v) : SV_Target { return 0; }"); })
                  .find("error X4502: a member of 'V' has no semantic"),
              std::string::npos);
}

TEST_F(CompilerTest, ErrorsCarryTheCompilerTextAndTheSource)
{
    ptr<Dx11ShaderCompiler> compiler(new Dx11ShaderCompiler(nullptr));
    EXPECT_EQ(ErrorOf([&] { compiler->Compile(*Source("#error\nbody")); }),
              "Can't compile shader BECAUSE Compile error(s): error X1000: #error directive\n#error\nbody");
    ptr<GlslSource> glsl(new GlslSource(StringToFile("void main() {}"), nullptr));
    // The source is refused for its type, so the message has no "Compile error(s)" part.
    EXPECT_EQ(ErrorOf([&] { compiler->Compile(*glsl); }), "Can't compile shader BECAUSE Shader source is not HLSL");
}

TEST_F(CompilerTest, OnlyLocalIncludesAreServed)
{
    ptr<MapFileSystem> files(new MapFileSystem());
    // This include names another one, so the first compile below passes through the include
    // handler twice.
    files->files["common.hlsl"] = "#include \"inner.hlsl\"\n";
    files->files["inner.hlsl"] = "float4 PS() : SV_Target0 { return 0; }";
    ptr<Dx11ShaderCompiler> compiler(new Dx11ShaderCompiler(files));
    EXPECT_TRUE(compiler->Compile(*Source("#include \"common.hlsl\"\nbody")));
    EXPECT_TRUE(D3D11Fake::LastCompile().withInclude);
    // The file exists in the map, but the angle brackets make it a system include, and those are
    // refused without regard to what the file system holds.
    EXPECT_EQ(ErrorOf([&] { compiler->Compile(*Source("#include <common.hlsl>\n")); }),
              "Can't compile shader BECAUSE Compile error(s): error X1507: failed to open source file: "
              "'common.hlsl'\n#include <common.hlsl>\n");
    EXPECT_NE(ErrorOf([&] { compiler->Compile(*Source("#include \"missing.hlsl\"\n")); }).find("'missing.hlsl'"),
              std::string::npos);

    Dx11ShaderCompiler::IncludeProcessor processor(files);
    LPCVOID data = nullptr;
    UINT bytes = 0;
    // Calls the handler directly with a name that does exist: the include type alone decides
    // between E_FAIL here and S_OK below.
    EXPECT_EQ(processor.Open(D3D_INCLUDE_SYSTEM, "inner.hlsl", nullptr, &data, &bytes), E_FAIL);
    ASSERT_EQ(processor.Open(D3D_INCLUDE_LOCAL, "inner.hlsl", nullptr, &data, &bytes), S_OK);
    EXPECT_EQ(std::string(static_cast<const char*>(data), bytes), "float4 PS() : SV_Target0 { return 0; }");
    // Close gives up the data handed out by Open, so the pointer must not be used afterwards. A
    // second Close no longer knows it and fails.
    EXPECT_EQ(processor.Close(data), S_OK);
    EXPECT_EQ(processor.Close(data), E_FAIL);
}

TEST_F(CompilerTest, AMissingCompilerFunctionReachesTheCaller)
{
    Open();
    // Registers the DLL with no functions in it, so loading works and looking up D3DCompile is
    // what fails.
    Win32Shim::RegisterModule(u"d3dcompiler_47.dll", {});
    std::string error = ErrorOf([&] { device->CreateShaderCompiler(); });
    // Puts the full fake back before the checks. The success on the last line shows that the
    // failed lookup was not remembered.
    D3D11Fake::Install();
    EXPECT_EQ(error, "Can't initialize DLL function D3DCompile from d3dcompiler_47.dll BECAUSE Function was not found");
    EXPECT_TRUE(device->CreateShaderCompiler());
}
} // namespace
} // namespace Corvane::Graphics
