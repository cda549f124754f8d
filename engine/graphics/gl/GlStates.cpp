/*
 * Makes OpenGL sampler objects from sampler settings and deletes them with their state. Settings
 * are converted before a name is generated, so a settings error leaves no sampler behind.
 */
#include "engine/graphics/gl/GlStates.h"

#include "engine/base/Exception.h"
#include "engine/graphics/gl/GlDevice.h"
#include "engine/graphics/gl/GlSampling.h"

namespace Corvane::Graphics
{
ptr<GlSamplerState> GlSamplerState::Create(const ptr<GlDevice>& device, const SamplerSettings& settings)
{
    try
    {
        if (!device->Has(GlDevice::SamplerObjects))
            throw new Exception("Samplers are not supported");
        GlSampling sampling = ToGlSampling(settings, settings.mipMapping);
        GLuint name = 0;
        glGenSamplers(1, &name);
        // The state takes the name before the parameters are applied, which leaves its deletion to
        // the destructor.
        ptr<GlSamplerState> state(new GlSamplerState(device, name));
        ApplyToSampler(name, sampling);
        return state;
    }
    catch (Exception* error)
    {
        Exception::ExceptionWithCause("Can't create OpenGL sampler state", error);
    }
}

GlSamplerState::~GlSamplerState()
{
    glDeleteSamplers(1, &name);
}
} // namespace Corvane::Graphics
