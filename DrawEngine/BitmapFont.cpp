/*
 * Keeps a font's map from code points to shared glyph records, which ComputeUVs turns into texture
 * boxes once the rectangles and a non-zero page size are set.
 */
#include "DrawEngine/BitmapFont.h"

#include "common/Exception.h"

#include <string>

namespace Vermora::Graphics
{
Glyph& BitmapFont::AddGlyph(int32_t code)
{
    auto [at, added] = glyphs.emplace(code, std::make_shared<Glyph>());
    if (!added)
        throw Common::Exception("Symbol " + std::to_string(code) + " already loaded");
    return *at->second;
}

const Glyph* BitmapFont::GetGlyph(int32_t code) const
{
    auto at = glyphs.find(code);
    if (at == glyphs.end())
        at = glyphs.find('?');
    return at == glyphs.end() ? nullptr : at->second.get();
}

void BitmapFont::AddAlias(int32_t code, int32_t alias)
{
    auto at = glyphs.find(code);
    if (at == glyphs.end())
        throw Common::Exception("Symbol " + std::to_string(code) + " is not exists");
    // Copies the pointer, so later changes to the record, UVs included, show under both codes.
    glyphs[alias] = at->second;
}

void BitmapFont::ComputeUVs()
{
    for (auto& [code, glyph] : glyphs)
    {
        // An aliased record is recomputed with the same result; x 64 on a 256 wide page gives u0
        // 0.25.
        glyph->u0 = glyph->x / scaleW;
        glyph->v0 = glyph->y / scaleH;
        glyph->u1 = (glyph->x + glyph->width) / scaleW;
        glyph->v1 = (glyph->y + glyph->height) / scaleH;
    }
}
} // namespace Vermora::Graphics
