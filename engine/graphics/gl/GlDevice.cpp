/*
 * Starts OpenGL on Windows and hands out the graphics objects built on it. Start runs first,
 * because GLEW and the driver queries need a current context; its result, cut down by the caller's
 * mask, fixes the capabilities for the device's life. The Create methods then build the objects,
 * some of them adding a message of their own to a failure. BindPresenter and ForgetPresenter share
 * boundPresenter, which records whose window the context is on, so that binding the same presenter
 * again costs no switch and a presenter that goes leaves no stale pointer behind.
 */
#include "engine/graphics/gl/GlDevice.h"

#include "engine/base/Exception.h"
#include "engine/base/File.h"
#include "engine/graphics/Adapter.h"
#include "engine/graphics/Context.h"
#include "engine/graphics/MonitorMode.h"
#include "engine/graphics/Presenter.h"
#include "engine/graphics/ShaderCompiler.h"
#include "engine/graphics/gl/GlAttributeBinding.h"
#include "engine/graphics/gl/GlBuffers.h"
#include "engine/graphics/gl/GlFrameBuffer.h"
#include "engine/graphics/gl/GlShaders.h"
#include "engine/graphics/gl/GlStates.h"
#include "engine/graphics/gl/GlStaticTexture.h"
#include "engine/graphics/gl/GlSystem.h"
#include "engine/graphics/gl/GlTextures.h"
#include "engine/graphics/gl/WglPresenter.h"
#include "engine/graphics/gl/WglRenderingContext.h"
#include "engine/graphics/gl/Win32MonitorMode.h"
#include "engine/graphics/shaders/GlslGenerator.h"
#include "engine/graphics/shaders/ShaderGenerator.h"
#include "engine/platform/Win32Window.h"
#include "engine/platform/Window.h"

#include <GL/glew.h>

#include <string>

namespace Corvane::Graphics
{
namespace
{
// Runs make and returns its result; an Exception raised inside is chained as the cause under the
// failure text. Exceptions travel as pointers here, so the catch matches Exception* and other
// types, such as std::bad_alloc, pass through unchanged. The return type is whatever make returns,
// so the callers' lambdas convert to the interface pointer themselves.
template <typename Make> auto Wrapped(const char* failure, Make make)
{
    try
    {
        return make();
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause(failure, error);
    }
}
} // namespace

GlDevice::Started GlDevice::Start()
{
    Started started;
    // Held by the result from the start, so the context is released if GLEW fails below and the
    // exception leaves.
    started.context = new WglRenderingContext();
    // Has to be set before glewInit: GLEW then loads the entry points it can find even for
    // extensions the driver does not list.
    glewExperimental = GL_TRUE;
    GLenum result = glewInit();
    if (result != GLEW_OK)
        throw new Exception(std::string("Can't initialize GLEW: ") +
                            reinterpret_cast<const char*>(glewGetErrorString(result)));
    started.features = ReadGlDriverFeatures();
    return started;
}

// Start runs while the private constructor's arguments are evaluated, because the Device base
// needs the driver's features before a member of this class exists.
GlDevice::GlDevice(const ptr<GlSystem>& system, const std::string& name, const GlCapsMask& mask)
    : GlDevice(system, name, Start(), mask)
{
}

// The masks are ANDed onto what the features allow, so they can only take capabilities away:
// UniformBuffers and SamplerObjects together are 3, and a mask of 1 leaves 1, uniform buffers
// alone. The features are stored unmasked, so GetFeatures still reports the driver's own values.
GlDevice::GlDevice(const ptr<GlSystem>& system, const std::string& name, const Started& started, const GlCapsMask& mask)
    : Device(DecideGlInstancingCaps(started.features) & mask.instancingCaps, 8), system(system), name(name),
      context(started.context), caps(DecideGlCaps(started.features) & mask.caps), features(started.features)
{
    // What the start-up left in the error flags is no one's concern.
    DrainGlErrors();
}

GlDevice::~GlDevice() = default;

ptr<System> GlDevice::GetSystem()
{
    return system;
}

// The type checks stand outside the try, so their messages reach the caller bare, while later
// failures arrive under two messages, the window presenter's outermost. A null mode is accepted.
ptr<Presenter> GlDevice::CreatePresenter(const ptr<Platform::Window>& window, const ptr<MonitorMode>& mode)
{
    ptr<Platform::Win32Window> win32Window = window.DynamicCast<Platform::Win32Window>();
    if (win32Window == nullptr)
        throw new Exception("Only Win32 window is allowed");
    if (mode != nullptr && mode.DynamicCast<Win32MonitorMode>() == nullptr)
        throw new Exception("Only Win32 monitor mode allowed");
    try
    {
        try
        {
            // Name 0 is the window's own frame buffer, so nothing is generated and the destructor
            // deletes nothing.
            ptr<GlFrameBuffer> frameBuffer(new GlFrameBuffer(this, 0));
            HDC deviceContext = GetDC(win32Window->GetHandle());
            if (deviceContext == nullptr)
                throw new Exception("Can't get window's HDC", Exception::SystemError());
            ptr<WglPresenter> presenter(new WglPresenter(this, frameBuffer, deviceContext, win32Window));
            // Without this link, Apply would bind name 0 on whichever window the context happens
            // to be on.
            frameBuffer->SetPresenter(presenter.get());
            return presenter;
        }
        catch (Exception* error)
        {
            Exception::ExceptionWithCause("Can't create Windows OpenGL presenter", error);
        }
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create OpenGL window presenter", error);
    }
}

ptr<ShaderCompiler> GlDevice::CreateShaderCompiler()
{
    return new GlShaderCompiler();
}

// The flag is the masked capability, so a driver whose uniform buffers are masked out is treated
// as one without them.
ptr<Shaders::ShaderGenerator> GlDevice::CreateShaderGenerator()
{
    return new Shaders::GlslGenerator(Shaders::GlslGenerator::Glsl330, Has(UniformBuffers));
}

// The new object takes over the generated name and deletes it in its destructor; buffers are
// attached later, in Apply.
ptr<FrameBuffer> GlDevice::CreateFrameBuffer()
{
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return new GlFrameBuffer(this, name);
}

ptr<RenderBuffer> GlDevice::CreateRenderBuffer(int32_t width, int32_t height, const PixelFormat& format,
                                               const SamplerSettings& settings)
{
    return GlRenderBuffer::Create(this, width, height, format, settings);
}

ptr<DepthStencilBuffer> GlDevice::CreateDepthStencilBuffer(int32_t width, int32_t height, bool /*canBeResource*/)
{
    return Wrapped("Can't create depth-stencil buffer",
                   [&] { return ptr<DepthStencilBuffer>(GlDepthStencilBuffer::Create(this, width, height)); });
}

ptr<VertexShader> GlDevice::CreateVertexShader(const ptr<File>& compiledShader)
{
    return GlVertexShader::Create(this, compiledShader);
}

ptr<PixelShader> GlDevice::CreatePixelShader(const ptr<File>& compiledShader)
{
    return GlPixelShader::Create(this, compiledShader);
}

ptr<UniformBuffer> GlDevice::CreateUniformBuffer(int32_t byteSize)
{
    return Wrapped("Can't create uniform buffer",
                   [&] { return ptr<UniformBuffer>(new GlUniformBuffer(this, byteSize)); });
}

// The file's size is narrowed to int32_t, so it has to fit in one.
ptr<VertexBuffer> GlDevice::CreateStaticVertexBuffer(const ptr<File>& data, const ptr<VertexLayout>& layout)
{
    return Wrapped("Can't create OpenGL static vertex buffer",
                   [&]
                   {
                       return ptr<VertexBuffer>(
                           new GlVertexBuffer(this, layout, data->GetData(), static_cast<int32_t>(data->GetSize())));
                   });
}

// Null data marks the difference from a static buffer: only the size is fixed now.
ptr<VertexBuffer> GlDevice::CreateDynamicVertexBuffer(int32_t byteSize, const ptr<VertexLayout>& layout)
{
    return Wrapped("Can't create OpenGL dynamic vertex buffer",
                   [&] { return ptr<VertexBuffer>(new GlVertexBuffer(this, layout, nullptr, byteSize)); });
}

ptr<IndexBuffer> GlDevice::CreateStaticIndexBuffer(const ptr<File>& data, int32_t indexSize)
{
    return Wrapped("Can't create OpenGL static index buffer",
                   [&]
                   {
                       return ptr<IndexBuffer>(
                           new GlIndexBuffer(this, indexSize, data->GetData(), static_cast<int32_t>(data->GetSize())));
                   });
}

// The argument order changes on the way: byteSize comes first here, but GlIndexBuffer takes
// indexSize first. Both are int32_t, so a swap would compile silently.
ptr<IndexBuffer> GlDevice::CreateDynamicIndexBuffer(int32_t byteSize, int32_t indexSize)
{
    return Wrapped("Can't create OpenGL dynamic index buffer",
                   [&] { return ptr<IndexBuffer>(new GlIndexBuffer(this, indexSize, nullptr, byteSize)); });
}

ptr<AttributeBinding> GlDevice::CreateAttributeBinding(const AttributeLayout& layout)
{
    return GlAttributeBinding::Create(this, layout);
}

ptr<Texture> GlDevice::CreateStaticTexture(const RawTextureData& data, const SamplerSettings& settings)
{
    return CreateGlStaticTexture(this, data, settings);
}

ptr<SamplerState> GlDevice::CreateSamplerState(const SamplerSettings& settings)
{
    return GlSamplerState::Create(this, settings);
}

ptr<BlendState> GlDevice::CreateBlendState()
{
    return new GlBlendState();
}

void GlDevice::BindPresenter(Presenter* presenter)
{
    if (presenter == boundPresenter)
        return;
    try
    {
        if (presenter == nullptr)
            context->MakeCurrentOnHiddenWindow();
        else
        {
            auto* wglPresenter = dynamic_cast<WglPresenter*>(presenter);
            if (wglPresenter == nullptr)
                throw new Exception("Unsupported type of presenter");
            context->MakeCurrent(wglPresenter->GetDeviceContext());
        }
        // Recorded only once the switch has succeeded; after a failure the old value stays, and
        // the same call tries the switch again.
        boundPresenter = presenter;
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't bind presenter to OpenGL context", error);
    }
}

// The pointer is only compared, not followed. A presenter that is not bound needs no switch, since
// the context is elsewhere already.
void GlDevice::ForgetPresenter(Presenter* presenter)
{
    if (presenter != boundPresenter)
        return;
    try
    {
        BindPresenter(nullptr);
    }
    catch (Exception* error)
    {
        // The ptr takes over the exception so that it is freed. The record is cleared even now,
        // because a later presenter at the same address would otherwise look already bound and its
        // window would not be made current.
        ptr<Exception> dropped(error);
        boundPresenter = nullptr;
    }
}
} // namespace Corvane::Graphics
