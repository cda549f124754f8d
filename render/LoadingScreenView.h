#pragma once

#include <cstdint>

namespace Common
{
class Screen;
}

namespace Vermora
{
class GameFiles;
class ISoundEngine;
class LocalizedConstants;
class UserSettings;
namespace Graphics
{
class DrawEngine;
}
} // namespace Vermora

namespace Vermora::Render
{
class FadeView;
class ICore4Renderer;
class SoundRenderer;

// What the loading mode shows: the wall, logo and title, two lamps whose light follows the fader's
// transition, a spinning worm with the progress and the version. Loads its own sprites, font and sounds.
class LoadingScreenView
{
public:
    LoadingScreenView(GameFiles& files, Graphics::DrawEngine& drawEngine, ISoundEngine* soundEngine,
                      ICore4Renderer* core, LocalizedConstants* constants,
                      SoundRenderer* soundRenderer, FadeView& fadeView, const Common::Screen& output,
                      UserSettings& settings);

    void Preload();
    // A light canvas of half the output size in place of the old one.
    void Resize();
    void Update(float step);
    void Draw();
    void Unload();

    // W / 1920 shaped to k (2 - k), held at 1 from 1920 pixels on.
    static float LayoutScale(float width);

    bool IsLampHitched() const { return lampHitch; }
    bool IsFlickering() const { return flicker; }
    float GetSpinnerAngle() const { return angle; }
    int32_t GetLightCanvas() const { return lightCanvas; }

private:
    float Progress() const;
    void Play(int sample);
    // Draws the lamps' light into the light canvas; false when it would stay clear (nothing drawn then).
    bool FillLightCanvas(float s, float leftLamp, float rightLamp, float light, float p);
    void ComposeLightCanvas();

    GameFiles& files;
    Graphics::DrawEngine& drawEngine;
    ISoundEngine* soundEngine;
    ICore4Renderer* core;
    LocalizedConstants* constants;
    SoundRenderer* soundRenderer;
    FadeView& fadeView;
    const Common::Screen& output;
    UserSettings& settings;
    float angle = 0;
    bool lampHitch = false;
    bool flicker = false;
    bool hitchOffPlayed = false;
    bool flickerSoundPlayed = false;
    int32_t lightCanvas = 0;
    int32_t font = -1;
};
} // namespace Vermora::Render
