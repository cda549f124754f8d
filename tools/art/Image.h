#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vermora::Art
{
// Straight (not premultiplied) colour with channels in 0..1.
struct Colour
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

Colour Rgb(uint32_t rgb, float alpha = 1.0f);
Colour Mix(const Colour& from, const Colour& to, float t);
Colour Shade(const Colour& colour, float factor);
Colour WithAlpha(const Colour& colour, float alpha);

// A float RGBA picture, row 0 at the top.
class Image
{
public:
    Image() = default;
    Image(int width, int height);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    Colour& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    const Colour& At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    // Composites the colour over the pixel with the given coverage.
    void Blend(int x, int y, const Colour& colour, float coverage);

private:
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;
};

// An 8-bit RGBA picture in the byte order the texture files keep.
struct Bitmap
{
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), bytes(size_t(width) * size_t(height) * 4, 0) {}

    uint8_t* At(int x, int y) { return &bytes[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* At(int x, int y) const { return &bytes[(size_t(y) * size_t(width) + size_t(x)) * 4]; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;
};

Bitmap ToBitmap(const Image& image);
// Copies the bitmap into the target with its top-left corner at (x, y).
void CopyInto(Bitmap& target, const Bitmap& source, int x, int y);
} // namespace Vermora::Art
