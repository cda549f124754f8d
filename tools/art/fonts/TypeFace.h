#pragma once

#include "tools/art/Image.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vermora::Art
{
// One rendered glyph: coverage rows (0..255) and its metrics in pixels.
struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    int advance = 0;
    std::vector<uint8_t> coverage;
};

// A TrueType face of the installed DejaVu family, rendered by FreeType. Raises std::runtime_error.
class TypeFace
{
public:
    // A file name of /usr/share/fonts/truetype/dejavu, e.g. "DejaVuSans-Bold.ttf".
    explicit TypeFace(const std::string& fileName);
    ~TypeFace();
    TypeFace(const TypeFace&) = delete;
    TypeFace& operator=(const TypeFace&) = delete;

    void SetPixelSize(int pixels);
    bool HasGlyph(uint32_t code) const;
    GlyphBitmap Render(uint32_t code) const;
    int GetLineHeight() const;
    int GetAscender() const;
    // The advance of the text at the current size.
    int Measure(std::string_view utf8) const;
    // Draws UTF-8 text with its baseline starting at (x, baseline).
    void Draw(Image& image, std::string_view utf8, int x, int baseline, Colour colour) const;

private:
    void* library = nullptr;
    void* face = nullptr;
};

// Text centred in the image, at the largest size up to `pixels` that fits its width.
void DrawCentredText(Image& image, TypeFace& face, std::string_view utf8, int pixels, Colour colour);
} // namespace Vermora::Art
