#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/FrameBuffer.h"
#include "engine/graphics/Texture.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Vermora::Graphics
{
// Slot 0 the picture, slots 1 to 3 a multi-map texture's extra maps.
using TextureSlots = std::array<Corvane::ptr<Corvane::Graphics::Texture>, 4>;

struct MeshVertex
{
    float x = 0, y = 0, u = 0, v = 0;
};

// One picture of the registry.
struct Sprite
{
    TextureSlots textures;
    // Canvases only.
    Corvane::ptr<Corvane::Graphics::FrameBuffer> frameBuffer;
    // The position in the texture until it is loaded, afterwards the quad origin relative to the pivot.
    float x = 0, y = 0;
    float width = 0, height = 0;
    float centreOffsetX = 0, centreOffsetY = 0;
    // Radians, added to every rotation.
    float direction = 0;
    // Positions relative to the pivot once loaded; empty without a mesh.
    std::vector<MeshVertex> meshVertices;
    std::vector<uint16_t> meshIndices;
    // A canvas's scale.
    float scale = 1.0f;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool wholeTexture = false;
    bool uvsInPixels = false;
    // The texture file name the entry was made from.
    std::string name;
    int32_t textureWidth = 0, textureHeight = 0;
};
} // namespace Vermora::Graphics
