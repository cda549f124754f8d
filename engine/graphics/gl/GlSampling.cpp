#include "engine/graphics/gl/GlSampling.h"

#include "engine/base/Exception.h"

namespace Corvane::Graphics
{
namespace
{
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
    static constexpr GLint wraps[] = {GL_REPEAT, GL_MIRRORED_REPEAT, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_BORDER};
    return wraps[SamplerSettings::CheckedWrapMode(mode)];
}

// Sets every parameter of the sampling on a texture target or a sampler object with the object kind's calls.
template <typename SetInt, typename SetFloat, typename SetFloats>
void Apply(GLuint object, const GlSampling& sampling, SetInt setInt, SetFloat setFloat, SetFloats setFloats)
{
    setInt(object, GL_TEXTURE_MIN_FILTER, sampling.minFilter);
    setInt(object, GL_TEXTURE_MAG_FILTER, sampling.magFilter);
    setInt(object, GL_TEXTURE_WRAP_S, sampling.wrapS);
    setInt(object, GL_TEXTURE_WRAP_T, sampling.wrapT);
    setInt(object, GL_TEXTURE_WRAP_R, sampling.wrapR);
    setFloat(object, GL_TEXTURE_MIN_LOD, sampling.minLod);
    setFloat(object, GL_TEXTURE_MAX_LOD, sampling.maxLod);
    setFloats(object, GL_TEXTURE_BORDER_COLOR, sampling.borderColor.data());
}
} // namespace

GlSampling ToGlSampling(const SamplerSettings& settings, bool mipMapping)
{
    GlSampling sampling;
    sampling.minFilter = MinFilter(settings, mipMapping);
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

void ApplyToTexture(GLenum target, const GlSampling& sampling)
{
    Apply(target, sampling, glTexParameteri, glTexParameterf, glTexParameterfv);
}

void ApplyToSampler(GLuint sampler, const GlSampling& sampling)
{
    Apply(sampler, sampling, glSamplerParameteri, glSamplerParameterf, glSamplerParameterfv);
}
} // namespace Corvane::Graphics
