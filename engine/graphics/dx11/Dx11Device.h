/*
 * Puts one Direct3D 11 device behind the engine's Device interface. Engine code asks for resources
 * through the Create methods and gets engine types back, while the other Direct3D 11 classes reach
 * past that interface through the inline getters. The swap chain presenter, for example, takes the
 * factory from the system, creates its swap chain and back buffer view with the device, and
 * unbinds render targets on the context.
 */
#pragma once

#include "engine/graphics/Device.h"
#include "engine/graphics/dx11/ComPointer.h"

#include <d3d11.h>

namespace Corvane::Graphics
{
class Dx11System;

// The Direct3D 11 device and its immediate context; makes every Direct3D object of the program.
class Dx11Device : public Device
{
public:
    Dx11Device(const ptr<Dx11System>& system, const ComPointer<ID3D11Device>& device,
               const ComPointer<ID3D11DeviceContext>& context);
    ~Dx11Device() override;

    ptr<System> GetSystem() override;
    ptr<Presenter> CreatePresenter(const ptr<Platform::Window>& window, const ptr<MonitorMode>& mode) override;
    ptr<ShaderCompiler> CreateShaderCompiler() override;
    ptr<Shaders::ShaderGenerator> CreateShaderGenerator() override;
    ptr<FrameBuffer> CreateFrameBuffer() override;
    ptr<RenderBuffer> CreateRenderBuffer(int32_t width, int32_t height, const PixelFormat& format,
                                         const SamplerSettings& settings) override;
    ptr<DepthStencilBuffer> CreateDepthStencilBuffer(int32_t width, int32_t height, bool canBeResource) override;
    ptr<VertexShader> CreateVertexShader(const ptr<File>& compiledShader) override;
    ptr<PixelShader> CreatePixelShader(const ptr<File>& compiledShader) override;
    ptr<UniformBuffer> CreateUniformBuffer(int32_t byteSize) override;
    ptr<VertexBuffer> CreateStaticVertexBuffer(const ptr<File>& data, const ptr<VertexLayout>& layout) override;
    ptr<VertexBuffer> CreateDynamicVertexBuffer(int32_t byteSize, const ptr<VertexLayout>& layout) override;
    ptr<IndexBuffer> CreateStaticIndexBuffer(const ptr<File>& data, int32_t indexSize) override;
    ptr<IndexBuffer> CreateDynamicIndexBuffer(int32_t byteSize, int32_t indexSize) override;
    ptr<AttributeBinding> CreateAttributeBinding(const AttributeLayout& layout) override;
    ptr<Texture> CreateStaticTexture(const RawTextureData& data, const SamplerSettings& settings) override;
    ptr<SamplerState> CreateSamplerState(const SamplerSettings& settings) override;
    ptr<BlendState> CreateBlendState() override;

    // The same system with its concrete type, so that the presenter can ask it for the DXGI
    // factory without a cast.
    const ptr<Dx11System>& GetDx11System() const { return system; }
    ID3D11Device* GetInterface() const { return device.Get(); }
    // An immediate context is not thread-safe, so calls on it must not overlap.
    ID3D11DeviceContext* GetImmediateContext() const { return context.Get(); }

private:
    // A buffer of the description with the initial bytes or none: the message on failure.
    ComPointer<ID3D11Buffer> MakeBuffer(const D3D11_BUFFER_DESC& desc, const void* data, const char* message);

    // Members are destroyed in reverse order: the context reference goes first, then the device,
    // then the system.
    ptr<Dx11System> system;
    ComPointer<ID3D11Device> device;
    ComPointer<ID3D11DeviceContext> context;
};
} // namespace Corvane::Graphics
