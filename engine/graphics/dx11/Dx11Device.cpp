/*
 * Creates the Direct3D 11 objects behind the engine's buffers, textures, shaders and states. A
 * resource creator fills a description, has each device call checked with a message of its own,
 * and runs inside WrapFailures, which adds the name of the whole operation. New interfaces sit in
 * ComPointers until a resource object takes them, so a failure halfway releases what was already
 * made. The uploads into dynamic buffers and the creation of input layouts and blend objects
 * happen later, in the context.
 */
#include "engine/graphics/dx11/Dx11Device.h"

#include "engine/base/FileInputStream.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/RawTextureData.h"
#include "engine/graphics/SamplerSettings.h"
#include "engine/graphics/VertexLayout.h"
#include "engine/graphics/dx11/Dx11AttributeBinding.h"
#include "engine/graphics/dx11/Dx11BlendState.h"
#include "engine/graphics/dx11/Dx11CompiledShader.h"
#include "engine/graphics/dx11/Dx11Errors.h"
#include "engine/graphics/dx11/Dx11Formats.h"
#include "engine/graphics/dx11/Dx11FrameBuffer.h"
#include "engine/graphics/dx11/Dx11Presenter.h"
#include "engine/graphics/dx11/Dx11Resources.h"
#include "engine/graphics/dx11/Dx11ShaderCompiler.h"
#include "engine/graphics/dx11/Dx11System.h"
#include "engine/graphics/shaders/Hlsl11Generator.h"

#include <algorithm>
#include <vector>

namespace Corvane::Graphics
{
namespace
{
constexpr uint32_t BothStages = 3;

// The file must hold what Dx11CompiledShader::Serialize writes, with the size before the code and
// the masks after it; bare bytecode does not read correctly.
ptr<Dx11CompiledShader> ReadCompiledShader(const ptr<File>& file)
{
    return Dx11CompiledShader::Deserialize(new FileInputStream(file));
}

// The view over every mip of a static texture; arrays see all their images.
D3D11_SHADER_RESOURCE_VIEW_DESC TextureViewDesc(DXGI_FORMAT format, D3D11_SRV_DIMENSION dimension, UINT images)
{
    D3D11_SHADER_RESOURCE_VIEW_DESC desc{};
    desc.Format = format;
    desc.ViewDimension = dimension;
    // The view description is a union. A 1D array has the same four fields as a 2D array, and
    // plain 1D, 2D and 3D textures share the two of the other branch, so filling the 2D members
    // serves every dimension used here. A mip count of -1 means all mips from the first one given,
    // here 0.
    if (dimension == D3D11_SRV_DIMENSION_TEXTURE1DARRAY || dimension == D3D11_SRV_DIMENSION_TEXTURE2DARRAY)
        desc.Texture2DArray = {0, UINT(-1), 0, images};
    else
        desc.Texture2D = {0, UINT(-1)};
    return desc;
}
// Direct3D 11 reads 16- and 32-bit indices only.
void CheckIndexSize(int32_t indexSize)
{
    if (indexSize != 2 && indexSize != 4)
        throw new Exception("Invalid index size");
}
} // namespace

Dx11Device::Dx11Device(const ptr<Dx11System>& system, const ComPointer<ID3D11Device>& device,
                       const ComPointer<ID3D11DeviceContext>& context)
    : Device(BothStages, FrameBuffer::ColorBufferCount), system(system), device(device), context(context)
{
}

Dx11Device::~Dx11Device() = default;

ptr<System> Dx11Device::GetSystem()
{
    return system;
}

ptr<Presenter> Dx11Device::CreatePresenter(const ptr<Platform::Window>& window, const ptr<MonitorMode>& mode)
{
    return Dx11SwapChainPresenter::Create(this, window, mode);
}

ptr<ShaderCompiler> Dx11Device::CreateShaderCompiler()
{
    return new Dx11ShaderCompiler(nullptr);
}

ptr<Shaders::ShaderGenerator> Dx11Device::CreateShaderGenerator()
{
    return new Shaders::Hlsl11Generator();
}

ptr<FrameBuffer> Dx11Device::CreateFrameBuffer()
{
    return new Dx11FrameBuffer(this, nullptr);
}

// Null data leaves the contents undefined, which suits dynamic buffers that are filled later. An
// immutable buffer must come with its data, as Direct3D does not create one without.
ComPointer<ID3D11Buffer> Dx11Device::MakeBuffer(const D3D11_BUFFER_DESC& desc, const void* data, const char* message)
{
    // The two pitches have a meaning for textures only, so they are 0 for a buffer.
    D3D11_SUBRESOURCE_DATA initial{data, 0, 0};
    ComPointer<ID3D11Buffer> buffer;
    CheckResult(device->CreateBuffer(&desc, data != nullptr ? &initial : nullptr, buffer.Receive()), message);
    return buffer;
}

ptr<RenderBuffer> Dx11Device::CreateRenderBuffer(int32_t width, int32_t height, const PixelFormat& format,
                                                 const SamplerSettings& settings)
{
    return WrapFailures(
        "Can't create DirectX 11 render buffer",
        [&]() -> ptr<RenderBuffer>
        {
            DXGI_FORMAT dxgiFormat = GetDxgiFormat(format);
            // One mip, one image and one sample per pixel. Both bind flags are needed: a pass
            // draws into the texture through the target view, and a later pass samples it through
            // the shader resource view.
            D3D11_TEXTURE2D_DESC desc{UINT(width),
                                      UINT(height),
                                      1,
                                      1,
                                      dxgiFormat,
                                      {1, 0},
                                      D3D11_USAGE_DEFAULT,
                                      D3D11_BIND_SHADER_RESOURCE | D3D11_BIND_RENDER_TARGET,
                                      0,
                                      0};
            ComPointer<ID3D11Texture2D> texture;
            CheckResult(device->CreateTexture2D(&desc, nullptr, texture.Receive()), "Can't create buffer");
            // Typed textures get the default views; typeless ones need a typed view format.
            DXGI_FORMAT viewFormat = GetDxgiViewFormat(dxgiFormat);
            // For a typed texture, null descriptions make Direct3D take the format and size from
            // the texture itself.
            bool typed = viewFormat == dxgiFormat;
            D3D11_RENDER_TARGET_VIEW_DESC targetDesc{viewFormat, D3D11_RTV_DIMENSION_TEXTURE2D, {0}};
            D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc = TextureViewDesc(viewFormat, D3D11_SRV_DIMENSION_TEXTURE2D, 1);
            ComPointer<ID3D11RenderTargetView> target;
            CheckResult(device->CreateRenderTargetView(texture.Get(), typed ? nullptr : &targetDesc, target.Receive()),
                        "Can't create render target view");
            ComPointer<ID3D11ShaderResourceView> view;
            CheckResult(device->CreateShaderResourceView(texture.Get(), typed ? nullptr : &viewDesc, view.Receive()),
                        "Can't create shader resource view");
            // The texture pointer is not handed on: each view holds its own reference to the
            // texture, which therefore lives as long as one of them. A failing sampler state is
            // wrapped twice, by its own message and by the one of the render buffer.
            return new Dx11RenderBuffer(target, new Dx11Texture(view, CreateSamplerState(settings)));
        });
}

ptr<DepthStencilBuffer> Dx11Device::CreateDepthStencilBuffer(int32_t width, int32_t height, bool canBeResource)
{
    return WrapFailures(
        "Can't create depth stencil buffer",
        [&]() -> ptr<DepthStencilBuffer>
        {
            // The format is typeless because two views with different formats may look at the same
            // memory: one for depth and stencil tests, one for reading in a shader. The shader
            // bind flag is added only on request.
            D3D11_TEXTURE2D_DESC desc{UINT(width),
                                      UINT(height),
                                      1,
                                      1,
                                      DXGI_FORMAT_R24G8_TYPELESS,
                                      {1, 0},
                                      D3D11_USAGE_DEFAULT,
                                      D3D11_BIND_DEPTH_STENCIL | (canBeResource ? D3D11_BIND_SHADER_RESOURCE : 0u),
                                      0,
                                      0};
            ComPointer<ID3D11Texture2D> texture;
            CheckResult(device->CreateTexture2D(&desc, nullptr, texture.Receive()), "Can't create buffer");
            D3D11_DEPTH_STENCIL_VIEW_DESC depthDesc{
                DXGI_FORMAT_D24_UNORM_S8_UINT, D3D11_DSV_DIMENSION_TEXTURE2D, 0, {0}};
            ComPointer<ID3D11DepthStencilView> depthView;
            CheckResult(device->CreateDepthStencilView(texture.Get(), &depthDesc, depthView.Receive()),
                        "Can't create depth stencil view");
            ptr<Dx11Texture> resource;
            if (canBeResource)
            {
                D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc{};
                // Shaders see the 24 depth bits as a value from 0 to 1 in the red channel; the 8
                // stencil bits are not readable through this view.
                viewDesc.Format = DXGI_FORMAT_R24_UNORM_X8_TYPELESS;
                viewDesc.ViewDimension = D3D11_SRV_DIMENSION_TEXTURE2D;
                viewDesc.Texture2D = {0, 1};
                ComPointer<ID3D11ShaderResourceView> view;
                CheckResult(device->CreateShaderResourceView(texture.Get(), &viewDesc, view.Receive()),
                            "Can't create shader resource view");
                // No sampler state of its own, so sampling relies on the one set with the texture
                // in the context. When canBeResource is false, resource stays null and the buffer
                // serves for depth and stencil only.
                resource = new Dx11Texture(view, nullptr);
            }
            return new Dx11DepthStencilBuffer(depthView, resource);
        });
}

ptr<VertexShader> Dx11Device::CreateVertexShader(const ptr<File>& compiledShader)
{
    return WrapFailures(
        "Can't create vertex shader",
        [&]() -> ptr<VertexShader>
        {
            ptr<Dx11CompiledShader> compiled = ReadCompiledShader(compiledShader);
            const ptr<File>& code = compiled->GetCode();
            ComPointer<ID3D11VertexShader> shader;
            CheckResult(device->CreateVertexShader(code->GetData(), code->GetSize(), nullptr, shader.Receive()),
                        "Can't create DirectX 11 vertex shader");
            // The code goes along because Dx11Context::GetInputLayout needs the bytecode long
            // after the shader was made. Pixel shaders have no such later use and keep only the
            // shader and the masks.
            return new Dx11VertexShader(code, shader, compiled->GetUniformBufferMask(), compiled->GetSamplerMask());
        });
}

ptr<PixelShader> Dx11Device::CreatePixelShader(const ptr<File>& compiledShader)
{
    return WrapFailures(
        "Can't create pixel shader",
        [&]() -> ptr<PixelShader>
        {
            ptr<Dx11CompiledShader> compiled = ReadCompiledShader(compiledShader);
            const ptr<File>& code = compiled->GetCode();
            ComPointer<ID3D11PixelShader> shader;
            CheckResult(device->CreatePixelShader(code->GetData(), code->GetSize(), nullptr, shader.Receive()),
                        "Can't create DirectX 11 pixel shader");
            return new Dx11PixelShader(shader, compiled->GetUniformBufferMask(), compiled->GetSamplerMask());
        });
}

ptr<UniformBuffer> Dx11Device::CreateUniformBuffer(int32_t byteSize)
{
    return WrapFailures("Can't create uniform buffer",
                        [&]() -> ptr<UniformBuffer>
                        {
                            // Direct3D takes constant buffer sizes in multiples of 16 only. A size
                            // of 20 becomes (20 + 15) / 16 * 16 = 32, 32 stays 32, and zero or
                            // less becomes 16 so that there is still a valid buffer.
                            UINT rounded = byteSize <= 0 ? 16 : (UINT(byteSize) + 15) / 16 * 16;
                            D3D11_BUFFER_DESC desc{
                                rounded, D3D11_USAGE_DYNAMIC, D3D11_BIND_CONSTANT_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0};
                            // The wrapper gets the size that was asked for, not the rounded one.
                            return new Dx11UniformBuffer(byteSize, MakeBuffer(desc, nullptr, "Can't create buffer"));
                        });
}

ptr<VertexBuffer> Dx11Device::CreateStaticVertexBuffer(const ptr<File>& data, const ptr<VertexLayout>& layout)
{
    return WrapFailures(
        "Can't create DirectX 11 static vertex buffer",
        [&]() -> ptr<VertexBuffer>
        {
            // Immutable contents are fixed at creation, so SetVertexBufferData works with dynamic
            // buffers only. An empty file means a size of 0, which Direct3D rejects, and the call
            // then fails with the messages given here.
            D3D11_BUFFER_DESC desc{data->GetSize(), D3D11_USAGE_IMMUTABLE, D3D11_BIND_VERTEX_BUFFER, 0, 0, 0};
            ComPointer<ID3D11Buffer> buffer = MakeBuffer(desc, data->GetData(), "Can't create vertex buffer");
            return new Dx11VertexBuffer(layout, int32_t(data->GetSize()), buffer);
        });
}

ptr<VertexBuffer> Dx11Device::CreateDynamicVertexBuffer(int32_t byteSize, const ptr<VertexLayout>& layout)
{
    return WrapFailures(
        "Can't create DirectX 11 dynamic vertex buffer",
        [&]() -> ptr<VertexBuffer>
        {
            // Dynamic usage with CPU write access is what the write-discard map in
            // Dx11Context::SetBufferData requires. The contents are undefined until the first
            // upload.
            D3D11_BUFFER_DESC desc{
                UINT(byteSize), D3D11_USAGE_DYNAMIC, D3D11_BIND_VERTEX_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0};
            ComPointer<ID3D11Buffer> buffer = MakeBuffer(desc, nullptr, "Can't create vertex buffer");
            return new Dx11VertexBuffer(layout, byteSize, buffer);
        });
}

ptr<IndexBuffer> Dx11Device::CreateStaticIndexBuffer(const ptr<File>& data, int32_t indexSize)
{
    return WrapFailures(
        "Can't create index buffer",
        [&]() -> ptr<IndexBuffer>
        {
            // Must come before the count is worked out below, which divides by this size; a size
            // of 0 ends here as an exception.
            CheckIndexSize(indexSize);
            D3D11_BUFFER_DESC desc{data->GetSize(), D3D11_USAGE_IMMUTABLE, D3D11_BIND_INDEX_BUFFER, 0, 0, 0};
            ComPointer<ID3D11Buffer> buffer = MakeBuffer(desc, data->GetData(), "Can't create index buffer");
            // The count is in indices, not bytes: 12 bytes of 2-byte indices give 6. It is also
            // what a draw with count -1 uses.
            return new Dx11IndexBuffer(int32_t(data->GetSize()) / indexSize, indexSize, buffer);
        });
}

ptr<IndexBuffer> Dx11Device::CreateDynamicIndexBuffer(int32_t byteSize, int32_t indexSize)
{
    return WrapFailures(
        "Can't create index buffer",
        [&]() -> ptr<IndexBuffer>
        {
            CheckIndexSize(indexSize);
            D3D11_BUFFER_DESC desc{
                UINT(byteSize), D3D11_USAGE_DYNAMIC, D3D11_BIND_INDEX_BUFFER, D3D11_CPU_ACCESS_WRITE, 0, 0};
            ComPointer<ID3D11Buffer> buffer = MakeBuffer(desc, nullptr, "Can't create index buffer");
            // Whole indices only: 10 bytes with 4-byte indices count as 2, and uploads are then
            // limited to 8 bytes.
            return new Dx11IndexBuffer(byteSize / indexSize, indexSize, buffer);
        });
}

// Makes no device call. The input layout is created in Dx11Context::GetInputLayout once a vertex
// shader is known, so a mismatch with the shader shows up at a draw, while an attribute with no
// matching format fails here.
ptr<AttributeBinding> Dx11Device::CreateAttributeBinding(const AttributeLayout& layout)
{
    return WrapFailures("Can't create DX attribute binding",
                        [&]() -> ptr<AttributeBinding> { return new Dx11AttributeBinding(layout); });
}

// The shape follows from which sizes are zero: a depth makes it 3D, else a height makes it 2D,
// else it is 1D. A count other than 0 makes it an array, so a count of 1 is an array with one
// image and not a plain texture.
ptr<Texture> Dx11Device::CreateStaticTexture(const RawTextureData& data, const SamplerSettings& settings)
{
    return WrapFailures(
        "Can't create static DirectX 11 texture",
        [&]() -> ptr<Texture>
        {
            DXGI_FORMAT format = GetDxgiFormat(data.GetPixelFormat());
            // A count of 0 still has one image to upload.
            UINT images = UINT(std::max(data.GetCount(), 1));
            UINT mips = UINT(data.GetMips());
            std::vector<D3D11_SUBRESOURCE_DATA> subresources(images * mips, D3D11_SUBRESOURCE_DATA{});
            for (UINT i = 0; i < images; ++i)
                for (UINT k = 0; k < mips; ++k)
                {
                    UINT pitch = UINT(data.GetMipLinePitch(int32_t(k)));
                    // The slice pitch is the size of one depth slice. Depth halves with each mip:
                    // a depth of 8 has 8 >> 2 = 2 slices at mip 2. The lower limit of 1 covers
                    // textures without depth and mips where the shift reaches 0, which would
                    // otherwise divide by zero.
                    UINT slice = UINT(data.GetMipSize(int32_t(k)) / std::max(data.GetDepth() >> k, 1));
                    // Direct3D expects all mips of the first image, then all mips of the next.
                    // With 4 mips, mip 2 of image 1 lands at 2 + 1 * 4 = 6.
                    subresources[k + i * mips] = {data.GetMipData(int32_t(i), int32_t(k)), pitch, slice};
                }
            // Held as the common base interface so that one variable and one view creation serve
            // all three kinds of texture. The casts below fill it through the pointer type that
            // each creating call wants.
            ComPointer<ID3D11Resource> texture;
            D3D11_SRV_DIMENSION dimension;
            bool array = data.GetCount() != 0;
            // Depth is tested before height because a 3D texture has both; the other way round it
            // would be made as a 2D one.
            if (data.GetDepth() != 0)
            {
                // Direct3D 11 has no arrays of 3D textures, and its 3D description has no field
                // for a number of images.
                if (array)
                    throw new Exception("Arrays of 3D textures are not supported");
                D3D11_TEXTURE3D_DESC desc{UINT(data.GetWidth()),
                                          UINT(data.GetHeight()),
                                          UINT(data.GetDepth()),
                                          mips,
                                          format,
                                          D3D11_USAGE_IMMUTABLE,
                                          D3D11_BIND_SHADER_RESOURCE,
                                          0,
                                          0};
                CheckResult(device->CreateTexture3D(&desc, subresources.data(),
                                                    reinterpret_cast<ID3D11Texture3D**>(texture.Receive())),
                            "Can't create texture 3D");
                dimension = D3D11_SRV_DIMENSION_TEXTURE3D;
            }
            else if (data.GetHeight() != 0)
            {
                D3D11_TEXTURE2D_DESC desc{
                    UINT(data.GetWidth()), UINT(data.GetHeight()),     mips, images, format, {1, 0},
                    D3D11_USAGE_IMMUTABLE, D3D11_BIND_SHADER_RESOURCE, 0,    0};
                CheckResult(device->CreateTexture2D(&desc, subresources.data(),
                                                    reinterpret_cast<ID3D11Texture2D**>(texture.Receive())),
                            "Can't create texture 2D");
                // The dimension of the view must agree with how the shader declares the texture,
                // so an array of one image keeps the array form.
                dimension = array ? D3D11_SRV_DIMENSION_TEXTURE2DARRAY : D3D11_SRV_DIMENSION_TEXTURE2D;
            }
            else
            {
                D3D11_TEXTURE1D_DESC desc{UINT(data.GetWidth()),      mips, images, format, D3D11_USAGE_IMMUTABLE,
                                          D3D11_BIND_SHADER_RESOURCE, 0,    0};
                CheckResult(device->CreateTexture1D(&desc, subresources.data(),
                                                    reinterpret_cast<ID3D11Texture1D**>(texture.Receive())),
                            "Can't create texture 1D");
                dimension = array ? D3D11_SRV_DIMENSION_TEXTURE1DARRAY : D3D11_SRV_DIMENSION_TEXTURE1D;
            }
            ptr<SamplerState> samplerState = CreateSamplerState(settings);
            // The view needs a readable format even where the texture's own is typeless, and it
            // covers the same number of images as the texture.
            D3D11_SHADER_RESOURCE_VIEW_DESC viewDesc = TextureViewDesc(GetDxgiViewFormat(format), dimension, images);
            ComPointer<ID3D11ShaderResourceView> view;
            CheckResult(device->CreateShaderResourceView(texture.Get(), &viewDesc, view.Receive()),
                        "Can't create shader resource view");
            return new Dx11Texture(view, samplerState);
        });
}

// Used on its own and by the creators of render buffers and static textures. Direct3D returns the
// same object again for an equal description, so a state for each texture costs little.
ptr<SamplerState> Dx11Device::CreateSamplerState(const SamplerSettings& settings)
{
    return WrapFailures("Can't create DirectX 11 sampler state",
                        [&]() -> ptr<SamplerState>
                        {
                            D3D11_SAMPLER_DESC desc{};
                            desc.Filter = GetD3dFilter(settings);
                            desc.AddressU = GetD3dAddress(settings.wrapU);
                            desc.AddressV = GetD3dAddress(settings.wrapV);
                            desc.AddressW = GetD3dAddress(settings.wrapW);
                            desc.MipLODBias = 0.0f;
                            // Read by Direct3D only with anisotropic filters, just as the
                            // comparison function below is read only with comparison filters.
                            desc.MaxAnisotropy = 1;
                            desc.ComparisonFunc = D3D11_COMPARISON_NEVER;
                            // The destination has room for four floats, so borderColor must not
                            // have more. Direct3D uses it only where an address mode is set to
                            // border.
                            std::copy(settings.borderColor.begin(), settings.borderColor.end(), desc.BorderColor);
                            // The two limits clamp the mip level picked while sampling: with 0 and
                            // 2, a surface that would use mip 5 reads mip 2.
                            desc.MinLOD = settings.minLod;
                            desc.MaxLOD = settings.maxLod;
                            ComPointer<ID3D11SamplerState> state;
                            CheckResult(device->CreateSamplerState(&desc, state.Receive()),
                                        "Can't create sampler state");
                            return new Dx11SamplerState(state);
                        });
}

// No Direct3D object exists yet. Dx11Context::Apply has it made through Update when the state is
// bound, so bad settings are reported by a draw and not here.
ptr<BlendState> Dx11Device::CreateBlendState()
{
    return new Dx11BlendState();
}
} // namespace Corvane::Graphics
