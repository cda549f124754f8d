/*
 * Converts sampler settings to OpenGL values and writes them to a texture or a sampler object.
 * ToGlSampling does the checking, so the two Apply functions only copy out a finished GlSampling.
 * They set the same eight parameters, and a parameter added to one belongs in the other too.
 */
#include "engine/graphics/gl/GlSampling.h"

#include "engine/base/Exception.h"

namespace Corvane::Graphics
{
namespace
{
// Without mipmapping the mip filter is neither used nor checked. With it the table is indexed by
// min, then mip: min 1 and mip 0 give GL_LINEAR_MIPMAP_NEAREST. Other values fall through to the
// exception.
GLint MinFilter(const SamplerSettings& settings, bool mipMapping)
{
    int32_t min = settings.minFilter;
    int32_t mip = settings.mipFilter;
    if (!mipMapping)
    {
        if (min == 0)
            return GL_NEAREST;
        if (min == 1)
            return GL_LINEAR;
    }
    else if ((min == 0 || min == 1) && (mip == 0 || mip == 1))
    {
        static constexpr GLint filters[2][2] = {{GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_LINEAR},
                                                {GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR}};
        return filters[min][mip];
    }
    throw new Exception("Invalid min or mip filter");
}

GLint Wrap(int32_t mode)
{
    // The order gives the mode numbers their meaning, from 0 for GL_REPEAT to 3 for
    // GL_CLAMP_TO_BORDER.
    static constexpr GLint wraps[] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_BORDER};
    return wraps[SamplerSettings::CheckedWrapMode(mode)];
}
} // namespace

GlSampling ToGlSampling(const SamplerSettings& settings, bool mipMapping)
{
    GlSampling sampling;
    sampling.minFilter = MinFilter(settings, mipMapping);
    // Magnification uses no mip levels, so two values are enough.
    if (settings.magFilter != 0 && settings.magFilter != 1)
        throw new Exception("Invalid mag filter");
    sampling.magFilter = settings.magFilter == 0 ? GL_NEAREST : GL_LINEAR;
    sampling.wrapS = Wrap(settings.wrapU);
    sampling.wrapT = Wrap(settings.wrapV);
    sampling.wrapR = Wrap(settings.wrapW);
    sampling.minLod = settings.minLod;
    sampling.maxLod = settings.maxLod;
    sampling.borderColor = settings.borderColor;
    return sampling;
}

// The texture has to be bound to the target in the active unit beforehand.
void ApplyToTexture(GLenum target, const GlSampling& sampling)
{
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, sampling.minFilter);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, sampling.magFilter);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, sampling.wrapS);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, sampling.wrapT);
    glTexParameteri(target, GL_TEXTURE_WRAP_R, sampling.wrapR);
    glTexParameterf(target, GL_TEXTURE_MIN_LOD, sampling.minLod);
    glTexParameterf(target, GL_TEXTURE_MAX_LOD, sampling.maxLod);
    glTexParameterfv(target, GL_TEXTURE_BORDER_COLOR, sampling.borderColor.data());
}

// Takes the sampler by name and needs no binding, but the driver must support sampler objects.
// While bound to a unit, a sampler overrides the texture's own parameters.
void ApplyToSampler(GLuint sampler, const GlSampling& sampling)
{
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, sampling.minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, sampling.magFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, sampling.wrapS);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, sampling.wrapT);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, sampling.wrapR);
    glSamplerParameterf(sampler, GL_TEXTURE_MIN_LOD, sampling.minLod);
    glSamplerParameterf(sampler, GL_TEXTURE_MAX_LOD, sampling.maxLod);
    glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, sampling.borderColor.data());
}
} // namespace Corvane::Graphics
