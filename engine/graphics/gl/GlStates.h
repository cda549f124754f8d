#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/BlendState.h"
#include "engine/graphics/SamplerState.h"

#include <GL/glew.h>

namespace Corvane::Graphics
{
class GlDevice;
struct SamplerSettings;

// A sampler object; only made when the driver has sampler objects.
class GlSamplerState : public SamplerState
{
public:
    // Raises "Can't create OpenGL sampler state" around "Samplers are not supported" or a settings error.
    static ptr<GlSamplerState> Create(const ptr<GlDevice>& device, const SamplerSettings& settings);
    ~GlSamplerState() override;
    GLuint GetName() const { return name; }

private:
    GlSamplerState(const ptr<GlDevice>& device, GLuint name) : device(device), name(name) {}

    ptr<GlDevice> device;
    GLuint name;
};

// Blend settings only: the context sends them when the state is bound.
class GlBlendState : public BlendState
{
};
} // namespace Corvane::Graphics
