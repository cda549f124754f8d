/*
 * Reads what the current OpenGL context supports and reduces it to capability bits. Reading
 * touches the driver, while the two deciding functions work on the plain record alone, so they can
 * be run with made-up features. A bit is set when either the version includes the feature or the
 * matching extension is present.
 */
#include "engine/graphics/gl/GlCaps.h"

#include "engine/graphics/Device.h"
#include "engine/graphics/gl/GlDevice.h"

#include <GL/glew.h>

namespace Corvane::Graphics
{
uint32_t DecideGlCaps(const GlDriverFeatures& features)
{
    // Each bit is decided on its own. Version 303 without extensions gives uniform buffers and
    // sampler objects; 402 adds texture storage, and 403 adds attribute binding.
    int32_t v = features.version;
    uint32_t caps = 0;
    if (v >= 301 || features.uniformBufferObject)
        caps |= GlDevice::UniformBuffers;
    if (v >= 303 || features.samplerObjects)
        caps |= GlDevice::SamplerObjects;
    if (v >= 403 || features.vertexAttribBinding)
        caps |= GlDevice::VertexAttribBinding;
    if (v >= 402 || features.textureStorage)
        caps |= GlDevice::TextureStorage;
    return caps;
}

uint32_t DecideGlInstancingCaps(const GlDriverFeatures& features)
{
    // The two bits can differ: version 301 without extensions can draw instanced but has no
    // per-instance attributes.
    int32_t v = features.version;
    uint32_t caps = 0;
    if (v >= 303 || features.instancedArrays)
        caps |= Device::InstancedArrays;
    if (v >= 301 || features.drawInstanced)
        caps |= Device::DrawInstanced;
    return caps;
}

GlDriverFeatures ReadGlDriverFeatures()
{
    // The version queries exist from OpenGL 3.0 on. On an older context they fail and leave the
    // zeros, so only the extensions count.
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    GlDriverFeatures features;
    // Version 4.6 becomes 406, which keeps versions in order as plain integers.
    features.version = major * 100 + minor;
    // GLEW fills these flags when it is initialized, so that has to happen before this call.
    features.uniformBufferObject = GLEW_ARB_uniform_buffer_object;
    features.samplerObjects = GLEW_ARB_sampler_objects;
    features.vertexAttribBinding = GLEW_ARB_vertex_attrib_binding;
    features.textureStorage = GLEW_ARB_texture_storage;
    features.instancedArrays = GLEW_ARB_instanced_arrays;
    features.drawInstanced = GLEW_ARB_draw_instanced;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &features.maxTextureSize);
    glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &features.max3DTextureSize);
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &features.maxArrayLayers);
    return features;
}
} // namespace Corvane::Graphics
