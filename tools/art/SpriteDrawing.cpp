#include "tools/art/SpriteDrawing.h"

#include "tools/art/Noise.h"

#include <cmath>

namespace Vermora::Art
{
SpriteArt MakeSprite(const std::string& name, float width, float height, Vec pivot, const Drawing& draw, float zoom)
{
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

void AddNinePieces(SpriteList& list, const std::string& prefix, float piece,
                   const std::function<void(Painter&, Vec origin)>& draw)
{
    struct Part
    {
        const char* name;
        int column;
        int row;
    };
    const Part parts[] = {{"center", 1, 1},
                          {"corner_top_left", 0, 0},
                          {"corner_top_right", 2, 0},
                          {"corner_bottom_left", 0, 2},
                          {"corner_bottom_right", 2, 2},
                          {"top", 1, 0},
                          {"bottom", 1, 2},
                          {"left", 0, 1},
                          {"right", 2, 1}};
    for (const Part& part : parts)
        Add(list, prefix + part.name, piece, piece, {0, 0},
            [&](Painter& p) {
                draw(p, Vec{-float(part.column) * piece, -float(part.row) * piece});
            });
}

void Blotches(Painter& painter, Vec centre, float radius, int count, uint32_t seed, Colour colour, float size,
              const Shape* clip)
{
    for (int i = 0; i < count; ++i)
    {
        uint32_t h = Hash(seed * 977u + uint32_t(i));
        float angle = float(h & 0xFFFF) / 65535.0f * 6.2831853f;
        float reach = std::sqrt(float((h >> 16) & 0xFF) / 255.0f) * radius;
        float r = size * (0.5f + float((h >> 24) & 0xFF) / 255.0f);
        Vec at = Polar(centre, angle, reach);
        Shape blotch = Ellipse(at, r, r * 0.75f, angle);
        painter.Fill(clip ? Intersect(blotch, *clip) : blotch, colour);
    }
}
} // namespace Vermora::Art
