/*
 * Draws an animated loading screen driven by two inputs: the loading progress in percent from the
 * core and the level of the fade transition. The constructor loads the resources and Resize makes
 * the half-size canvas for the lights. On each frame Update turns the inputs into the worm angle
 * and the flags flicker and lampHitch, which Draw and FillLightCanvas then read. Draw fills the
 * light canvas first, paints the screen and lays the canvas over it before the texts and the worm.
 * Unload ends the sequence.
 */
#include "render/LoadingScreenView.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "DrawEngine/SpriteRegistry.h"
#include "account/UserSettings.h"
#include "common/CaseConverter.h"
#include "common/Log.h"
#include "common/Screen.h"
#include "core/LocalizedConstants.h"
#include "core/ICore4Renderer.h"
#include "render/FadeView.h"
#include "render/PreloadedSprites.h"
#include "render/sound/ISoundEngine.h"
#include "render/sound/SoundCatalogue.h"
#include "render/sound/SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vermora::Render
{
namespace
{
using Graphics::BlendMode;
using Graphics::Colour;

constexpr float TwoPi = 6.2831855f;
// Alpha of the shadows under the worm and the percentage, about 0.63.
constexpr float Shadow = 160.0f / 255.0f;
const Colour White{1, 1, 1, 1};
const Colour RedWorm{174.0f / 255.0f, 21.0f / 255.0f, 42.0f / 255.0f, 1};
const char* const VersionText = "4.1.102.757";
} // namespace

// Loads everything at once, so the language in settings must already be the wanted one: it decides
// which font is read. The light canvas is not made here but in Resize. soundEngine, core,
// constants and soundRenderer may be null, and each is tested before use.
LoadingScreenView::LoadingScreenView(GameFiles& files, Graphics::DrawEngine& drawEngine, ISoundEngine* soundEngine,
                                     ICore4Renderer* core, LocalizedConstants* constants,
                                     SoundRenderer* soundRenderer, FadeView& fadeView, const Common::Screen& output,
                                     UserSettings& settings)
    : files(files), drawEngine(drawEngine), soundEngine(soundEngine), core(core),
      constants(constants), soundRenderer(soundRenderer), fadeView(fadeView), output(output), settings(settings)
{
    Preload();
}

// Maps the output width to a scale from 0 to 1 that shrinks more slowly than the width. The factor
// is 1/1920, so 1920 and wider give 1, while 960 gives k = 0.5 and a scale of 0.5 * 1.5 = 0.75.
float LoadingScreenView::LayoutScale(float width)
{
    float k = std::clamp(width * 0.0005208333f, 0.0f, 1.0f);
    return k * (2 - k);
}

void LoadingScreenView::Preload()
{
    Graphics::SpriteRegistry& registry = *drawEngine.registry;
    PreloadedSprites& p = Preloaded;
    Common::LogMessage("Preload graphic resources");
    std::string folder = "Fonts/" + settings.common.language + "/";
    CaseConverter caseMap(files, folder + "BicubikCase.xml");
    // The id stays in this object and not in Fonts, so the shared fonts are left as they are.
    font = registry.LoadFont(&caseMap, folder + "Bicubik_42.fnt", folder + "Bicubik_42.png");

    Graphics::SpriteSet loading = registry.ReadSpriteSet("Sprites/loading.xml");
    p.loadingTexture = registry.AddTexture("Sprites/loading.png");
    // The English and Russian logos and titles are both loaded because Draw chooses between them
    // on every frame.
    for (auto [name, field] : {std::pair{"worm", &p.worm}, {"bottom_shadow", &p.bottom_shadow}, {"logo_eng", &p.logo_eng},
                               {"logo_rus", &p.logo_rus}, {"title_eng", &p.title_eng}, {"title_rus", &p.title_rus},
                               {"white_pixel", &p.white_pixel}})
        *field = registry.CreateSprite(p.loadingTexture, loading.Get(name));
    Graphics::SpriteSet lamp = registry.ReadSpriteSet("Sprites/loading_lamp.xml");
    p.loadingLampTexture = registry.AddTexture("Sprites/loading_lamp.png");
    p.lamp = registry.CreateSprite(p.loadingLampTexture, lamp.Get("lamp"));
    p.vertical_light = registry.CreateSprite(p.loadingLampTexture, lamp.Get("vertical_light"));
    p.loading_background = registry.AddTexture("Sprites/loading_background.png");
    p.ScreenLight = registry.LoadSprite("Sprites/light.png", "light");
    p.darkness = registry.LoadSprite("Sprites/loading_darkness.png", "darkness");

    Common::LogMessage("Sounds for screen resources loading");
    if (soundEngine)
    {
        SoundCatalogue::Click = soundEngine->LoadSample(1, "Sounds/click.wav");
        SoundCatalogue::LampHitch = soundEngine->LoadSample(1, "Sounds/lamp_hitch.wav");
        SoundCatalogue::LampHitchOff = soundEngine->LoadSample(1, "Sounds/lamp_hitch_off.wav");
        SoundCatalogue::LampHitchOn = soundEngine->LoadSample(1, "Sounds/lamp_hitch_on.wav");
    }
}

// Has to run before the first Draw that should show the lights, and again whenever the output size
// changes. The old canvas is freed first so that repeated calls keep just one. An output of 1920 x
// 1080 gives 960 x 540, and the lower limit of 1 keeps an empty output from asking for a target
// without pixels.
void LoadingScreenView::Resize()
{
    Graphics::SpriteRegistry& registry = *drawEngine.registry;
    if (lightCanvas > 0)
        registry.Free(lightCanvas);
    int32_t width = std::max(int32_t(output.GetWidth() / 2), 1);
    int32_t height = std::max(int32_t(output.GetHeight() / 2), 1);
    lightCanvas = registry.CreateRenderTarget(width, height, -1);
}

// A percentage: Draw multiplies it by 0.01 and prints it with a percent sign. Without a core it
// stays at 0.
float LoadingScreenView::Progress() const
{
    return core ? core->GetLoadingProgress() : 0;
}

void LoadingScreenView::Play(int sample)
{
    if (soundRenderer)
        soundRenderer->PlayEffect(sample, 0);
}

void LoadingScreenView::Update(float step)
{
    // A full turn takes 6.283 / 1.5, about 4.19 units of step. Past it the angle restarts at 0,
    // which keeps it from growing without limit.
    angle += step * 1.5f;
    if (angle > TwoPi)
        angle = 0;

    float light = fadeView.GetTransition().level;
    if (light > 0.6f && light < 1.0f)
    {
        static constexpr float Segments[6] = {0.1f, 0.06f, 0.02f, 0.08f, 0.02f, 0.02f};
        float x = light - 0.6f;
        // Counts how many segments the fade has entered since 0.6; flicker is set on even counts.
        // At 0.65 the count is 1 and the flag is off, at 0.73 it is 2 and on, at 0.77 it is 3 and
        // off. The segments add up to 0.3, so above 0.9 the limit of 6 is what stops the loop at
        // the array's end. The flag is then on, and it keeps that value once the level reaches 1
        // and this block is skipped.
        int i = 0;
        while (x > 0 && i < 6)
            x -= Segments[i++];
        flicker = i % 2 == 0;
        // The range spans many frames, so the flag limits the sound to the first of them.
        if (!flickerSoundPlayed)
        {
            flickerSoundPlayed = true;
            Play(SoundCatalogue::LampHitch);
        }
    }

    float p = Progress();
    // Between 85 and 88 percent the left lamp dims, and above 88 it recovers. The second branch
    // needs the first to have run: if progress jumps from 84 to 90 between two updates, neither
    // sound plays and the lamp stays as it was. hitchOffPlayed remains set afterwards, so the pair
    // does not repeat.
    if (p > 85 && p < 88 && !hitchOffPlayed)
    {
        Play(SoundCatalogue::LampHitchOff);
        lampHitch = true;
        hitchOffPlayed = true;
    }
    else if (p > 88 && hitchOffPlayed && lampHitch)
    {
        Play(SoundCatalogue::LampHitchOn);
        lampHitch = false;
    }
}

void LoadingScreenView::Draw()
{
    Graphics::SpriteDrawer& drawer = *drawEngine.drawer;
    const Graphics::SpriteMetrics& metrics = *drawEngine.metrics;
    const PreloadedSprites& sprites = Preloaded;
    float W = output.GetWidth(), H = output.GetHeight();
    float s = LayoutScale(W);
    float p = Progress();
    float light = fadeView.GetTransition().level;
    bool russian = settings.common.language == "rus";
    // The lamps stand symmetrically around the middle, and their distance shrinks with the square
    // of the scale. An 800-pixel light at s = 0.75 on a width of 960 gives a half span of 225 and
    // lamps at 255 and 705.
    float halfSpan = metrics.GetSpriteWidth(sprites.ScreenLight) * s * s / 2;
    float leftLamp = std::floor(W / 2 - halfSpan), rightLamp = std::floor(W / 2 + halfSpan);
    // Filled before the screen so the scene target is not switched away from in the middle of the frame.
    bool lit = FillLightCanvas(s, leftLamp, rightLamp, light, p);

    float w = metrics.GetSpriteWidth(sprites.loading_background), h = metrics.GetSpriteHeight(sprites.loading_background);
    // A sprite without size would cause a division by zero in the tile counts; the rest of the
    // screen is drawn regardless.
    if (w > 0 && h > 0)
    {
        int32_t columns = int32_t(std::floor(W / w + 1)), rows = int32_t(std::floor(H / h + 1));
        for (int32_t column = 0; column < columns; ++column)
            for (int32_t row = 0; row < rows; ++row)
                drawer.DrawSpriteRotated(float(column) * w, float(row) * h, sprites.loading_background, 1, 0, White,
                                         BlendMode::Alpha);
    }

    drawer.DrawSpriteRotated(W / 2, H / 2, russian ? sprites.logo_rus : sprites.logo_eng, s, 0, White, BlendMode::Alpha);
    int32_t title = russian ? sprites.title_rus : sprites.title_eng;
    drawer.DrawSpriteRotated(W / 2, H / 2, title, s, 0, White, BlendMode::Alpha);
    // Squaring the progress delays the title's single pulse: its glow is 0 at 0 percent, 0.1 at
    // 50, reaches 0.2 near 71 and is back to 0 at 100.
    float q = (p * 0.01f) * (p * 0.01f);
    // A glow of alpha 0 adds nothing; the darkness below rewrites the alpha it would have written.
    if (float glow = 0.1f * (1 - std::cos(TwoPi * q)); glow > 0)
        drawer.DrawSpriteRotated(W / 2, H / 2, title, s, 0, {1, 1, 1, glow}, BlendMode::Additive);

    drawer.DrawSpriteInRect(sprites.bottom_shadow, {0, std::floor(H - H / 3), W, H}, White, BlendMode::Alpha);
    // Full darkness at fade level 0, alpha 0.6 at 0.25 and a constant 0.2 from 0.5 on. It is drawn
    // after the background, logo and title and before the lamps and texts, so only the former are
    // darkened.
    drawer.DrawSpriteInRect(sprites.darkness, {0, 0, W, H}, {0, 0, 0, 0.2f + 0.8f * std::max(1 - 2 * light, 0.0f)},
                            BlendMode::Darken);

    for (float x : {leftLamp, rightLamp})
    {
        // x is a plain copy of one of the two values, so the exact comparison is reliable. The
        // right lamp alone follows flicker here.
        float alpha = x == rightLamp && flicker ? 0.18f : 0.2f;
        drawer.DrawSpriteRotated(x, 0, sprites.lamp, 0.94f * s, 0, {0.8f, 0.8f, 1, alpha}, BlendMode::Alpha);
        drawer.DrawSpriteRotated(x, 0, sprites.lamp, s, 0, {0.8f, 0.8f, 1, 0.12f}, BlendMode::Alpha);
        drawer.DrawSpriteRotated(x, 0, sprites.vertical_light, 1.1f * s, 0, {0.8f, 0.8f, 1, 0.12f},
                                 BlendMode::MultiplyAdd);
    }

    // When nothing was filled, the canvas was not cleared either and may still hold an earlier
    // frame's lights.
    if (lit)
        ComposeLightCanvas();

    std::string version = (constants ? constants->Get("Version") : std::string("Version")) + " " + VersionText;
    // The left margin is the width of one letter at the same 0.7 * s scale as the text, so it
    // shrinks along with it.
    float versionX = metrics.GetTextWidth(font, "W") * s * 0.7f;
    float versionY = std::floor(H - metrics.GetLineHeight(font) * 1.05f * s);
    drawer.DrawTextScaled(versionX + 2, versionY + 2, font, version, 0.7f * s, {0, 0, 0, 0.13f});
    drawer.DrawTextScaled(versionX, versionY, font, version, 0.7f * s, {1, 1, 1, 0.26f});

    // The same sprite is drawn twice, half a turn apart, white and red. Both shadows come first, 2
    // pixels right and down, so that neither falls on a worm. This corner uses fixed pixel
    // distances and does not follow s.
    drawer.DrawSpriteRotated(W - 63, H - 8, sprites.worm, 1, angle, {0, 0, 0, Shadow}, BlendMode::Alpha);
    drawer.DrawSpriteRotated(W - 63, H - 8, sprites.worm, 1, angle + TwoPi / 2, {0, 0, 0, Shadow}, BlendMode::Alpha);
    drawer.DrawSpriteRotated(W - 65, H - 10, sprites.worm, 1, angle, White, BlendMode::Alpha);
    drawer.DrawSpriteRotated(W - 65, H - 10, sprites.worm, 1, angle + TwoPi / 2, RedWorm, BlendMode::Alpha);

    // Rounds up, so 0.2 shows as 1% and 99.1 already as 100%.
    std::string percent = std::to_string(int32_t(std::ceil(p))) + "%";
    // Centres the text on its anchor. floor keeps the offset on whole pixels: a width of 45 gives
    // -23.
    float textX = std::floor(-metrics.GetTextWidth(font, percent) / 2);
    float textY = std::floor(-metrics.GetLineHeight(font) / 2);
    drawer.DrawText(W - 63 + textX, H - 28 + textY, font, percent, {0, 0, 0, Shadow});
    drawer.DrawText(W - 65 + textX, H - 30 + textY, font, percent, White);
}

// Draws the two lamp lights and the central light into the canvas and returns whether there is
// anything to compose. Positions are in output coordinates although the canvas is half that size.
// Callers must compose only after true.
bool LoadingScreenView::FillLightCanvas(float s, float leftLamp, float rightLamp, float light, float p)
{
    Graphics::SpriteDrawer& drawer = *drawEngine.drawer;
    const Graphics::SpriteMetrics& metrics = *drawEngine.metrics;
    const PreloadedSprites& sprites = Preloaded;
    float W = output.GetWidth(), H = output.GetHeight();
    // The lamps stay off until fade level 0.5, then rise to full at 1. With s = 1, level 0.75 and
    // 50 percent, e is 0.5 and glow 0.1, so a steady lamp gets 0.7 * 0.5 + 0.1 = 0.45 and a dimmed
    // one 0.3.
    float e = std::max(2 * light - 1, 0.0f);
    float glow = 0.2f * (p * 0.01f) * s * s;
    float leftAlpha = (lampHitch ? 0.4f : 0.7f) * e * s + glow, rightAlpha = (flicker ? 0.4f : 0.7f) * e * s + glow;
    // The central light starts earlier than the lamps: at level 0.25 and 40 percent it is already
    // 0.05 + 0.06 = 0.11.
    float centreAlpha = 0.1f * (1 - std::max(1 - 2 * light, 0.0f)) + 0.15f * (p * 0.01f);
    // Lights of alpha 0 would leave the canvas clear, and a clear canvas composes to nothing.
    if (lightCanvas <= 0 || (leftAlpha <= 0 && rightAlpha <= 0 && centreAlpha <= 0))
        return false;
    // Lives until the function returns, so the clear and the draws below go to the canvas. Without
    // the clear, the lights would pile up from frame to frame.
    Graphics::CanvasDrawing canvas(drawEngine, lightCanvas);
    drawEngine.GetContext().ClearColor(0, {0, 0, 0, 0});
    drawer.DrawSpriteRotated(leftLamp, 0, sprites.ScreenLight, 1.6f * s, 0, {0.8f, 0.8f, 1, leftAlpha},
                             BlendMode::Alpha);
    drawer.DrawSpriteRotated(rightLamp, 0, sprites.ScreenLight, 1.6f * s, 0, {0.8f, 0.8f, 1, rightAlpha},
                             BlendMode::Alpha);
    float lightWidth = metrics.GetSpriteWidth(sprites.ScreenLight);
    if (lightWidth > 0)
        drawer.DrawSpriteRotated(std::floor(W / 2), std::floor(H / 2), sprites.ScreenLight,
                                 (W + H) * 0.675f / lightWidth, 0, {1, 1, 1, centreAlpha}, BlendMode::Alpha);
    return true;
}

void LoadingScreenView::ComposeLightCanvas()
{
    float W = output.GetWidth(), H = output.GetHeight();
    const Graphics::Sprite* canvas = drawEngine.registry->GetSprite(lightCanvas);
    // Converts output size to the canvas's own pixels: with a scale of 0.5, an output of 1920 x
    // 1080 reads the region 960 x 540 and stretches it over the whole screen. The loop lays it
    // down twice to strengthen the light.
    float c = canvas ? canvas->scale : 1;
    for (int pass = 0; pass < 2; ++pass)
        drawEngine.drawer->DrawSpriteRegion(lightCanvas, {0, 0, W, H}, {0, 0, W * c, H * c}, {0.8f, 0.8f, 1, 1},
                                            BlendMode::MultiplyAdd);
}

// Frees the ids that Preloaded holds now, with the sheet textures after the sprites cut from them.
// Draw must not run again before a new Preload.
void LoadingScreenView::Unload()
{
    Graphics::SpriteRegistry& registry = *drawEngine.registry;
    PreloadedSprites& p = Preloaded;
    registry.ReleaseFontPage(font);
    for (int32_t id : {p.worm, p.bottom_shadow, p.logo_eng, p.logo_rus, p.title_eng, p.title_rus, p.lamp,
                       p.vertical_light, p.loading_background, p.ScreenLight, p.darkness, p.loadingTexture,
                       p.loadingLampTexture})
        registry.Free(id);
    if (lightCanvas > 0)
        registry.Free(lightCanvas);
    // Keeps a later Resize or Unload from freeing the canvas twice, and makes FillLightCanvas
    // return false until Resize creates a new one.
    lightCanvas = 0;
}
} // namespace Vermora::Render
