#pragma once

#include "DrawEngine/BitmapFont.h"
#include "DrawEngine/Rect.h"
#include "account/UserSettings.h"
#include "common/GameFiles.h"
#include "core/LocalizedConstants.h"
#include "render/DialoguePersonSprites.h"
#include "render/FontSet.h"
#include "render/PreloadedSprites.h"
#include "render/ViewContext.h"
#include "tests/render/support/ViewFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Vermora::Render::Testing
{
// The window width, height and language of a shot of the shipped screens.
using ShippedShotSize = std::tuple<int32_t, int32_t, const char*>;

// The two sizes in both languages.
inline auto ShippedSizesAndLanguages()
{
    return ::testing::Values(ShippedShotSize{1024, 650, "eng"}, ShippedShotSize{1920, 1080, "eng"},
                             ShippedShotSize{1024, 650, "rus"}, ShippedShotSize{1920, 1080, "rus"});
}

// "1024x650eng" and so on.
inline std::string ShippedShotName(const ::testing::TestParamInfo<ShippedShotSize>& info)
{
    return std::to_string(std::get<0>(info.param)) + "x" + std::to_string(std::get<1>(info.param)) +
           std::get<2>(info.param);
}

// A quad the frame drew: its box, its texture coordinates, its colour and, for a glyph, the font and the code.
struct MeasuredQuad
{
    Graphics::Rect box;
    Graphics::Rect uv;
    Graphics::Colour colour;
    const Corvane::Graphics::Texture* texture = nullptr;
    int32_t font = -1;
    uint32_t code = 0;
};

// The glyphs of one font and colour drawn left to right on one line: a drawn text.
struct MeasuredText
{
    Graphics::Rect box;
    Graphics::Colour colour;
    int32_t font = -1;
    // The first code of each glyph (a capitals font reads in capitals), for messages.
    std::string text;
    std::vector<const Graphics::Glyph*> glyphs;

    // Whether the glyphs are the ones the font draws for the text.
    bool Reads(const Graphics::SpriteRegistry& registry, std::string_view expected) const;
};

// What a frame drew, measured from its quads.
struct Measures
{
    std::vector<MeasuredQuad> quads;
    // The texts in drawing order, without their shades (copies in translucent black).
    std::vector<MeasuredText> texts;
    // The quads drawn with the sprite's texture inside its texture coordinates, in drawing order.
    std::vector<MeasuredQuad> OfSprite(int32_t id) const;
    // The first text that reads so in its font; raises when there is none.
    const MeasuredText& Text(const std::string& text) const;
    bool HasText(const std::string& text) const;

    const Graphics::SpriteRegistry* registry = nullptr;
};

// One shot of the shipped art: the measures of the frame and its pixels.
struct ShippedShot
{
    Measures measures;
    std::vector<uint8_t> pixels;
};

// The data set's sprites and fonts loaded as the loading screen leaves them, for one output size and language,
// on two draw engines: the recording backend, whose frames are measured quad by quad, and Mesa, whose frames
// are written as PNG files under the build folder. The views drawn through Shoot see the context the game
// gives them (the presentation tables of the screen class) and the language's common and level texts.
class ShippedArt
{
public:
    ShippedArt(int32_t width, int32_t height, const std::string& language);
    ~ShippedArt();
    ShippedArt(const ShippedArt&) = delete;
    ShippedArt& operator=(const ShippedArt&) = delete;

    // Draws the scene once on each engine over a plain backdrop, writes "Shipped-<name>-<W>x<H>-<language>.png"
    // and answers the measures and pixels. The scene makes its views itself: it runs once per engine.
    using Scene = std::function<void(ViewContext&)>;
    ShippedShot Shoot(const std::string& name, const Scene& scene);

    const int32_t width;
    const int32_t height;
    const std::string language;
    // The colour the frames are cleared to, as RGBA.
    std::array<float, 4> backdrop{0.32f, 0.42f, 0.36f, 1};
    GameFiles files{"", VERMORA_BINARY_DIR "/Vermora.dat"};
    UserSettings settings;
    std::unique_ptr<LocalizedConstants> constants;

private:
    struct Stage;
    struct SavedTables;
    struct Engines;

    void Use(Stage& stage);
    void Draw(Stage& stage, const Scene& scene);

    std::unique_ptr<SavedTables> saved;
    std::unique_ptr<Engines> engines;
    std::unique_ptr<Stage> recording;
    std::unique_ptr<Stage> mesa;
};

// Whether the boxes share more than a sliver (each shrunk by the tolerance first).
bool Overlap(const Graphics::Rect& a, const Graphics::Rect& b, float tolerance = 1);
// Whether the box lies inside the other, give or take the tolerance.
bool Inside(const Graphics::Rect& box, const Graphics::Rect& outer, float tolerance = 1);
Graphics::Rect Union(const std::vector<MeasuredQuad>& quads);
std::string Describe(const Graphics::Rect& box);
} // namespace Vermora::Render::Testing
