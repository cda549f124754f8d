/*
 * Creates the textures that are drawn into and the helpers shared with other texture creation. A
 * size check comes first, then GlInternalTexture makes a name, and BindForCreation binds it so
 * that the following GL calls act on it. The finished buffer and the texture it hands out share
 * that one GlInternalTexture, whose destructor deletes the name.
 */
#include "engine/graphics/gl/GlTextures.h"

#include "engine/base/Exception.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlPixelFormat.h"
#include "engine/graphics/gl/GlSampling.h"

#include <string>

namespace Corvane::Graphics
{
void BindForCreation(GLenum target, GLuint name)
{
    // The unit must be selected first, since glBindTexture acts on the active unit. Both stay set
    // for the caller's next calls.
    glActiveTexture(CreationTextureUnit);
    glBindTexture(target, name);
}

void CheckTextureSize(const GlDevice& device, GLenum target, int32_t width, int32_t height, int32_t layers)
{
    const GlDriverFeatures& limits = device.GetFeatures();
    int32_t side = target == GL_TEXTURE_3D ? limits.max3DTextureSize : limits.maxTextureSize;
    auto refuse = [&](const std::string& size, int32_t limit)
    { throw new Exception("Texture size " + size + " is larger than the driver's maximum " + std::to_string(limit)); };
    // For 3D all three sides share one limit: with a maximum of 2048, 2048 x 2048 x 4096 is
    // refused. A height of 0, as 1D data has, passes.
    if (width > side || height > side || (target == GL_TEXTURE_3D && layers > side))
        refuse(std::to_string(width) + " x " + std::to_string(height) +
                   (target == GL_TEXTURE_3D ? " x " + std::to_string(layers) : ""),
               side);
    bool array = target == GL_TEXTURE_1D_ARRAY || target == GL_TEXTURE_2D_ARRAY;
    // Layers have a limit of their own, separate from that of the sides.
    if (array && layers > limits.maxArrayLayers)
        refuse(std::to_string(layers) + " layers", limits.maxArrayLayers);
}

GlInternalTexture::GlInternalTexture(const ptr<GlDevice>& device) : device(device)
{
    // This only reserves a name; the first bind decides which kind of texture it is.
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
        CheckTextureSize(*device, GL_TEXTURE_2D, width, height, 0);
        ptr<GlInternalTexture> internal(new GlInternalTexture(device));
        BindForCreation(GL_TEXTURE_2D, internal->GetName());
        GlPixelFormat glFormat = ToGlPixelFormat(format);
        // OpenGL can't render into compressed formats, so this is refused before storage is
        // specified.
        if (glFormat.compressed)
            throw new Exception("Compressed format can't be used for render buffer");
        // Both ways make exactly one level and leave its contents undefined until something is
        // drawn.
        if (device->Has(GlDevice::TextureStorage))
            glTexStorage2D(GL_TEXTURE_2D, 1, glFormat.internalFormat, width, height);
        else
            glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glFormat.internalFormat), width, height, 0,
                         glFormat.format, glFormat.type, nullptr);
        // Mipmapping is off whatever the settings say, because there is just one level.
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
    // Unlike GlRenderBuffer::Create, errors leave this function without an added message.
    CheckTextureSize(*device, GL_TEXTURE_2D, width, height, 0);
    ptr<GlInternalTexture> internal(new GlInternalTexture(device));
    BindForCreation(GL_TEXTURE_2D, internal->GetName());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_STENCIL, width, height, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, nullptr);
    // The default minifying filter expects mips, and with this single level the texture would be
    // incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    return new GlDepthStencilBuffer(internal, width, height);
}
} // namespace Corvane::Graphics
