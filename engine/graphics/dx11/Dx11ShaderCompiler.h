#pragma once

#include "engine/base/FileSystem.h"
#include "engine/graphics/ShaderCompiler.h"

#include <d3dcompiler.h>

#include <vector>

namespace Corvane::Graphics
{
// Compiles HLSL sources with D3DCompile from "d3dcompiler_47.dll" into compiled-shader files.
class Dx11ShaderCompiler : public ShaderCompiler
{
public:
    // Serves local includes from the file system while compiling; none refuses every include.
    class IncludeProcessor : public ID3DInclude
    {
    public:
        explicit IncludeProcessor(const ptr<FileSystem>& fileSystem) : fileSystem(fileSystem) {}
        virtual ~IncludeProcessor() = default;

        HRESULT Open(D3D_INCLUDE_TYPE type, LPCSTR fileName, LPCVOID parentData, LPCVOID* data, UINT* bytes) override;
        HRESULT Close(LPCVOID data) override;

    private:
        ptr<FileSystem> fileSystem;
        std::vector<ptr<File>> openFiles;
    };

    // Looks up D3DCompile: "Can't initialize DLL function D3DCompile from d3dcompiler_47.dll".
    explicit Dx11ShaderCompiler(const ptr<FileSystem>& includeFileSystem);

    // "Shader source is not HLSL", "Compile error(s): ...", each wrapped as "Can't compile shader".
    ptr<File> Compile(const ShaderSource& source) override;
    // The flags the options give: 0x8810 with the defaults.
    UINT GetFlags() const;

    bool Debug = false;
    bool Optimize = true;
    bool ColumnMajorMatrices = true;

private:
    ptr<FileSystem> includeFileSystem;
    pD3DCompile compile;
};
} // namespace Corvane::Graphics
