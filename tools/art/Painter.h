#pragma once

#include "tools/art/Image.h"
#include "tools/art/Shape.h"

#include <functional>

namespace Vermora::Art
{
// The colour a fill takes at a point (in drawing units).
using Paint = std::function<Colour(Vec)>;

Paint Solid(Colour colour);
Paint Linear(Vec from, Colour fromColour, Vec to, Colour toColour);
Paint Radial(Vec centre, float radius, Colour inner, Colour outer);
// A lit ball: lighter toward the light point, darker at the rim.
Paint Ball(Vec centre, float radius, Colour colour, Vec light);
// Darkens and lightens the paint by seeded noise of the given cell size.
Paint Grain(Paint paint, uint32_t seed, float cell, float amount);

// Draws anti-aliased shapes into an image: a point of the drawing lands at point x zoom pixels.
class Painter
{
public:
    explicit Painter(Image& image, float zoom = 1.0f) : image(image), zoom(zoom) {}

    void Fill(const Shape& shape, const Paint& paint);
    void Fill(const Shape& shape, Colour colour);
    // The shape with an outline of the given width (drawing units) around it.
    void Outlined(const Shape& shape, const Paint& paint, Colour line, float width);
    void Outlined(const Shape& shape, Colour colour, Colour line, float width);
    // Multiplies the alpha of every pixel by the shape's coverage.
    void Mask(const Shape& shape);

    Image& GetImage() { return image; }

private:
    Image& image;
    float zoom;
};
} // namespace Vermora::Art
