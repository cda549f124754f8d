/*
 * Turns drawing callbacks into sprites and offers a seeded scatter of blotches for them to use.
 * The callback works in drawing units; the image size and the stored pivot are scaled to pixels.
 */
#include "tools/art/SpriteDrawing.h"

#include "tools/art/Noise.h"

#include <cmath>

namespace Vermora::Art
{
SpriteArt MakeSprite(const std::string& name, float width, float height, Vec pivot, const Drawing& draw, float zoom)
{
    // Partial pixels round up so no edge is lost: 10.3 units at zoom 2 make 21 pixels.
    int w = std::max(1, int(std::ceil(width * zoom)));
    int h = std::max(1, int(std::ceil(height * zoom)));
    SpriteArt sprite{name, {Image(w, h)}, pivot * zoom};
    Painter painter(sprite.maps[0], zoom);
    draw(painter);
    return sprite;
}

void Add(SpriteList& list, const std::string& name, float width, float height, Vec pivot, const Drawing& draw,
         float zoom)
{
    list.push_back(MakeSprite(name, width, height, pivot, draw, zoom));
}

void AddCentred(SpriteList& list, const std::string& name, float width, float height, const Drawing& draw, float zoom)
{
    Add(list, name, width, height, {width / 2, height / 2}, draw, zoom);
}

void Blotches(Painter& painter, Vec centre, float radius, int count, uint32_t seed, Colour colour, float size,
              const Shape* clip)
{
    for (int i = 0; i < count; ++i)
    {
        // One hash supplies the angle, reach and size from separate bits, so a seed repeats its
        // pattern.
        uint32_t h = Hash(seed * 977u + uint32_t(i));
        float angle = float(h & 0xFFFF) / 65535.0f * 6.2831853f;
        // The square root spreads blotches evenly by area; without it they would crowd the centre.
        float reach = std::sqrt(float((h >> 16) & 0xFF) / 255.0f) * radius;
        float r = size * (0.5f + float((h >> 24) & 0xFF) / 255.0f);
        Vec at = Polar(centre, angle, reach);
        Shape blotch = Ellipse(at, r, r * 0.75f, angle);
        painter.Fill(clip ? Intersect(blotch, *clip) : blotch, colour);
    }
}
} // namespace Vermora::Art
