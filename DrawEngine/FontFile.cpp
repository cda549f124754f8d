/*
 * Parses a font descriptor line by line into a BitmapFont. Each line is cut into blank-separated
 * tokens, the first names the kind of line and the rest are key=value pairs handed to ReadCommon
 * or ReadChar. Aliases wait until the whole text is read, and the UVs come last because they need
 * both the glyph rectangles and the page size.
 */
#include "DrawEngine/FontFile.h"

#include "common/CaseConverter.h"
#include "common/Exception.h"
#include "common/XmlHelpers.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Vermora::Graphics
{
namespace
{
std::vector<std::string> Tokens(std::string_view line)
{
    std::vector<std::string> tokens;
    size_t at = 0;
    while (at < line.size())
    {
        // A carriage return counts as a blank, so lines ending in CR LF give the same tokens as
        // those ending in LF.
        size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos)
            break;
        size_t end = line.find_first_of(" \t\r", start);
        if (end == std::string_view::npos)
            end = line.size();
        tokens.emplace_back(line.substr(start, end - start));
        at = end;
    }
    return tokens;
}

float Real(const std::string& text)
{
    // Reads the leading number: "12px" gives 12 and a text without one gives 0, while "inf" and
    // "nan" raise below.
    float value = float(std::strtod(text.c_str(), nullptr));
    if (!std::isfinite(value))
        throw Common::Exception("Font value '" + text + "' is not a finite number");
    return value;
}

void ReadCommon(const std::string& key, const std::string& value, BitmapFont& font)
{
    if (key == "lineHeight")
        font.lineHeight = Real(value);
    else if (key == "base")
        font.base = Real(value);
    else if (key == "scaleW")
        font.scaleW = Real(value);
    else if (key == "scaleH")
        font.scaleH = Real(value);
    else if (key == "pages")
        font.pages = ParseInt(value);
}

void ReadChar(const std::string& key, const std::string& value, Glyph& glyph)
{
    std::pair<const char*, float Glyph::*> const Reals[] = {{"x", &Glyph::x},
                                                            {"y", &Glyph::y},
                                                            {"width", &Glyph::width},
                                                            {"height", &Glyph::height},
                                                            {"xoffset", &Glyph::xoffset},
                                                            {"yoffset", &Glyph::yoffset},
                                                            {"xadvance", &Glyph::xadvance}};
    // Pairs each key with the field it fills; a key in neither this table nor the test below is
    // ignored.
    for (const auto& [name, field] : Reals)
        if (key == name)
            glyph.*field = Real(value);
    if (key == "page")
        glyph.page = ParseInt(value);
}
} // namespace

void ReadFontDescriptor(std::string_view text, BitmapFont& font, const CaseConverter* caseMap)
{
    // Held back because an alias may take a code whose own line is still to come, and AddGlyph
    // would then raise. With 97 mapped to 65, the glyph of 97 replaces that of 65 in the end,
    // whichever line came first.
    std::vector<std::pair<int32_t, int32_t>> aliases;
    size_t at = 0;
    while (at < text.size())
    {
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::vector<std::string> tokens = Tokens(text.substr(at, end - at));
        at = end + 1;
        if (tokens.empty() || (tokens[0] != "common" && tokens[0] != "char"))
            continue;
        // Set by the id, so pairs standing before it on a "char" line are dropped.
        Glyph* glyph = nullptr;
        for (size_t i = 1; i < tokens.size(); ++i)
        {
            size_t equals = tokens[i].find('=');
            // Without an equals sign the count is npos, so the whole token becomes the key and the
            // value is empty.
            std::string key = tokens[i].substr(0, equals);
            std::string value = equals == std::string::npos ? "" : tokens[i].substr(equals + 1);
            if (tokens[0] == "common")
                ReadCommon(key, value, font);
            else if (key == "id")
            {
                int32_t id = ParseInt(value);
                glyph = &font.AddGlyph(id);
                if (caseMap)
                {
                    // The map is asked for the low 16 bits: id 65601 is looked up as 65.
                    int32_t mapped = int32_t(caseMap->Convert(uint32_t(id) % 65536));
                    if (mapped != id)
                        aliases.emplace_back(id, mapped);
                }
            }
            else if (glyph)
                ReadChar(key, value, *glyph);
        }
    }
    for (const auto& [id, mapped] : aliases)
        font.AddAlias(id, mapped);
    // Keeps ComputeUVs from dividing by zero; a text without a "common" line fails here for a
    // fresh font, whose size is 0 x 0.
    if (!(font.scaleW > 0) || !(font.scaleH > 0))
    {
        std::ostringstream text;
        text << "Font page size " << font.scaleW << " x " << font.scaleH << " is not positive";
        throw Common::Exception(text.str());
    }
    font.ComputeUVs();
}
} // namespace Vermora::Graphics
