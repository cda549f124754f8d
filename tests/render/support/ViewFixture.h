#pragma once

#include "DrawEngine/BatchVertex.h"
#include "common/Screen.h"
#include "render/ViewContext.h"
#include "tests/DrawEngine/support/DrawingFixture.h"

#include <map>
#include <string>
#include <vector>

namespace Vermora::Render::Testing
{
class TestScreen : public Common::Screen
{
public:
    bool Resize(float width, float height) override
    {
        screenWidth = width;
        screenHeight = height;
        return width > height;
    }
};

// One drawn quad: its bounding box and colour.
struct DrawnQuad
{
    Graphics::Rect box;
    Graphics::Colour colour;
};

// The draw engine over the recording backend at 320 x 240 with the test font as every role font (line height 10,
// letters 5 wide), a sprite sheet, a text table, and the context the views read.
class ViewFixture : public Graphics::Testing::DrawingFixture
{
protected:
    ViewFixture();

    // A sprite of the font's 64 x 32 page with its pivot at its centre.
    int32_t MakeSprite(int32_t width, int32_t height);
    // The quads of the pending batch (a change of blend mode or texture starts another).
    std::vector<DrawnQuad> DrawnQuads();
    // The drawn quads of the colour.
    static std::vector<DrawnQuad> OfColour(const std::vector<DrawnQuad>& quads, const Graphics::Colour& colour);

    TestScreen screen;
    std::map<std::string, std::string> texts;
    std::vector<int> played;
    std::vector<float> pans;
    int32_t sheet = 0;
    Render::ViewContext context;
};

bool SameColour(const Graphics::Colour& a, const Graphics::Colour& b);
} // namespace Vermora::Render::Testing
