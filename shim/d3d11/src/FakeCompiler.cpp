// The fake shader compiler. It compiles nothing: the bytecode is a marker and a hash of what it was
// given, followed by the entry point's signature. A line "#error" fails the compile, and so does an entry
// point that is not there; "#include" lines go through the include handler.

#include "FakeSignature.h"
#include "FakeState.h"

#include <cstring>
#include <iomanip>

namespace D3D11Fake
{
namespace
{
CompileArguments lastCompile;

class FakeBlob : public Counted<ID3DBlob>
{
public:
    explicit FakeBlob(std::string bytes) : bytes(std::move(bytes)) {}
    LPVOID GetBufferPointer() override { return bytes.data(); }
    SIZE_T GetBufferSize() override { return bytes.size(); }

private:
    std::string bytes;
};

uint64_t Hash(std::string_view text, uint64_t hash)
{
    for (unsigned char c : text)
        hash = (hash ^ c) * 0x100000001B3ull;
    return hash;
}

// The file named by an include line, with its kind; false for any other line.
bool ParseInclude(std::string_view line, D3D_INCLUDE_TYPE& type, std::string& name)
{
    constexpr std::string_view directive = "#include";
    if (line.substr(0, directive.size()) != directive)
        return false;
    std::string_view rest = line.substr(directive.size());
    size_t open = rest.find_first_of("\"<");
    if (open == std::string_view::npos)
        return false;
    char close = rest[open] == '"' ? '"' : '>';
    size_t end = rest.find(close, open + 1);
    if (end == std::string_view::npos)
        return false;
    type = close == '"' ? D3D_INCLUDE_LOCAL : D3D_INCLUDE_SYSTEM;
    name = std::string(rest.substr(open + 1, end - open - 1));
    return true;
}

// Serves the include lines through the handler and appends the text with the included files in their place
// to expanded; the error text when one fails, else empty.
std::string ProcessIncludes(std::string_view source, ID3DInclude* include, std::string& expanded)
{
    size_t start = 0;
    while (start < source.size())
    {
        size_t end = source.find('\n', start);
        std::string_view line = source.substr(start, end == std::string_view::npos ? end : end - start);
        start = end == std::string_view::npos ? source.size() : end + 1;
        D3D_INCLUDE_TYPE type;
        std::string name;
        if (line == "#error")
            return "error X1000: #error directive";
        if (!ParseInclude(line, type, name))
        {
            expanded.append(line).append("\n");
            continue;
        }
        LPCVOID data = nullptr;
        UINT bytes = 0;
        if (include == nullptr || FAILED(include->Open(type, name.c_str(), nullptr, &data, &bytes)))
            return "error X1507: failed to open source file: '" + name + "'";
        std::string nested =
            ProcessIncludes(std::string_view(static_cast<const char*>(data), bytes), include, expanded);
        include->Close(data);
        if (!nested.empty())
            return nested;
    }
    return std::string();
}

std::string BytecodeHeader(std::string_view source, std::string_view entry, std::string_view profile, UINT flags)
{
    uint64_t hash = Hash(source, 0xCBF29CE484222325ull);
    hash = Hash(entry, hash);
    hash = Hash(profile, hash);
    hash = Hash(std::to_string(flags), hash);
    std::ostringstream text;
    text << "FAKEDXBC " << profile << " " << entry << " " << std::hex << std::setw(16) << std::setfill('0') << hash;
    return text.str();
}
} // namespace

std::string FakeBytecode(std::string_view source, std::string_view entry, std::string_view profile, UINT flags)
{
    ShaderSignature signature;
    ParseEntrySignature(source, entry, signature);
    return BytecodeHeader(source, entry, profile, flags) + SignatureText(signature);
}

HRESULT CompileEntry(LPCVOID source, SIZE_T size, LPCSTR sourceName, const D3D_SHADER_MACRO* defines,
                     ID3DInclude* include, LPCSTR entry, LPCSTR target, UINT flags1, UINT flags2, ID3DBlob** code,
                     ID3DBlob** errors)
{
    std::string text(static_cast<const char*>(source), size);
    lastCompile = {text, entry ? entry : "", target ? target : "", flags1, flags2, include != nullptr};
    std::ostringstream detail;
    detail << "Size=" << size << " Name=" << (sourceName ? sourceName : "none") << " Defines=" << (defines ? "yes" : "none")
           << " Include=" << (include ? "yes" : "none") << " Entry=" << lastCompile.entry
           << " Profile=" << lastCompile.profile << " Flags=0x" << std::hex << flags1 << " Flags2=0x" << flags2;
    HRESULT result = Record("D3DCompile", detail.str());
    *code = nullptr;
    if (errors != nullptr)
        *errors = nullptr;
    if (FAILED(result))
        return result;
    std::string expanded;
    ShaderSignature signature;
    std::string failure = ProcessIncludes(text, include, expanded);
    if (failure.empty())
        failure = ParseEntrySignature(expanded, lastCompile.entry, signature);
    if (!failure.empty())
    {
        if (errors != nullptr)
            *errors = new FakeBlob(failure);
        return E_FAIL;
    }
    *code =
        new FakeBlob(BytecodeHeader(text, lastCompile.entry, lastCompile.profile, flags1) + SignatureText(signature));
    return S_OK;
}

const CompileArguments& LastCompile()
{
    return lastCompile;
}
} // namespace D3D11Fake
