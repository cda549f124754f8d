/*
 * Turns an HLSL source into a serialized compiled shader held in memory. Compile passes the text,
 * entry point, profile and option flags to D3DCompile, which calls back into an IncludeProcessor
 * for each include it meets. The resulting bytecode is joined with the source's two masks and
 * written through a memory stream into one file. The option fields are read at each Compile, so
 * set them before calling it.
 */
#include "engine/graphics/dx11/Dx11ShaderCompiler.h"

#include "engine/base/MemoryStream.h"
#include "engine/base/StringConversions.h"
#include "engine/graphics/dx11/D3DBlobFile.h"
#include "engine/graphics/dx11/DllFunction.h"
#include "engine/graphics/dx11/Dx11CompiledShader.h"
#include "engine/graphics/dx11/Dx11Errors.h"
#include "engine/graphics/dx11/Hlsl11Source.h"

#include <algorithm>

namespace Corvane::Graphics
{
HRESULT Dx11ShaderCompiler::IncludeProcessor::Open(D3D_INCLUDE_TYPE type, LPCSTR fileName, LPCVOID, LPCVOID* data,
                                                   UINT* bytes)
{
    // Only the quoted form of include is served; the angle-bracket form fails, and with it the
    // compilation.
    if (type != D3D_INCLUDE_LOCAL || fileName == nullptr)
        return E_FAIL;
    ptr<File> file = fileSystem->TryLoadFile(fileName);
    if (!file)
        return E_FAIL;
    // D3DCompile reads the returned bytes until it calls Close, so the file is held here to keep
    // its data alive.
    openFiles.push_back(file);
    *data = file->GetData();
    *bytes = file->GetSize();
    return S_OK;
}

HRESULT Dx11ShaderCompiler::IncludeProcessor::Close(LPCVOID data)
{
    // Close receives only the data pointer, so the file is found by comparing addresses. One entry
    // is removed per call, matching the one that Open added.
    auto found = std::find_if(openFiles.begin(), openFiles.end(),
                              [data](const ptr<File>& file) { return file->GetData() == data; });
    if (found == openFiles.end())
        return E_FAIL;
    openFiles.erase(found);
    return S_OK;
}

Dx11ShaderCompiler::Dx11ShaderCompiler(const ptr<FileSystem>& includeFileSystem)
    : includeFileSystem(includeFileSystem),
      compile(GetDllFunction<pD3DCompile>("d3dcompiler_47.dll", "D3DCompile"))
{
}

UINT Dx11ShaderCompiler::GetFlags() const
{
    UINT flags = D3DCOMPILE_ENABLE_STRICTNESS;
    if (Debug)
        flags |= D3DCOMPILE_DEBUG;
    flags |= ColumnMajorMatrices ? D3DCOMPILE_PACK_MATRIX_COLUMN_MAJOR : D3DCOMPILE_PACK_MATRIX_ROW_MAJOR;
    // Exactly one choice from each pair is set. With Debug on, Optimize off and column-major
    // matrices the result is 0x4815.
    flags |= Optimize ? D3DCOMPILE_OPTIMIZATION_LEVEL3 : (D3DCOMPILE_SKIP_OPTIMIZATION | D3DCOMPILE_OPTIMIZATION_LEVEL0);
    return flags;
}

ptr<File> Dx11ShaderCompiler::Compile(const ShaderSource& source)
{
    return WrapFailures("Can't compile shader", [&]() -> ptr<File> {
        auto* hlsl = dynamic_cast<const Hlsl11Source*>(&source);
        if (hlsl == nullptr)
            throw new Exception("Shader source is not HLSL");
        std::unique_ptr<IncludeProcessor> includes;
        if (includeFileSystem)
            includes = std::make_unique<IncludeProcessor>(includeFileSystem);
        const ptr<File>& text = hlsl->GetText();
        ComPointer<ID3DBlob> code;
        ComPointer<ID3DBlob> errors;
        HRESULT result = compile(text->GetData(), text->GetSize(), nullptr, nullptr, includes.get(),
                                 hlsl->GetEntry().c_str(), hlsl->GetProfile().c_str(), GetFlags(), 0, code.Receive(),
                                 errors.Receive());
        if (FAILED(result))
        {
            std::string errorText;
            // The error blob may be absent even on failure, in which case the text stays empty.
            // After a successful compile the blob is not read, so warnings are dropped.
            if (errors)
                errorText.assign(static_cast<const char*>(errors->GetBufferPointer()), errors->GetBufferSize());
            throw new Exception("Compile error(s): " + errorText + "\n" + FileToString(text));
        }
        // The masks come from the source description, not from the bytecode, so they must be right
        // there.
        ptr<Dx11CompiledShader> compiled(
            new Dx11CompiledShader(new D3DBlobFile(code), hlsl->GetUniformBufferMask(), hlsl->GetSamplerMask()));
        ptr<MemoryStream> stream(new MemoryStream());
        compiled->Serialize(stream);
        return stream->ToFile();
    });
}
} // namespace Corvane::Graphics
