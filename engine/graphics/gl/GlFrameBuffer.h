#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/FrameBuffer.h"

#include <GL/glew.h>

namespace Corvane::Graphics
{
class GlDevice;
class Presenter;

// A frame-buffer object, or with name 0 the default frame buffer of a presenter's window.
class GlFrameBuffer : public FrameBuffer
{
public:
    GlFrameBuffer(const ptr<GlDevice>& device, GLuint name) : device(device), name(name) {}
    ~GlFrameBuffer() override;

    // Binds the presenter of a default frame buffer, binds the frame buffer and attaches its buffers
    // when they changed. Raises "Can't apply OpenGL frame buffer" around the failure.
    void Apply();

    GLuint GetName() const { return name; }
    // Set only for a presenter's default frame buffer.
    void SetPresenter(Presenter* newPresenter) { presenter = newPresenter; }
    Presenter* GetPresenter() const { return presenter; }

private:
    void Attach();

    ptr<GlDevice> device;
    GLuint name;
    Presenter* presenter = nullptr;
};
} // namespace Corvane::Graphics
