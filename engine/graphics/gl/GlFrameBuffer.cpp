/*
 * Makes a frame buffer current and keeps its attachments in step with the buffers set on it. Apply
 * first puts the context on the right window, then binds, and calls Attach only if something
 * changed. The dirty flag is cleared after Attach succeeds, so a failed set-up is tried again on
 * the next Apply.
 */
#include "engine/graphics/gl/GlFrameBuffer.h"

#include "engine/base/Exception.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlTextures.h"

#include <string>

namespace Corvane::Graphics
{
namespace
{
// Returns 0 for a buffer of another type and for one without an internal texture; Attach refuses
// both.
GLuint TextureName(RenderBuffer* buffer)
{
    auto* glBuffer = dynamic_cast<GlRenderBuffer*>(buffer);
    return glBuffer != nullptr && glBuffer->GetInternal() != nullptr ? glBuffer->GetInternal()->GetName() : 0;
}
} // namespace

GlFrameBuffer::~GlFrameBuffer()
{
    if (name != 0)
        glDeleteFramebuffers(1, &name);
}

void GlFrameBuffer::Apply()
{
    try
    {
        // The window switch has to come before the bind, since name 0 means the frame buffer of
        // the window the context is on.
        if (presenter != nullptr)
            device->BindPresenter(presenter);
        glBindFramebuffer(GL_FRAMEBUFFER, name);
        if (!IsDirty())
            return;
        Attach();
        ClearDirty();
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't apply OpenGL frame buffer", error);
    }
}

void GlFrameBuffer::Attach()
{
    if (name == 0)
    {
        for (int32_t i = 0; i < ColorBufferCount; ++i)
        {
            if (GetColorBuffer(i) != nullptr)
                throw new Exception("No color buffers can be bound to default framebuffer");
        }
        if (GetDepthStencilBuffer() != nullptr)
            throw new Exception("No depth-stencil buffer can be bound to default framebuffer");
        return;
    }
    GLenum drawBuffers[ColorBufferCount];
    GLsizei drawBufferCount = 0;
    for (int32_t i = 0; i < ColorBufferCount; ++i)
    {
        ptr<RenderBuffer> buffer = GetColorBuffer(i);
        GLenum attachment = GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(i);
        // Gaps stay GL_NONE and the count runs to the last filled slot: with slots 0 and 2 set,
        // the list is attachment 0, GL_NONE, attachment 2, and the count is 3.
        drawBuffers[i] = GL_NONE;
        if (buffer != nullptr)
        {
            GLuint texture = TextureName(buffer.get());
            if (texture == 0)
                throw new Exception("Default renderbuffer can't be bound with other buffers");
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
            drawBuffers[i] = attachment;
            drawBufferCount = i + 1;
        }
        else if (i == 0)
            throw new Exception("Zero color attachment should be set");
        else
            glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, 0, 0);
    }
    // Texture 0 detaches a depth-stencil texture left from an earlier set-up.
    auto* depthStencil = dynamic_cast<GlDepthStencilBuffer*>(GetDepthStencilBuffer().get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                           depthStencil != nullptr ? depthStencil->GetInternal()->GetName() : 0, 0);
    // Every bound colour buffer is drawn into, not only the first.
    glDrawBuffers(drawBufferCount, drawBuffers);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw new Exception("Frame buffer is incomplete: status " + std::to_string(status));
}
} // namespace Corvane::Graphics
