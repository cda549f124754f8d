#pragma once

#include "engine/base/Object.h"
#include "engine/base/ptr.h"
#include "engine/graphics/DepthStencilBuffer.h"
#include "engine/graphics/RenderBuffer.h"
#include "engine/graphics/Texture.h"

#include <GL/glew.h>

#include <cstdint>

namespace Corvane::Graphics
{
class GlDevice;
struct PixelFormat;
struct SamplerSettings;

// Texture creation and uploads bind on this unit, which no sampler cell of a context owns, so what the
// context believes is bound on its units stays true.
constexpr GLenum CreationTextureUnit = GL_TEXTURE16;
void BindForCreation(GLenum target, GLuint name);
// Refuses sides past the driver's limits (they would be made without error and sample as empty); layers is
// the depth of a 3D texture or the count of an array, 0 for neither.
void CheckTextureSize(const GlDevice& device, GLenum target, int32_t width, int32_t height, int32_t layers);

// An OpenGL texture name, shared by a texture and the buffer that draws into it.
class GlInternalTexture : public Object
{
public:
    // Makes the name; the target it is bound to is the user's.
    explicit GlInternalTexture(const ptr<GlDevice>& device);
    ~GlInternalTexture() override;

    GLuint GetName() const { return name; }
    // What it was bound to at creation: GL_TEXTURE_2D, _1D, _1D_ARRAY, _2D_ARRAY or _3D.
    GLenum GetTarget() const { return target; }
    void SetTarget(GLenum newTarget) { target = newTarget; }

private:
    ptr<GlDevice> device;
    GLuint name = 0;
    GLenum target = GL_TEXTURE_2D;
};

class GlTexture : public Texture
{
public:
    explicit GlTexture(const ptr<GlInternalTexture>& internal) : internal(internal) {}
    const ptr<GlInternalTexture>& GetInternal() const { return internal; }

private:
    ptr<GlInternalTexture> internal;
};

class GlRenderBuffer : public RenderBuffer
{
public:
    // Raises "Can't create render buffer" around "Invalid pixel format" or
    // "Compressed format can't be used for render buffer".
    static ptr<GlRenderBuffer> Create(const ptr<GlDevice>& device, int32_t width, int32_t height,
                                      const PixelFormat& format, const SamplerSettings& settings);
    ptr<Texture> GetTexture() override { return texture; }
    // OpenGL keeps the first row drawn, the bottom of the picture, at coordinate 0.
    float GetTopTexCoord() override { return 1.0f; }
    const ptr<GlInternalTexture>& GetInternal() const { return internal; }

private:
    explicit GlRenderBuffer(const ptr<GlInternalTexture>& internal)
        : internal(internal), texture(new GlTexture(internal))
    {
    }

    ptr<GlInternalTexture> internal;
    ptr<GlTexture> texture;
};

// 24-bit depth and 8-bit stencil in one texture.
class GlDepthStencilBuffer : public DepthStencilBuffer
{
public:
    static ptr<GlDepthStencilBuffer> Create(const ptr<GlDevice>& device, int32_t width, int32_t height);
    ptr<Texture> GetTexture() override { return texture; }
    const ptr<GlInternalTexture>& GetInternal() const { return internal; }
    int32_t GetWidth() const { return width; }
    int32_t GetHeight() const { return height; }

private:
    GlDepthStencilBuffer(const ptr<GlInternalTexture>& internal, int32_t width, int32_t height)
        : internal(internal), texture(new GlTexture(internal)), width(width), height(height)
    {
    }

    ptr<GlInternalTexture> internal;
    ptr<GlTexture> texture;
    int32_t width;
    int32_t height;
};
} // namespace Corvane::Graphics
