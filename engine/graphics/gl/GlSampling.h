#pragma once

#include "engine/graphics/SamplerSettings.h"

#include <GL/glew.h>

#include <array>

namespace Corvane::Graphics
{
// Sampler settings as OpenGL parameter values.
struct GlSampling
{
    GLint minFilter = GL_NEAREST;
    GLint magFilter = GL_NEAREST;
    GLint wrapS = GL_REPEAT;
    GLint wrapT = GL_REPEAT;
    GLint wrapR = GL_REPEAT;
    float minLod = 0.0f;
    float maxLod = 0.0f;
    std::array<float, 4> borderColor{};
};

// mipMapping replaces the settings' own flag. Raises "Invalid min or mip filter", "Invalid mag filter"
// or "Invalid wrap mode".
GlSampling ToGlSampling(const SamplerSettings& settings, bool mipMapping);
// The eight parameters on the texture bound to the target.
void ApplyToTexture(GLenum target, const GlSampling& sampling);
void ApplyToSampler(GLuint sampler, const GlSampling& sampling);
} // namespace Corvane::Graphics
