#include "engine/graphics/gl/GlTextures.h"

#include "engine/base/Exception.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlPixelFormat.h"
#include "engine/graphics/gl/GlSampling.h"

namespace Corvane::Graphics
{
GlInternalTexture::GlInternalTexture(const ptr<GlDevice>& device) : device(device)
{
    glGenTextures(1, &name);
}

GlInternalTexture::~GlInternalTexture()
{
    glDeleteTextures(1, &name);
}

ptr<GlRenderBuffer> GlRenderBuffer::Create(const ptr<GlDevice>& device, int32_t width, int32_t height,
                                           const PixelFormat& format, const SamplerSettings& settings)
{
    try
    {
        ptr<GlInternalTexture> internal(new GlInternalTexture(device));
        glBindTexture(GL_TEXTURE_2D, internal->GetName());
        GlPixelFormat glFormat = ToGlPixelFormat(format);
        if (glFormat.compressed)
            throw new Exception("Compressed format can't be used for render buffer");
        if (device->Has(GlDevice::TextureStorage))
            glTexStorage2D(GL_TEXTURE_2D, 1, glFormat.internalFormat, width, height);
        else
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glFormat.internalFormat), width, height, 0,
                         glFormat.format, glFormat.type, nullptr);
        ApplyToTexture(GL_TEXTURE_2D, ToGlSampling(settings, false));
        return new GlRenderBuffer(internal);
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create render buffer", error);
    }
}

ptr<GlDepthStencilBuffer> GlDepthStencilBuffer::Create(const ptr<GlDevice>& device, int32_t width, int32_t height)
{
    ptr<GlInternalTexture> internal(new GlInternalTexture(device));
    glBindTexture(GL_TEXTURE_2D, internal->GetName());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_STENCIL, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    return new GlDepthStencilBuffer(internal, width, height);
}
} // namespace Corvane::Graphics
