/*
 * Loads a small set of fonts, sprites and sounds, and paints a tiled, slightly dimmed background
 * with a faint light over it. Preload puts the ids it gets into the shared Preloaded, GuiSprites,
 * Fonts and SoundCatalogue, and Draw takes its two sprites from Preloaded, so Preload has to run
 * first. Unload is the last step and works from the ids those shared fields hold at that moment.
 */
#include "render/LaunchScreenView.h"

#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "DrawEngine/SpriteRegistry.h"
#include "account/UserSettings.h"
#include "common/CaseConverter.h"
#include "common/Log.h"
#include "common/Screen.h"
#include "render/FontSet.h"
#include "render/PreloadedSprites.h"
#include "render/sound/ISoundEngine.h"
#include "render/sound/SoundCatalogue.h"

#include <cmath>
#include <string>

namespace Vermora::Render
{
// Stores its arguments and loads nothing. soundEngine may be null: the screen then runs without
// sound and samples keeps its -1 entries.
LaunchScreenView::LaunchScreenView(Graphics::SpriteDrawer& drawer, Graphics::SpriteMetrics& metrics,
                                   Graphics::SpriteRegistry& registry, ISoundEngine* soundEngine, GameFiles& files,
                                   const Common::Screen& output, UserSettings& settings)
    : drawer(drawer), metrics(metrics), registry(registry), soundEngine(soundEngine), files(files), output(output),
      settings(settings)
{
}

void LaunchScreenView::Preload()
{
    PreloadedSprites& p = Preloaded;
    Common::LogMessage("Preload graphic resources");
    LoadFonts();
    Graphics::SpriteSet set = registry.ReadSpriteSet("Sprites/launching.xml");
    p.launchingTexture = registry.AddTexture("Sprites/launching.png");
    // Each sprite name is paired with the address of the field that receives its id. The first
    // entry spells out std::pair to fix the element type, and the bare braces after it convert to
    // that type.
    for (auto [name, field] :
         {std::pair{"white_pixel", &p.white_pixel}, {"block", &GuiSprites.block}, {"block_empty", &GuiSprites.block_empty},
          {"bullet", &GuiSprites.bullet}, {"bullet_smooth", &GuiSprites.bullet_smooth},
          {"language_rus", &p.LanguageSprites[0]}, {"language_eng", &p.LanguageSprites[1]},
          {"language_spa", &p.LanguageSprites[2]}, {"language_ita", &p.LanguageSprites[3]},
          {"language_por", &p.LanguageSprites[4]}, {"language_ukr", &p.LanguageSprites[5]},
          {"language_cze", &p.LanguageSprites[6]}})
        *field = registry.CreateSprite(p.launchingTexture, set.Get(name));
    p.loading_background = registry.AddTexture("Sprites/loading_background.png");
    p.ScreenLight = registry.LoadSprite("Sprites/light.png", "light");
    Common::LogMessage("Sounds for screen resources loading");
    if (soundEngine)
    {
        // The ids are also kept in samples so that Unload can recognise this screen's own sounds
        // in the catalogue.
        samples[0] = SoundCatalogue::Click = soundEngine->LoadSample(1, "Sounds/click.wav");
        samples[1] = SoundCatalogue::Pop = soundEngine->LoadSample(1, "Sounds/pop.wav");
        samples[2] = SoundCatalogue::MenuIn = soundEngine->LoadSample(1, "Sounds/menu_in.wav");
    }
}

void LaunchScreenView::LoadFonts()
{
    // A language change replaces the fonts: the ones this screen loaded before give up their pages.
    for (int32_t font : loadedFonts)
        registry.ReleaseFontPage(font);
    std::string folder = "Fonts/" + settings.common.language + "/";
    CaseConverter caseMap(files, folder + "BicubikCase.xml");
    Fonts.SmallFont = registry.LoadFont(&caseMap, folder + "Bicubik_32.fnt", folder + "Bicubik_32.png");
    Fonts.MediumFont = registry.LoadFont(&caseMap, folder + "Bicubik_42.fnt", folder + "Bicubik_42.png");
    Fonts.TextFont = registry.LoadFont(nullptr, folder + "DejaVu_22.fnt", folder + "DejaVu_22.png");
    loadedFonts = {Fonts.SmallFont, Fonts.MediumFont, Fonts.TextFont};
}

void LaunchScreenView::Draw()
{
    const PreloadedSprites& p = Preloaded;
    float W = output.GetWidth(), H = output.GetHeight();
    float w = metrics.GetSpriteWidth(p.loading_background), h = metrics.GetSpriteHeight(p.loading_background);
    if (w > 0 && h > 0)
    {
        // One tile more than fits whole: a width of 1920 with 512-pixel tiles gives floor(3.75 +
        // 1) = 4 columns, starting at 0, 512, 1024 and 1536. The size check above keeps a zero
        // size out of the division.
        int32_t columns = int32_t(std::floor(W / w + 1)), rows = int32_t(std::floor(H / h + 1));
        for (int32_t column = 0; column < columns; ++column)
            for (int32_t row = 0; row < rows; ++row)
                drawer.DrawSpriteRotated(float(column) * w, float(row) * h, p.loading_background, 1, 0,
                                         {0.9f, 0.9f, 0.9f, 1}, Graphics::BlendMode::Alpha);
    }
    // The scale makes the light 0.75 * (W + H) wide whatever the sprite's own size: at 1920 x 1080
    // that is 2250 pixels, so a 500-pixel sprite is drawn at 4.5.
    float lightWidth = metrics.GetSpriteWidth(p.ScreenLight);
    if (lightWidth > 0)
        drawer.DrawSpriteRotated(std::floor(W * 0.5f), std::floor(H * 0.4f), p.ScreenLight,
                                 (W + H) * 0.75f / lightWidth, 0, {1, 1, 1, 0.05f}, Graphics::BlendMode::Additive);
}

void LaunchScreenView::Unload()
{
    // LoadingScreenView fills white_pixel, loading_background and ScreenLight too, so this has to
    // run before that screen preloads, or its new ids would be freed here.
    PreloadedSprites& p = Preloaded;
    registry.ReleaseFontPage(Fonts.SmallFont);
    registry.ReleaseFontPage(Fonts.MediumFont);
    for (int32_t id : {p.white_pixel, GuiSprites.block, GuiSprites.block_empty, GuiSprites.bullet,
                       GuiSprites.bullet_smooth, p.loading_background, p.ScreenLight, p.launchingTexture})
        registry.Free(id);
    if (!soundEngine)
        return;
    // The freed ids go back to the engine for the next loads: the catalogue must not keep them.
    int* slots[] = {&SoundCatalogue::Click, &SoundCatalogue::Pop, &SoundCatalogue::MenuIn};
    for (int i = 0; i < 3; ++i)
        if (samples[i] >= 0)
        {
            soundEngine->FreeSample(samples[i]);
            // LoadingScreenView also writes Click, so a slot is cleared only while it still holds
            // the id freed here.
            if (*slots[i] == samples[i])
                *slots[i] = -1;
            // Marks the sample as given back, so a second Unload does not free it again.
            samples[i] = -1;
        }
}
} // namespace Vermora::Render
