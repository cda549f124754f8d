#pragma once

#include "DrawEngine/BitmapFont.h"

#include <string_view>

namespace Vermora
{
class CaseConverter;
}

namespace Vermora::Graphics
{
// Fills the font from the text of a ".fnt" descriptor: its "common" and "char" lines, other lines ignored.
// With a case map, every code the map turns into another becomes an alias of its own glyph there.
void ReadFontDescriptor(std::string_view text, BitmapFont& font, const CaseConverter* caseMap);
} // namespace Vermora::Graphics
