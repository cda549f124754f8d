#pragma once

#include "DrawEngine/Rect.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Common
{
class Screen;
}

namespace Vermora::Graphics
{
class SpriteDrawer;
class SpriteMetrics;
class SpriteRegistry;
} // namespace Vermora::Graphics

namespace Vermora::Render
{
// The role fonts the views draw with: font indices of the sprite registry, -1 while not loaded.
struct ViewFonts
{
    int32_t huge = -1;
    int32_t large = -1;
    int32_t medium = -1;
    int32_t small = -1;
    int32_t text = -1;
    int32_t largeText = -1;
};

// Sprite ids (0 none) of the interface pictures the views share.
struct ViewSprites
{
    int32_t bullet = 0;
    int32_t bulletSmooth = 0;
    int32_t block = 0;
    int32_t blockEmpty = 0;
    int32_t egg = 0;
    int32_t eggCracked = 0;
    int32_t whitePixel = 0;
    int32_t personCard = 0;
    int32_t greenlightBanner = 0;
    std::array<int32_t, 7> languages{};
};

namespace ViewColours
{
constexpr Graphics::Colour Red{0.682353f, 0.0823529f, 0.164706f, 1};
constexpr Graphics::Colour White{1, 1, 1, 1};
constexpr Graphics::Colour Black{0, 0, 0, 1};
constexpr Graphics::Colour Shadow{0, 0, 0, 160.0f / 255.0f};
constexpr Graphics::Colour Green{0.466667f, 0.737255f, 0.258824f, 1};
constexpr Graphics::Colour DarkRed{0.705882f, 0.0392157f, 0.0392157f, 1};
constexpr Graphics::Colour Gold{1, 0.8f, 0, 1};
} // namespace ViewColours

// What every screen view reads: the drawer, the measures, the output size, the texts, the role fonts,
// the screen metrics, the shared sprites, the interface switch, the blink phases and the effect player.
// The renderer owns one and updates it; the views hold it by reference.
struct ViewContext
{
    Graphics::SpriteDrawer& drawer;
    const Graphics::SpriteMetrics& metrics;
    const Graphics::SpriteRegistry& registry;
    const Common::Screen& screen;
    // The localized text of a key; raises for a missing key.
    std::function<std::string(const std::string&)> text;
    // An interface sound by its catalogue id and pan (the sound renderer's effect rule).
    std::function<void(int, float)> playEffect;
    ViewFonts fonts;
    ViewSprites sprites;
    // Entry n is screen metric n.
    std::array<float, 20> screenMetrics{};
    bool interfaceOn = true;
    // Toggling every 0.3 s and every 1.2 s.
    bool fastBlink = false;
    bool slowBlink = false;

    float Width() const;
    float Height() const;
    float Metric(int n) const { return screenMetrics[size_t(n)]; }
    std::string Text(const std::string& key) const { return text(key); }
    void Play(int id, float pan = 0) const
    {
        if (playEffect && id >= 0)
            playEffect(id, pan);
    }
    float LineHeight(int32_t font) const;
    float TextWidth(int32_t font, std::string_view text) const;
    float SpriteWidth(int32_t id) const;
    float SpriteHeight(int32_t id) const;
    // The rectangle the sprite covers when drawn unturned at scale 1 with its pivot at (x, y); empty at (x, y)
    // for an id that names nothing.
    Graphics::Rect SpriteBox(int32_t id, float x, float y) const;

    // The text's shade (below), then the text in its colour at (floor(x + 0.5), ...).
    void DrawShadowedText(float x, float y, int32_t font, std::string_view text, const Graphics::Colour& colour,
                          const Graphics::Colour& shadow = ViewColours::Shadow, float offset = 2) const;
    // The text in the shadow colour left, right, above and below its place (a pixel for every 40 of the font's
    // line height, at least one), so it reads on any floor, and at (floor(x + offset + 0.5), ...) as its drop
    // shadow.
    void DrawTextShade(float x, float y, int32_t font, std::string_view text, const Graphics::Colour& shadow,
                       float offset = 2) const;
    // Turned by the angle and scaled: first in the shadow colour offset down and right, then in its colour.
    void DrawShadowedSprite(float x, float y, int32_t id, const Graphics::Colour& colour,
                            const Graphics::Colour& shadow = ViewColours::Shadow, float offset = 2, float scale = 1,
                            float angle = 0) const;
};

// The colour with its alpha replaced.
constexpr Graphics::Colour WithAlpha(Graphics::Colour colour, float alpha)
{
    colour.a = alpha;
    return colour;
}
} // namespace Vermora::Render
