/*
 * Supplies the colour helpers and pixel operations behind two picture types: drawing is composited
 * in a float Image, and ToBitmap rounds the result to the bytes of a Bitmap.
 */
#include "tools/art/Image.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Art
{
namespace
{
uint8_t ToByte(float value)
{
    // Adding 0.5 rounds to the nearest byte instead of cutting down: 0.5 gives 127.5 + 0.5 = 128.
    return uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

Colour Rgb(uint32_t rgb, float alpha)
{
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, alpha};
}

Colour Mix(const Colour& from, const Colour& to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Colour Shade(const Colour& colour, float factor)
{
    return {std::min(colour.r * factor, 1.0f), std::min(colour.g * factor, 1.0f), std::min(colour.b * factor, 1.0f),
            colour.a};
}

Colour WithAlpha(const Colour& colour, float alpha)
{
    return {colour.r, colour.g, colour.b, alpha};
}

Image::Image(int width, int height) : width(width), height(height), pixels(size_t(width) * size_t(height)) {}

void Image::Blend(int x, int y, const Colour& colour, float coverage)
{
    float a = colour.a * coverage;
    // Leaving here also avoids 0 / 0 below when the target is fully transparent too.
    if (a <= 0.0f)
        return;
    Colour& target = At(x, y);
    // Straight alpha needs the weighted sum divided by the new alpha. Red at 0.5 over a clear
    // pixel gives under = 0 and out = 0.5, so it stays full red and the hidden colour adds
    // nothing.
    float under = target.a * (1.0f - a);
    float out = a + under;
    target.r = (colour.r * a + target.r * under) / out;
    target.g = (colour.g * a + target.g * under) / out;
    target.b = (colour.b * a + target.b * under) / out;
    target.a = out;
}

Bitmap ToBitmap(const Image& image)
{
    Bitmap bitmap(image.GetWidth(), image.GetHeight());
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const Colour& c = image.At(x, y);
            uint8_t* p = bitmap.At(x, y);
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(c.a);
        }
    }
    return bitmap;
}

void CopyInto(Bitmap& target, const Bitmap& source, int x, int y)
{
    // Rows are copied one by one as the widths may differ. Nothing is clipped, so the source must
    // fit in the target at (x, y).
    for (int row = 0; row < source.height; ++row)
        std::copy_n(source.At(0, row), size_t(source.width) * 4, target.At(x, y + row));
}
} // namespace Vermora::Art
