/*
 * Declares what is needed to compile HLSL text at run time through a function pointer. Bytecode
 * and messages come back as counted blobs that the caller releases, and include files are asked
 * for through a callback.
 */
#pragma once

// The shader compiler's one entry point, its result blobs and the include callback.

#include <unknwn.h>

#define D3DCOMPILE_DEBUG 0x1u
#define D3DCOMPILE_PACK_MATRIX_ROW_MAJOR 0x8u
#define D3DCOMPILE_PACK_MATRIX_COLUMN_MAJOR 0x10u
#define D3DCOMPILE_ENABLE_STRICTNESS 0x800u
#define D3DCOMPILE_SKIP_OPTIMIZATION 0x4u
// The levels share two bits, and both together (0xC000) mean level 2 in Direct3D, so these must
// not be combined.
#define D3DCOMPILE_OPTIMIZATION_LEVEL0 0x4000u
#define D3DCOMPILE_OPTIMIZATION_LEVEL3 0x8000u

enum D3D_INCLUDE_TYPE : uint32_t
{
    D3D_INCLUDE_LOCAL = 0,
    D3D_INCLUDE_SYSTEM = 1,
};

// Macros are passed as an array that ends with an entry of two nulls.
struct D3D_SHADER_MACRO
{
    LPCSTR Name;
    LPCSTR Definition;
};

struct ID3DBlob : IUnknown
{
    virtual LPVOID GetBufferPointer() = 0;
    virtual SIZE_T GetBufferSize() = 0;
};

// Not counted: the caller owns it for one compilation.
struct ID3DInclude
{
    virtual HRESULT Open(D3D_INCLUDE_TYPE type, LPCSTR fileName, LPCVOID parentData, LPCVOID* data, UINT* bytes) = 0;
    virtual HRESULT Close(LPCVOID data) = 0;

protected:
    // Protected, so nobody can delete an include handler through this type.
    ~ID3DInclude() = default;
};

typedef HRESULT (*pD3DCompile)(LPCVOID source, SIZE_T size, LPCSTR sourceName, const D3D_SHADER_MACRO* defines,
                               ID3DInclude* include, LPCSTR entry, LPCSTR target, UINT flags1, UINT flags2,
                               ID3DBlob** code, ID3DBlob** errors);
