#pragma once

#include "engine/base/ptr.h"
#include "engine/graphics/Texture.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Vermora::Graphics
{
// One drawn character of a bitmap font, in page-texture pixels.
struct Glyph
{
    float x = 0, y = 0, width = 0, height = 0;
    float xoffset = 0, yoffset = 0;
    float xadvance = 0;
    int32_t page = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// A font of one page texture and a glyph per code point; aliases share their code's glyph.
class BitmapFont
{
public:
    // The new, zeroed glyph; raises Common::Exception "Symbol N already loaded" for a code that has one.
    Glyph& AddGlyph(int32_t code);
    // The code's glyph, else the glyph of '?'; null when the font has neither.
    const Glyph* GetGlyph(int32_t code) const;
    // Whether the code has a glyph of its own.
    bool HasGlyph(int32_t code) const { return glyphs.count(code) != 0; }
    // The alias draws with the code's glyph, replacing a glyph it had;
    // raises Common::Exception "Symbol N is not exists" for a code without one.
    void AddAlias(int32_t code, int32_t alias);
    // UV boxes from the glyph rectangles and the page size.
    void ComputeUVs();

    float lineHeight = 0, base = 0, scaleW = 0, scaleH = 0;
    int32_t pages = 0;
    Corvane::ptr<Corvane::Graphics::Texture> texture;

private:
    // Shared records: an alias holds the same record, which lives while any code maps to it.
    std::map<int32_t, std::shared_ptr<Glyph>> glyphs;
};
} // namespace Vermora::Graphics
