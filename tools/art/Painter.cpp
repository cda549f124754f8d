/*
 * Rasterises distance-field shapes into an image. For each pixel near a shape, the pixel centre is
 * divided by the zoom to get a drawing point, the signed distance there becomes an edge coverage,
 * and the paint's colour at that point is blended in by it. Paints are closures that hold their
 * inputs by value, so they can wrap one another. Later fills land over earlier ones, so call order
 * is layer order.
 */
#include "tools/art/Painter.h"

#include "tools/art/Noise.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Art
{
Paint Solid(Colour colour)
{
    return [colour](Vec) { return colour; };
}

Paint Linear(Vec from, Colour fromColour, Vec to, Colour toColour)
{
    Vec axis = to - from;
    // When both ends coincide the axis is zero; the floor keeps the division defined and t at 0,
    // so fromColour fills everything.
    float lengthSquared = std::max(axis.x * axis.x + axis.y * axis.y, 1e-6f);
    return [=](Vec p)
    {
        Vec d = p - from;
        float t = std::clamp((d.x * axis.x + d.y * axis.y) / lengthSquared, 0.0f, 1.0f);
        return Mix(fromColour, toColour, t);
    };
}

Paint Radial(Vec centre, float radius, Colour inner, Colour outer)
{
    return [=](Vec p) { return Mix(inner, outer, std::clamp(Length(p - centre) / radius, 0.0f, 1.0f)); };
}

Paint Ball(Vec centre, float radius, Colour colour, Vec light)
{
    Colour rim = Shade(colour, 0.55f);
    Colour shine = Mix(colour, Rgb(0xFFFFFF), 0.45f);
    return [=](Vec p)
    {
        float edge = std::clamp(Length(p - centre) / radius, 0.0f, 1.0f);
        float glow = std::clamp(1.0f - Length(p - light) / radius, 0.0f, 1.0f);
        // Squaring holds the rim colour back to the edge: halfway out, edge is 0.5 but only 0.25
        // of the rim is mixed in.
        Colour base = Mix(colour, rim, edge * edge);
        return Mix(base, shine, glow * glow);
    };
}

Paint Grain(Paint paint, uint32_t seed, float cell, float amount)
{
    Noise noise(seed);
    return [=](Vec p)
    {
        float n = noise.Fractal(p.x / cell, p.y / cell, 3) - 0.5f;
        return Shade(paint(p), 1.0f + n * 2.0f * amount);
    };
}

void Painter::Fill(const Shape& shape, const Paint& paint)
{
    const Box& b = shape.bounds;
    // Coverage reaches half a pixel past the shape's edge, hence the one-pixel margin. A box
    // wholly off the image leaves an empty range, so nothing is drawn.
    int left = std::max(int(std::floor(b.left * zoom)) - 1, 0);
    int top = std::max(int(std::floor(b.top * zoom)) - 1, 0);
    int right = std::min(int(std::ceil(b.right * zoom)) + 1, image.GetWidth() - 1);
    int bottom = std::min(int(std::ceil(b.bottom * zoom)) + 1, image.GetHeight() - 1);
    for (int y = top; y <= bottom; ++y)
    {
        for (int x = left; x <= right; ++x)
        {
            Vec p{(float(x) + 0.5f) / zoom, (float(y) + 0.5f) / zoom};
            // The distance is scaled to pixels: on the edge coverage is 0.5, half a pixel inside
            // it is 1. At zoom 2, a point 0.1 units outside gets 0.5 - 0.2 = 0.3.
            float coverage = std::clamp(0.5f - shape.distance(p) * zoom, 0.0f, 1.0f);
            if (coverage > 0.0f)
                image.Blend(x, y, paint(p), coverage);
        }
    }
}

void Painter::Fill(const Shape& shape, Colour colour)
{
    Fill(shape, Solid(colour));
}

void Painter::Outlined(const Shape& shape, const Paint& paint, Colour line, float width)
{
    // The grown shape goes down first and the paint covers its middle, which leaves the line
    // showing around the outside.
    Fill(Grow(shape, width), line);
    Fill(shape, paint);
}

void Painter::Outlined(const Shape& shape, Colour colour, Colour line, float width)
{
    Outlined(shape, Solid(colour), line, width);
}

void Painter::Mask(const Shape& shape)
{
    // This visits the whole image rather than the shape's bounds, because pixels far outside must
    // lose their alpha too.
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            Vec p{(float(x) + 0.5f) / zoom, (float(y) + 0.5f) / zoom};
            image.At(x, y).a *= std::clamp(0.5f - shape.distance(p) * zoom, 0.0f, 1.0f);
        }
    }
}
} // namespace Vermora::Art
