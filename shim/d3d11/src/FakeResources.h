#pragma once

// The fake's device objects: resources with their descriptors, views holding their resource, states.

#include "FakeState.h"

#include <vector>

namespace D3D11Fake
{
class FakeBuffer : public Counted<ID3D11Buffer>
{
public:
    explicit FakeBuffer(const D3D11_BUFFER_DESC& desc) : desc(desc), bytes(desc.ByteWidth) {}

    D3D11_BUFFER_DESC desc;
    std::vector<uint8_t> bytes;
};

template <typename Interface, typename Desc>
class FakeTexture : public Counted<Interface>
{
public:
    FakeTexture(const Desc& desc, const IID& iid) : desc(desc), iid(iid) {}

    Desc desc;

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

private:
    Held<ID3D11Resource> resource;
};

template <typename Interface>
class FakeChild : public Counted<Interface>
{
};

using FakeTexture2D = FakeTexture<ID3D11Texture2D, D3D11_TEXTURE2D_DESC>;
} // namespace D3D11Fake
