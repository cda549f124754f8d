/*
 * Advances and draws the full-screen passes over the finished scene. Once a level is won or
 * failed, Update moves progress and grey from 0 towards 1 and picks the noise picture; Draw only
 * reads these values. The blur, failure and greyscale passes copy the scene as it stands into
 * screenCanvas and draw it back through a pixel shading, so each works on what the pass before it
 * left. Resize has to run before the first Draw, because it makes that canvas.
 */
#include "render/scene/EffectsView.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteRegistry.h"
#include "game/GameEngine.h"
#include "render/PreloadedSprites.h"
#include "render/scene/SceneViewContext.h"
#include "render/WorldFloat.h"

#include <algorithm>
#include <cstdlib>

namespace Vermora::Render
{
namespace
{
constexpr float StaticPeriod = 0.1f; // seconds between two noise pictures
constexpr int32_t NoiseTextureCount = 3;
} // namespace

EffectsView::EffectsView(SceneViewContext& context, Game::GameEngine* engine) : context(context), engine(engine) {}

EffectsView::~EffectsView()
{
    if (screenCanvas > 0 && context.engine)
        context.engine->registry->Free(screenCanvas);
}

void EffectsView::SetBox(Game::Box* newBox)
{
    box = newBox;
    progress = 0;
    grey = 0;
    staticTimer.Stop();
    staticTimer.SetRemaining(0);
    // Sent even when no static was running, so the receiver has to accept a stop without a start.
    SendStatic("static_stop", 0);
}

void EffectsView::Resize()
{
    if (!context.engine)
        return;
    Graphics::SpriteRegistry& registry = *context.engine->registry;
    if (screenCanvas > 0)
        registry.Free(screenCanvas);
    screenCanvas = registry.CreateRenderTarget(context.OutputWidth(), context.OutputHeight(), -1);
}

float EffectsView::SlowMotion() const
{
    return engine ? ToFloat(engine->GetSlowMotionAmount()) : 0.0f;
}

void EffectsView::SendStatic(const std::string& name, float value) const
{
    if (peers.onStaticEvent)
        peers.onStaticEvent(name, value);
}

// Does nothing until the level has ended. Won is asked first, so a level that answers yes to both
// counts as won.
void EffectsView::Update(float dt)
{
    const bool won = IsWon();
    if (!won && !IsFailed())
        return;
    // The running timer also records that static_start was sent; SetBox stops it, so the next
    // ended level sends the event again.
    if (!staticTimer.IsRunning())
    {
        staticTimer.Start(StaticPeriod, true);
        SendStatic("static_start", 0);
    }
    if (staticTimer.Update(dt))
    {
        const int32_t previous = noiseIndex;
        // Rolls until the picture differs from the last one, so each change is visible. With fewer
        // than two pictures this loop would not end.
        do
            noiseIndex = std::rand() % NoiseTextureCount;
        while (noiseIndex == previous);
        noiseOffset = float(std::rand() % 1000) * 0.02f;
    }
    // At a slow-motion amount of 1 only 15% of the time counts: a step of 0.02 s advances the
    // effects by 0.003 s.
    const float t = (1 - 0.85f * SlowMotion()) * dt;
    // At normal speed progress reaches 1 after 10 s for a win and 2.5 s for a failure, while grey
    // takes 20 s.
    progress = std::min(progress + (won ? 0.1f : 0.4f) * t, 1.0f);
    grey = std::min(grey + 0.05f * t, 1.0f);
    SendStatic("static_volume_changed", grey);
}

void EffectsView::Draw()
{
    if (!context.engine)
        return;
    const float slowMotion = SlowMotion();
    if (slowMotion > 0)
        DrawSlowMotionBlur(slowMotion);
    const bool won = IsWon(), failed = !won && IsFailed();
    if (failed && progress < 1)
        DrawFailure();
    if (won && progress < 1)
        DrawWin();
    if (won || failed)
        DrawEnd();
}

void EffectsView::DrawCanvas(float scale, Graphics::PixelShading shading, const Graphics::Colour& colour)
{
    const float w = float(context.OutputWidth()), h = float(context.OutputHeight());
    context.batcher->SetPixelShading(shading);
    context.drawer->DrawSpriteRegion(screenCanvas, {0, 0, w, h}, {0, 0, w * scale, h * scale}, colour,
                                     Graphics::BlendMode::Alpha);
    context.batcher->SetPixelShading(Graphics::PixelShading::Plain);
}

void EffectsView::DrawSlowMotionBlur(float slowMotion)
{
    const float scale = context.engine->CopySceneToCanvas(screenCanvas);
    float cx = 0.5f, cy = 0.5f;
    // The engine is not null here, since SlowMotion answers 0 without one and Draw then skips this
    // pass. Without a box or player creature the blur stays centred on the output.
    if (Game::Object* player = engine->GetBox() ? engine->GetPlayerCreature() : nullptr)
    {
        cx = context.ScreenX(ToFloat(player->GetX())) / float(context.OutputWidth());
        cy = context.ScreenY(ToFloat(player->GetY())) / float(context.OutputHeight());
    }
    DrawCanvas(scale, Graphics::PixelShading::RadialBlur, {cx, cy, slowMotion, 1});
}

void EffectsView::DrawFailure()
{
    // Rises to 1 over the first tenth of progress, then falls to 0 at the end: 0.05 gives 0.5, 0.1
    // gives 1, 0.55 gives 0.5. The shading gets the square, so 0.5 becomes 0.25.
    const float f = progress < 0.1f ? 10 * progress : 1 - (progress - 0.1f) * 1.1111112f;
    const float scale = context.engine->CopySceneToCanvas(screenCanvas);
    const Graphics::Sprite* canvas = context.engine->registry->GetSprite(screenCanvas);
    Graphics::SpriteBatcher& batcher = *context.batcher;
    // The batcher and its parameters are shared with other drawing, so both values are put back
    // after the pass.
    const float savedA = batcher.parameterA, savedB = batcher.parameterB;
    batcher.parameterA = f * f;
    batcher.parameterB = canvas && canvas->height > 0 ? 1 / canvas->height : 0;
    DrawCanvas(scale, Graphics::PixelShading::Transition, {});
    batcher.parameterA = savedA;
    batcher.parameterB = savedB;
}

void EffectsView::DrawWin()
{
    const float p10 = 10 * progress;
    const float fade = 1 - (progress - 0.1f) * 1.1111112f;
    // Climbs quickly and then fades: progress 0.05 gives 0.5 * 1.5 = 0.75, 0.1 gives 1 and 0.55
    // gives 0.25. Both branches meet at 1, so the flash does not jump.
    const float g = progress < 0.1f ? p10 * (2 - p10) : fade * fade;
    const float w = float(context.OutputWidth()), h = float(context.OutputHeight());
    Graphics::SpriteBatcher& batcher = *context.batcher;
    const float savedA = batcher.parameterA;
    batcher.parameterA = g;
    batcher.SetPixelShading(Graphics::PixelShading::Flash);
    context.drawer->DrawSpriteInRect(Preloaded.white_pixel, {0, 0, w, h}, {},
                                     Graphics::BlendMode::MultiplyAdd);
    batcher.SetPixelShading(Graphics::PixelShading::Plain);
    batcher.parameterA = savedA;
}

void EffectsView::DrawEnd()
{
    const float scale = context.engine->CopySceneToCanvas(screenCanvas);
    Graphics::SpriteBatcher& batcher = *context.batcher;
    const float savedA = batcher.parameterA;
    batcher.parameterA = grey;
    DrawCanvas(scale, Graphics::PixelShading::Greyscale, {});
    batcher.parameterA = savedA;
    const float w = float(context.OutputWidth()), h = float(context.OutputHeight());
    const int32_t noise = Preloaded.NoiseTextures[noiseIndex];
    // The source ends at 0.6 of the output size, so the noise is drawn enlarged: at width 1000 and
    // offset 10, texels 10 to 600 cover 1000 pixels. Its opacity follows grey, like the greyscale.
    context.drawer->DrawSpriteRegion(noise, {0, 0, w, h}, {noiseOffset, noiseOffset, 0.6f * w, 0.6f * h},
                                     {1, 1, 1, grey}, Graphics::BlendMode::Alpha);
}
} // namespace Vermora::Render
