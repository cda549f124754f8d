/*
 * Defines the objects that stand behind resource, view, state and shader interfaces, each built on
 * Counted. They keep the description or signature they were made with, so that later calls can be
 * checked against it, and most give a text for themselves through Describe. A view holds its
 * resource, which therefore outlives it.
 */
#pragma once

// The fake's device objects: resources with their descriptors, views holding their resource, states.

#include "FakeSignature.h"
#include "FakeState.h"

#include <vector>

namespace D3D11Fake
{
class FakeBuffer : public Counted<ID3D11Buffer>
{
public:
    // The bytes start as zeros, ByteWidth of them.
    explicit FakeBuffer(const D3D11_BUFFER_DESC& desc) : desc(desc), bytes(desc.ByteWidth) {}
    std::string Describe() const override { return "Buffer " + std::to_string(desc.ByteWidth); }

    D3D11_BUFFER_DESC desc;
    std::vector<uint8_t> bytes;
};

// What the views made over a texture are checked against.
class TextureFacts
{
public:
    // Gives access to format and bind flags without knowing the texture's Desc type. It is a
    // second base beside the interface, so its address can differ from the interface pointer's and
    // a proper cast is needed between them.
    virtual ~TextureFacts() = default;
    virtual DXGI_FORMAT GetFormat() const = 0;
    virtual UINT GetBindFlags() const = 0;
};

template <typename Interface, typename Desc>
class FakeTexture : public Counted<Interface>, public TextureFacts
{
public:
    // The interface id is passed in because neither template argument supplies it as a value;
    // Answers compares against this copy.
    FakeTexture(const Desc& desc, const IID& iid) : desc(desc), iid(iid) {}

    Desc desc;

    DXGI_FORMAT GetFormat() const override { return desc.Format; }
    UINT GetBindFlags() const override { return desc.BindFlags; }

    std::string Describe() const override
    {
        std::ostringstream text;
        text << "Texture " << desc.Width;
        // A one-dimensional texture's descriptor has no Height, and the requires test drops the
        // line for it at compile time. A two-dimensional one reads, for example, "Texture 1280x720
        // Format=28".
        if constexpr (requires { desc.Height; })
            text << "x" << desc.Height;
        text << " Format=" << desc.Format;
        return text.str();
    }

protected:
    bool Answers(REFIID asked) const override { return asked == iid; }

private:
    IID iid;
};

template <typename Interface>
class FakeView : public Counted<Interface>
{
public:
    explicit FakeView(ID3D11Resource* resource) : resource(resource) {}
    std::string Describe() const override { return "View of " + Name(resource.get()); }

private:
    // Counts as a reference to the resource, so a view over a back buffer makes ResizeBuffers
    // refuse until the view is gone.
    Held<ID3D11Resource> resource;
};

template <typename Interface>
class FakeChild : public Counted<Interface>
{
public:
    FakeChild() = default;
    explicit FakeChild(std::string description) : description(std::move(description)) {}
    std::string Describe() const override { return description; }

private:
    // The text used when the object is made without a description.
    std::string description = "object";
};

// A shader with the signature its bytecode carries.
template <typename Interface>
class FakeShader : public Counted<Interface>
{
public:
    explicit FakeShader(ShaderSignature signature) : signature(std::move(signature)) {}

    // Kept in parsed form, so that it can be compared with Feeds or SameSemantic without reading
    // the bytecode again.
    ShaderSignature signature;
};

using FakeTexture2D = FakeTexture<ID3D11Texture2D, D3D11_TEXTURE2D_DESC>;
} // namespace D3D11Fake
