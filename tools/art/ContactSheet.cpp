/*
 * Lays the sprites of one set out in a grid for viewing. The XML gives each sprite's name and
 * rectangle; the rectangle is read from the decoded texture, shrunk if needed, and blended over a
 * checkerboard with a label strip below. The work is done in a float Image and turned into bytes
 * at the end.
 */
#include "tools/art/ContactSheet.h"

#include "tools/art/TextureReader.h"
#include "tools/art/fonts/TypeFace.h"

#include <tinyxml2.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vermora::Art
{
namespace
{
constexpr int Cell = 160;
constexpr int LabelHeight = 16;
constexpr int Columns = 8;

struct Entry
{
    std::string name;
    int x, y, width, height;
};

std::vector<Entry> ReadEntries(const std::filesystem::path& path)
{
    tinyxml2::XMLDocument document;
    if (document.LoadFile(path.string().c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        throw std::runtime_error("Can't read " + path.string());
    std::vector<Entry> entries;
    for (auto* sprite = document.RootElement()->FirstChildElement("sprite"); sprite;
         sprite = sprite->NextSiblingElement())
        entries.push_back({sprite->Attribute("name") ? sprite->Attribute("name") : "", sprite->IntAttribute("x"),
                           sprite->IntAttribute("y"), sprite->IntAttribute("width"), sprite->IntAttribute("height")});
    return entries;
}
} // namespace

Bitmap MakeContactSheet(const std::filesystem::path& spriteSetFile, const std::filesystem::path& textureFile)
{
    std::vector<Entry> entries = ReadEntries(spriteSetFile);
    Bitmap texture = ReadTextureFile(textureFile);
    // Rounds up, so 17 sprites take (17 + 7) / 8 = 3 rows; an empty set still gives one row of
    // bare checkerboard.
    int rows = std::max(1, int(entries.size() + Columns - 1) / Columns);
    Image sheet(Columns * Cell, rows * (Cell + LabelHeight));
    for (int y = 0; y < sheet.GetHeight(); ++y)
        for (int x = 0; x < sheet.GetWidth(); ++x)
            sheet.At(x, y) = ((x / 8 + y / 8) % 2) ? Rgb(0xB8BCC0) : Rgb(0x9098A0);
    TypeFace face("DejaVuSans.ttf");
    face.SetPixelSize(11);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const Entry& e = entries[i];
        int left = int(i % Columns) * Cell;
        int top = int(i / Columns) * (Cell + LabelHeight);
        // Sprites are shrunk but never enlarged, and at least 4 pixels stay free on each side: 304
        // x 100 gives 152 / 304 = 0.5 and is drawn 152 x 50.
        float scale = std::min(1.0f, float(Cell - 8) / float(std::max(e.width, e.height)));
        int w = std::max(1, int(float(e.width) * scale));
        int h = std::max(1, int(float(e.height) * scale));
        int ox = left + (Cell - w) / 2;
        int oy = top + (Cell - h) / 2;
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                // Takes a single texel without filtering; the clamp keeps a rectangle that runs
                // past the texture from reading outside it.
                int sx = std::clamp(e.x + int(float(x) / scale), 0, texture.width - 1);
                int sy = std::clamp(e.y + int(float(y) / scale), 0, texture.height - 1);
                const uint8_t* p = texture.At(sx, sy);
                // The texel's alpha goes in as coverage, since Rgb packs three bytes and leaves
                // alpha at 1.
                sheet.Blend(ox + x, oy + y, Rgb(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]),
                            float(p[3]) / 255.0f);
            }
        }
        for (int x = left; x < left + Cell; ++x)
            sheet.At(x, top + Cell) = Rgb(0x202428);
        for (int y = top + Cell; y < top + Cell + LabelHeight; ++y)
            for (int x = left; x < left + Cell; ++x)
                sheet.At(x, y) = Rgb(0x202428);
        face.Draw(sheet, e.name, left + 3, top + Cell + 12, Rgb(0xFFFFFF));
    }
    return ToBitmap(sheet);
}
} // namespace Vermora::Art
