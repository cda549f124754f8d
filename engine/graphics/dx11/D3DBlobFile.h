#pragma once

#include "engine/base/File.h"
#include "engine/graphics/dx11/ComPointer.h"

#include <d3dcompiler.h>

namespace Corvane::Graphics
{
// A compiler result blob as an engine file; the blob goes with the file.
class D3DBlobFile : public File
{
public:
    explicit D3DBlobFile(const ComPointer<ID3DBlob>& blob) : blob(blob) {}

    const void* GetData() const override { return blob->GetBufferPointer(); }
    uint32_t GetSize() const override { return uint32_t(blob->GetBufferSize()); }

private:
    ComPointer<ID3DBlob> blob;
};
} // namespace Corvane::Graphics
