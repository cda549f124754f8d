/*
 * Builds a context whose text lookup and effect player are backed by plain containers, so a test
 * can set what a view reads and see what it plays, and turns the pending batch's vertices back
 * into quads. A test makes sprites, lets a view draw, then calls DrawnQuads and can filter the
 * result with OfColour.
 */
#include "tests/render/support/ViewFixture.h"

#include "DrawEngine/SpriteRegistry.h"
#include "common/Exception.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render::Testing
{
ViewFixture::ViewFixture()
    : context{*engine->drawer, *engine->metrics, *engine->registry, screen, nullptr, nullptr}
{
    screen.Resize(320, 240);
    // An unknown key throws instead of giving an empty text, so a test must list the texts its
    // view reads.
    context.text = [this](const std::string& key) {
        auto found = texts.find(key);
        if (found == texts.end())
            throw Common::Exception("There is no constant '" + key + "'");
        return found->second;
    };
    texts[""] = "";
    context.playEffect = [this](int id, float pan) {
        played.push_back(id);
        pans.push_back(pan);
    };
    context.fonts = {font, font, font, font, font, font};
    sheet = engine->registry->AddTexture("font.png");
}

int32_t ViewFixture::MakeSprite(int32_t width, int32_t height)
{
    Graphics::SpriteDef def;
    def.name = "s" + std::to_string(width) + "x" + std::to_string(height);
    def.width = width;
    def.height = height;
    def.centreOffsetX = float(width) / 2;
    def.centreOffsetY = float(height) / 2;
    int32_t id = engine->registry->CreateSprite(sheet, def);
    // The font's own page texture, so sprites and text share one batch.
    const_cast<Graphics::Sprite*>(engine->registry->GetSprite(id))->textures[0] = engine->registry->GetFont(font)->texture;
    return id;
}

std::vector<DrawnQuad> ViewFixture::DrawnQuads()
{
    std::vector<Graphics::BatchVertex> vertices = FlushedVertices();
    std::vector<DrawnQuad> quads;
    // Four vertices make one quad, so 8 vertices give two; a remainder below four is ignored. The
    // colour is that of the quad's first vertex.
    for (size_t i = 0; i + 3 < vertices.size(); i += 4)
    {
        DrawnQuad quad;
        quad.box = {vertices[i].x, vertices[i].y, vertices[i].x, vertices[i].y};
        for (size_t k = i; k < i + 4; ++k)
        {
            quad.box.left = std::min(quad.box.left, vertices[k].x);
            quad.box.right = std::max(quad.box.right, vertices[k].x);
            quad.box.top = std::min(quad.box.top, vertices[k].y);
            quad.box.bottom = std::max(quad.box.bottom, vertices[k].y);
        }
        const Graphics::BatchVertex& v = vertices[i];
        quad.colour = {v.red, v.green, v.blue, v.alpha};
        quads.push_back(quad);
    }
    return quads;
}

bool SameColour(const Graphics::Colour& a, const Graphics::Colour& b)
{
    // Each channel may differ by less than 0.0001, which absorbs float rounding. Alpha counts too,
    // so a faded copy of a colour does not match.
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

std::vector<DrawnQuad> ViewFixture::OfColour(const std::vector<DrawnQuad>& quads, const Graphics::Colour& colour)
{
    std::vector<DrawnQuad> found;
    for (const DrawnQuad& quad : quads)
        if (SameColour(quad.colour, colour))
            found.push_back(quad);
    return found;
}
} // namespace Vermora::Render::Testing
