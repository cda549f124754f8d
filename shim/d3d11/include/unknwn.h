#pragma once

// COM basics of the Direct3D layer: results, interface ids and IUnknown.

#include <windows.h>

#include <cstdint>

typedef int32_t HRESULT;
typedef uint8_t UINT8;

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_FAIL ((HRESULT)0x80004005)
#define E_NOINTERFACE ((HRESULT)0x80004002)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define E_OUTOFMEMORY ((HRESULT)0x8007000E)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

struct GUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];

    bool operator==(const GUID&) const = default;
};
typedef GUID IID;
typedef const IID& REFIID;

// Layer values: no real DLL reads them, so they only have to differ from each other.
inline constexpr IID IID_IUnknown = {0x56524D01, 0x0000, 0x0000, {0, 0, 0, 0, 0, 0, 0, 0}};

struct IUnknown
{
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    ~IUnknown() = default;
};
