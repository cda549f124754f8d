/*
 * Couples Direct3D 11 interfaces with the engine-side data needed to use them. The members are set
 * in the constructors and have no setters, so an object describes the same resource for its whole
 * life. The constructors store what they are given without checking it, so the interfaces must be
 * created successfully first. Getters named GetInterface and GetView hand out the raw pointer the
 * member holds, so the wrapper must be kept alive while that pointer is in use.
 */
#pragma once

// The Direct3D 11 objects behind the engine's textures, targets, buffers and shaders. Each holds its
// interfaces; the device and context read them.

#include "engine/base/File.h"
#include "engine/graphics/DepthStencilBuffer.h"
#include "engine/graphics/IndexBuffer.h"
#include "engine/graphics/PixelShader.h"
#include "engine/graphics/RenderBuffer.h"
#include "engine/graphics/SamplerState.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/UniformBuffer.h"
#include "engine/graphics/VertexBuffer.h"
#include "engine/graphics/VertexShader.h"
#include "engine/graphics/dx11/ComPointer.h"

#include <d3d11.h>

namespace Corvane::Graphics
{
class Dx11SamplerState : public SamplerState
{
public:
    explicit Dx11SamplerState(const ComPointer<ID3D11SamplerState>& state) : state(state) {}
    ID3D11SamplerState* GetInterface() const { return state.Get(); }

private:
    ComPointer<ID3D11SamplerState> state;
};

// Serves both as a texture of its own and as the readable side of Dx11RenderBuffer and
// Dx11DepthStencilBuffer, which each hold one.
class Dx11Texture : public Texture
{
public:
    Dx11Texture(const ComPointer<ID3D11ShaderResourceView>& view, const ptr<SamplerState>& samplerState)
        : view(view), samplerState(samplerState)
    {
    }
    ID3D11ShaderResourceView* GetView() const { return view.Get(); }
    // None for the depth of a depth-stencil buffer.
    const ptr<SamplerState>& GetSamplerState() const { return samplerState; }

private:
    ComPointer<ID3D11ShaderResourceView> view;
    ptr<SamplerState> samplerState;
};

// Keeps the writing side, the target view, apart from the reading side, the texture. Direct3D 11
// does not let one resource be bound as output and shader input at once, so where both views share
// a resource, one must be unbound before the other is used.
class Dx11RenderBuffer : public RenderBuffer
{
public:
    // No texture for a presenter's back buffer.
    Dx11RenderBuffer(const ComPointer<ID3D11RenderTargetView>& view, const ptr<Dx11Texture>& texture)
        : view(view), texture(texture)
    {
    }
    // Can return null, since a back buffer is built without a texture; check before sampling from
    // it.
    ptr<Texture> GetTexture() override { return texture; }
    // Direct3D textures start at the top row.
    float GetTopTexCoord() override { return 0.0f; }
    ID3D11RenderTargetView* GetView() const { return view.Get(); }

private:
    ComPointer<ID3D11RenderTargetView> view;
    ptr<Dx11Texture> texture;
};

class Dx11DepthStencilBuffer : public DepthStencilBuffer
{
public:
    Dx11DepthStencilBuffer(const ComPointer<ID3D11DepthStencilView>& view, const ptr<Dx11Texture>& texture)
        : view(view), texture(texture)
    {
    }
    // The texture returned here may carry no sampler state, so code binding it must cope with a
    // null one.
    ptr<Texture> GetTexture() override { return texture; }
    ID3D11DepthStencilView* GetView() const { return view.Get(); }

private:
    ComPointer<ID3D11DepthStencilView> view;
    ptr<Dx11Texture> texture;
};

class Dx11UniformBuffer : public UniformBuffer
{
public:
    // The size asked for; the device buffer is rounded up to 16 bytes.
    Dx11UniformBuffer(int32_t byteSize, const ComPointer<ID3D11Buffer>& buffer) : byteSize(byteSize), buffer(buffer) {}
    // Can be smaller than the device buffer: for a request of 20 this returns 20 while the buffer
    // has 32 bytes. Use it for the size of the caller's data, not for the size of the resource.
    int32_t GetByteSize() const { return byteSize; }
    ID3D11Buffer* GetInterface() const { return buffer.Get(); }

private:
    int32_t byteSize;
    ComPointer<ID3D11Buffer> buffer;
};

// Layout and byte size go to the base class; only the Direct3D buffer is held here.
class Dx11VertexBuffer : public VertexBuffer
{
public:
    Dx11VertexBuffer(const ptr<VertexLayout>& layout, int32_t byteSize, const ComPointer<ID3D11Buffer>& buffer)
        : VertexBuffer(layout, byteSize), buffer(buffer)
    {
    }
    ID3D11Buffer* GetInterface() const { return buffer.Get(); }

private:
    ComPointer<ID3D11Buffer> buffer;
};

// An ID3D11Buffer knows its total byte width but neither the index format nor the count, so both
// are kept beside it for binding and drawing.
class Dx11IndexBuffer : public IndexBuffer
{
public:
    Dx11IndexBuffer(int32_t indexCount, int32_t indexSize, const ComPointer<ID3D11Buffer>& buffer)
        : indexCount(indexCount), indexSize(indexSize), buffer(buffer)
    {
    }
    int32_t GetIndexCount() const { return indexCount; }
    int32_t GetIndexSize() const { return indexSize; }
    ID3D11Buffer* GetInterface() const { return buffer.Get(); }

private:
    int32_t indexCount;
    int32_t indexSize;
    ComPointer<ID3D11Buffer> buffer;
};

class Dx11VertexShader : public VertexShader
{
public:
    // Keeps the bytecode: input layouts are made from it.
    Dx11VertexShader(const ptr<File>& code, const ComPointer<ID3D11VertexShader>& shader, int32_t uniformBufferMask,
                     int32_t samplerMask)
        : code(code), shader(shader), uniformBufferMask(uniformBufferMask), samplerMask(samplerMask)
    {
    }
    // Direct3D checks an input layout against the input signature in this bytecode, so the file
    // has to live as long as layouts may still be made for the shader.
    const ptr<File>& GetCode() const { return code; }
    ID3D11VertexShader* GetInterface() const { return shader.Get(); }
    int32_t GetUniformBufferMask() const { return uniformBufferMask; }
    int32_t GetSamplerMask() const { return samplerMask; }

private:
    ptr<File> code;
    ComPointer<ID3D11VertexShader> shader;
    // Both masks are stored as passed in; nothing here compares them with what the shader really
    // uses.
    int32_t uniformBufferMask;
    int32_t samplerMask;
};

// Needs no bytecode after creation, unlike the vertex shader, because input layouts are matched
// against the vertex stage alone.
class Dx11PixelShader : public PixelShader
{
public:
    Dx11PixelShader(const ComPointer<ID3D11PixelShader>& shader, int32_t uniformBufferMask, int32_t samplerMask)
        : shader(shader), uniformBufferMask(uniformBufferMask), samplerMask(samplerMask)
    {
    }
    ID3D11PixelShader* GetInterface() const { return shader.Get(); }
    int32_t GetUniformBufferMask() const { return uniformBufferMask; }
    int32_t GetSamplerMask() const { return samplerMask; }

private:
    ComPointer<ID3D11PixelShader> shader;
    int32_t uniformBufferMask;
    int32_t samplerMask;
};
} // namespace Corvane::Graphics
