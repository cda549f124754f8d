#pragma once

#include "tools/art/Painter.h"
#include "tools/art/Sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace Vermora::Art
{
using Drawing = std::function<void(Painter&)>;

// The dark rim every world object gets so it reads on any ground.
inline const Colour Ink{0.09f, 0.07f, 0.06f, 1.0f};
inline constexpr float InkWidth = 2.5f;

// A sprite of width x height drawing units (pixels x zoom), the pivot in drawing units; the drawing
// fills its colour map.
SpriteArt MakeSprite(const std::string& name, float width, float height, Vec pivot, const Drawing& draw,
                     float zoom = 1.0f);

// The list a set's painters append to.
using SpriteList = std::vector<SpriteArt>;

void Add(SpriteList& list, const std::string& name, float width, float height, Vec pivot, const Drawing& draw,
         float zoom = 1.0f);
// Centred pivot.
void AddCentred(SpriteList& list, const std::string& name, float width, float height, const Drawing& draw,
                float zoom = 1.0f);

// Soft blotches (white by default) spread over a disc: stains, puddles, splats.
// With a clip, only the part inside it is drawn.
void Blotches(Painter& painter, Vec centre, float radius, int count, uint32_t seed, Colour colour, float size,
              const Shape* clip = nullptr);
} // namespace Vermora::Art
