#pragma once

#include <cstdint>
#include <string>

namespace Common
{
class Screen;
}

namespace Vermora
{
class GameFiles;
class UserSettings;
namespace Graphics
{
class SpriteRegistry;
}
} // namespace Vermora

namespace Vermora::Render
{
// Font indices of the seven roles, -1 until assigned.
struct RoleFonts
{
    int32_t HugeFont = -1;
    int32_t LargeFont = -1;
    int32_t MediumFont = -1;
    int32_t SmallFont = -1;
    int32_t TextFont = -1;
    int32_t LargeTextFont = -1;
    int32_t DisplayFont = -1;
};
extern RoleFonts Fonts;

// The 19 layout values of the screen class; ScreenMetrics[n] is metric n (index 0 unused).
extern float ScreenMetrics[20];

// The interface sprites in the variant of the screen class.
struct GuiSpriteSlots
{
    // From the dialogues set.
    int32_t bullet, bullet_smooth, block, block_empty, dialogue_egg, egg_cracked, arrow;
    // From the gui set.
    int32_t worm, worm_empty, egg_frame, egg, strip, strip_empty, help_arrow_right, help_arrow_left, help_arrow_ring,
        hbar_frame_left, hbar_frame_middle, hbar_frame_right, vbar_frame_top, vbar_frame_middle, vbar_frame_bottom,
        timer;
};
extern GuiSpriteSlots GuiSprites;

// 2 when the shorter side is above 960 pixels, 1 above 715, else 0.
int32_t ScreenClass(float width, float height);

// The current language's thirteen bitmap fonts, loaded on first use, and what depends on the screen class.
class FontSet
{
public:
    static constexpr int32_t Entries = 13;

    FontSet(UserSettings& settings, Graphics::SpriteRegistry& registry, const Common::Screen& output,
            GameFiles& files);

    // The settings' language and the role fonts of the current class.
    void Load();
    // Load, then the dialogue persons' sprites, the gui sprite slots and the screen metrics of the class.
    void ApplyScreenClass();
    // The entry's font index, loading it on first use.
    int32_t GetFont(int32_t entry);
    // New paths for the language; a change releases the page textures of the fonts loaded so far.
    void MakeFontPaths(const std::string& code);

    int32_t GetScreenClass() const { return screenClass; }

private:
    struct FontEntry
    {
        std::string path;
        bool loaded = false;
        bool noCaseMap = false;
        int32_t index = -1;
    };

    UserSettings& settings;
    Graphics::SpriteRegistry& registry;
    const Common::Screen& output;
    GameFiles& files;
    int32_t screenClass = 0;
    FontEntry entries[Entries];
    std::string language;
};
} // namespace Vermora::Render
