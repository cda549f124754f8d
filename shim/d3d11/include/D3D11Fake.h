#pragma once

// The recording stand-in for "dxgi.dll", "d3d11.dll" and "d3dcompiler_47.dll" that tests register.
// It logs every call with its descriptor, counts references of every object it made, lets a test make
// one call of a method fail, and keeps the rules the engine relies on: views hold their resource and the
// immediate context holds its bound targets, so ResizeBuffers fails while the old back buffer is held;
// block-compressed textures need mip-0 sizes in multiples of 4. Its compiler reads the signature of the
// entry point from the HLSL text and writes it into the bytecode, so the device can check input layouts and
// the stages' linkage against it.

#include <d3d11.h>
#include <d3dcompiler.h>
#include <dxgi.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace D3D11Fake
{
struct Output
{
    std::u16string deviceName;
    // The HMONITOR the output reports.
    uintptr_t monitor = 0;
    std::vector<DXGI_MODE_DESC> modes;
};

struct Adapter
{
    std::u16string description;
    LUID luid{};
    std::vector<Output> outputs;
};

struct Call
{
    // "Interface::Method".
    std::string method;
    // The arguments and descriptor, "Name=value" separated by spaces; objects as "#id".
    std::string detail;
};

// What the last D3DCompile received.
struct CompileArguments
{
    std::string source;
    std::string entry;
    std::string profile;
    UINT flags = 0;
    UINT secondFlags = 0;
    bool withInclude = false;
};

// Registers the three DLLs with their entry points (again, should a test have replaced them) and calls Reset.
void Install();
// Forgets the log and the injected failures and sets one adapter with one output of two modes.
// Objects still alive stay alive.
void Reset();
// The adapters the next factory lists; edit before CreateDXGIFactory.
std::vector<Adapter>& Adapters();

const std::vector<Call>& Calls();
void ClearCalls();
// The calls of one method, in order.
std::vector<Call> CallsOf(std::string_view method);
size_t CountOf(std::string_view method);
// The method names of the log, in order.
std::vector<std::string> MethodNames();

// Call number nth (1 = the next) of the method answers result instead of doing its work.
void FailCall(const std::string& method, HRESULT result, int nth = 1);

// Objects made by the fake and not yet released to zero.
int LiveObjects();
// The reference count of a fake object (AddRef then Release).
ULONG RefCount(IUnknown* object);
// The "#id" the log uses for an object, "-" for none.
std::string NameOf(const void* object);

// What a live object of the log is ("Texture2D 64x32 Format=28", "ShaderResourceView of #7", "Buffer 48"),
// "gone" once released.
std::string Describe(const std::string& name);
// The bytes of a live buffer of the log, as the last unmap left them.
std::vector<uint8_t> BufferBytes(const std::string& name);

// For every draw call since the log was last cleared: the bytes of the constant buffers bound to the
// vertex stage, slots 0 to 7 (empty for none).
using ConstantBufferBytes = std::array<std::vector<uint8_t>, 8>;
const std::vector<ConstantBufferBytes>& ConstantsAtDraws();

// What draws refused, which Direct3D reports only through its debug messages: a pixel shader whose inputs
// are not the first outputs of the vertex shader. Cleared by Reset.
const std::vector<std::string>& Errors();

const CompileArguments& LastCompile();
// Bytecode the fake compiler makes for these arguments.
std::string FakeBytecode(std::string_view source, std::string_view entry, std::string_view profile, UINT flags);

// One member of an HLSL struct ("float4 v0 : AAAAAAAA"), or one parameter or result of an entry point.
struct HlslField
{
    std::string type;
    // Empty when the member has none.
    std::string semantic;
    bool operator==(const HlslField&) const = default;
};

// The members of "struct <name>" in HLSL text, in order; empty when there is no such struct.
std::vector<HlslField> HlslStructFields(std::string_view hlsl, std::string_view name);
} // namespace D3D11Fake
