#pragma once

// The fake's shared bookkeeping: call log, injected failures, object ids and counted objects.

#include "D3D11Fake.h"

#include <map>
#include <sstream>

namespace D3D11Fake
{
// Logs the call and answers an injected failure, or S_OK.
HRESULT Record(const std::string& method, const std::string& detail);
void RecordVoid(const std::string& method, const std::string& detail);
void RecordDrawConstants(ConstantBufferBytes constants);
// What a call that returns nothing refused.
void RecordError(std::string message);
int NextId();
void ObjectMade();
void ObjectGone();
IUnknown*& ObjectWithId(int id);

// What D3D11Fake::Describe answers for an object.
class Described
{
public:
    virtual ~Described() = default;
    virtual std::string Describe() const { return "object"; }
};

// A counted fake object implementing Interface (its first base, so both share one address); deleted at
// its last Release.
template <typename Interface>
class Counted : public Interface, public Described
{
public:
    Counted() : id(NextId())
    {
        ObjectMade();
        ObjectWithId(id) = this;
    }
    virtual ~Counted()
    {
        ObjectWithId(id) = nullptr;
        ObjectGone();
    }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || Answers(iid))
        {
            AddRef();
            *object = static_cast<Interface*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++references; }
    ULONG Release() override
    {
        ULONG left = --references;
        if (left == 0)
            delete this;
        return left;
    }
    int GetId() const { return id; }

protected:
    virtual bool Answers(REFIID) const { return false; }

private:
    ULONG references = 1;
    int id;
};

// Holds one reference to a fake object, or none.
template <typename Interface>
class Held
{
public:
    Held() = default;
    explicit Held(Interface* object) : object(object)
    {
        if (object)
            object->AddRef();
    }
    Held(const Held& other) : Held(other.object) {}
    Held& operator=(const Held& other)
    {
        Held copy(other);
        std::swap(object, copy.object);
        return *this;
    }
    ~Held()
    {
        if (object)
            object->Release();
    }
    Interface* get() const { return object; }

private:
    Interface* object = nullptr;
};

// The live object of a "#id", or null.
IUnknown* ObjectNamed(const std::string& name);

// "#id" of a fake object, "-" for none.
std::string Name(const void* object);

template <typename Value>
std::string List(const Value* values, UINT count)
{
    std::ostringstream text;
    text << "[";
    for (UINT i = 0; i < count; ++i)
        text << (i ? "," : "") << values[i];
    text << "]";
    return text.str();
}

template <typename Object>
std::string Names(Object* const* objects, UINT count)
{
    std::ostringstream text;
    text << "[";
    for (UINT i = 0; i < count; ++i)
        text << (i ? "," : "") << (objects ? Name(objects[i]) : "-");
    text << "]";
    return text.str();
}

// The fake Direct3D objects the other parts of the fake look into.
ID3D11Device* NewDevice();
ID3D11DeviceContext* NewContext();
HRESULT CompileEntry(LPCVOID source, SIZE_T size, LPCSTR sourceName, const D3D_SHADER_MACRO* defines,
                     ID3DInclude* include, LPCSTR entry, LPCSTR target, UINT flags1, UINT flags2, ID3DBlob** code,
                     ID3DBlob** errors);
HRESULT CreateFactoryEntry(REFIID iid, void** factory);
HRESULT CreateDeviceEntry(IDXGIAdapter* adapter, D3D_DRIVER_TYPE driverType, HMODULE software, UINT flags,
                          const D3D_FEATURE_LEVEL* levels, UINT levelCount, UINT sdkVersion, ID3D11Device** device,
                          D3D_FEATURE_LEVEL* level, ID3D11DeviceContext** context);
// A 2D texture of the size, as a swap chain's back buffer.
ID3D11Texture2D* MakeBackBuffer(UINT width, UINT height, DXGI_FORMAT format);
} // namespace D3D11Fake
