/*
 * Derives the extra texture maps from a sprite's colour picture: a darker, more saturated one,
 * bevel normals and a specular strength. The normals depend on the alpha alone, through Heights,
 * while the other two work on each pixel's colour. Alpha passes through unchanged, so the maps
 * share one outline.
 */
#include "tools/art/Maps.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Art
{
namespace
{
float Luminance(const Colour& c)
{
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

// The alpha, blurred by a box of the given radius (twice, for a soft bevel).
std::vector<float> Heights(const Image& image, int radius)
{
    int w = image.GetWidth();
    int h = image.GetHeight();
    std::vector<float> height(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            height[size_t(y) * size_t(w) + size_t(x)] = image.At(x, y).a;
    std::vector<float> blurred(height.size());
    // Each pass blurs rows from height into blurred, then columns back into height, so the result
    // ends in height. Samples past the border repeat the border pixel; radius 3 averages 7
    // samples.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                float sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += height[size_t(y) * size_t(w) + size_t(std::clamp(x + d, 0, w - 1))];
                blurred[size_t(y) * size_t(w) + size_t(x)] = sum / float(2 * radius + 1);
            }
        }
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                float sum = 0;
                for (int d = -radius; d <= radius; ++d)
                    sum += blurred[size_t(std::clamp(y + d, 0, h - 1)) * size_t(w) + size_t(x)];
                height[size_t(y) * size_t(w) + size_t(x)] = sum / float(2 * radius + 1);
            }
        }
    }
    return height;
}
} // namespace

Image MatureMap(const Image& colour)
{
    Image mature(colour.GetWidth(), colour.GetHeight());
    for (int y = 0; y < colour.GetHeight(); ++y)
    {
        for (int x = 0; x < colour.GetWidth(); ++x)
        {
            const Colour& c = colour.At(x, y);
            float grey = Luminance(c);
            // Pushes the channel away from grey, then darkens: 0.7 with grey 0.5 becomes (0.5 +
            // 0.27) * 0.72 = 0.554, while a plain grey of 0.5 becomes 0.36.
            auto saturate = [grey](float v) { return std::clamp((grey + (v - grey) * 1.35f) * 0.72f, 0.0f, 1.0f); };
            mature.At(x, y) = {saturate(c.r), saturate(c.g), saturate(c.b), c.a};
        }
    }
    return mature;
}

Image NormalMap(const Image& colour, float strength)
{
    int w = colour.GetWidth();
    int h = colour.GetHeight();
    std::vector<float> height = Heights(colour, 3);
    auto at = [&](int x, int y)
    { return height[size_t(std::clamp(y, 0, h - 1)) * size_t(w) + size_t(std::clamp(x, 0, w - 1))]; };
    Image normals(w, h);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            float gx = (at(x + 1, y - 1) + 2 * at(x + 1, y) + at(x + 1, y + 1)) -
                       (at(x - 1, y - 1) + 2 * at(x - 1, y) + at(x - 1, y + 1));
            float gy = (at(x - 1, y + 1) + 2 * at(x, y + 1) + at(x + 1, y + 1)) -
                       (at(x - 1, y - 1) + 2 * at(x, y - 1) + at(x + 1, y - 1));
            // The normal leans away from the rise, so red falls below one half on a shape's left
            // edge and green does on its top edge, as y counts downwards.
            float nx = -gx * strength;
            float ny = -gy * strength;
            float length = std::sqrt(nx * nx + ny * ny + 1.0f);
            // Moves -1..1 into the 0..1 a colour can hold: gx = 0.5 and gy = 0 at strength 2 give
            // nx = -1, length 1.414 and red 0.146.
            normals.At(x, y) = {nx / length * 0.5f + 0.5f, ny / length * 0.5f + 0.5f, 1.0f / length * 0.5f + 0.5f,
                                colour.At(x, y).a};
        }
    }
    return normals;
}

Image SpecularMap(const Image& colour)
{
    Image specular(colour.GetWidth(), colour.GetHeight());
    for (int y = 0; y < colour.GetHeight(); ++y)
    {
        for (int x = 0; x < colour.GetWidth(); ++x)
        {
            const Colour& c = colour.At(x, y);
            // Luminance up to 0.35 gives the floor of 0.05; white gives 0.65 * 1.5 * 0.3 + 0.05,
            // about 0.34.
            float shine = std::clamp((Luminance(c) - 0.35f) * 1.5f, 0.0f, 1.0f) * 0.3f + 0.05f;
            specular.At(x, y) = {shine, shine, shine, c.a};
        }
    }
    return specular;
}

void AddWorldMaps(std::vector<SpriteArt>& sprites)
{
    for (SpriteArt& sprite : sprites)
    {
        // This reference points into maps, and push_back may move the elements, so all three maps
        // are built before the first is added. The colour picture must already be there as
        // maps[0].
        const Image& colour = sprite.maps[0];
        Image mature = MatureMap(colour);
        Image normals = NormalMap(colour, 2.0f);
        Image specular = SpecularMap(colour);
        sprite.maps.push_back(std::move(mature));
        sprite.maps.push_back(std::move(normals));
        sprite.maps.push_back(std::move(specular));
    }
}
} // namespace Vermora::Art
