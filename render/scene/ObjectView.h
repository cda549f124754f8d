#pragma once

#include "DrawEngine/BlendMode.h"
#include "DrawEngine/Rect.h"
#include "game/IObjectView.h"
#include "game/Object.h"
#include "render/PreloadedSprites.h"
#include "render/scene/SceneViewContext.h"

#include <cstdint>
#include <utility>

namespace Vermora::Render
{
// A sprite id field of Render::Preloaded, read when drawing.
using SpriteField = int32_t PreloadedSprites::*;

// An object's presentation: reads its object each frame (Update) and draws its part of each drawing
// layer it was listed in (Draw). It never owns the object.
class ObjectView : public Game::IObjectView
{
public:
    ObjectView(Game::Object& object, SceneViewContext& context) : object(object), context(context) {}
    virtual void Update() {}
    virtual void Draw(int32_t layer) = 0;

    Game::Object& GetObject() const { return object; }

    // Sprite at the object: scale size x zoom x (1 + z / 70), turned by the direction.
    void DrawAtObject(int32_t sprite, const Graphics::Colour& colour) const;
    // The soft shadow moved by (-h, +h), alpha (160 - z) / 255 kept within 0..1.
    void DrawShadow(int32_t sprite) const;
    // The same shape in opaque black, accumulated into the shadow canvas.
    void DrawSolidShadow(int32_t sprite) const;
    // Two shadow sprites cross-faded by mix (kept within 0..1), scaled by k.
    void DrawShadowPair(float mix, int32_t spriteA, int32_t spriteB, float k) const;

    // World units the shadow falls down and to the left.
    float ShadowOffset() const;
    float X() const;
    float Y() const;
    float Z() const;
    float Size() const;
    float Direction() const;
    // The batcher's parameter A: clamp((normalised size - t) x f, 0, 1).
    void SetMaturityTint(float t, float f) const;
    // Parameters B and C for the next sprites; RestoreParameters puts them back to 1 and 0.
    void SetParameters(float b, float c) const;
    void RestoreParameters() const;

protected:
    void DrawRotated(float x, float y, int32_t sprite, float scale, float angle, const Graphics::Colour& colour,
                     Graphics::BlendMode mode) const;

    Game::Object& object;
    SceneViewContext& context;
};

// The colour of a splash colour index; index 0 (and any unknown one) follows the red-blood setting.
Graphics::Colour BloodColour(int32_t index, bool redBlood);
// The floating-point remainder made non-negative.
float PositiveModulo(float value, float divisor);
// Scroll offsets of the glint and reflection textures for the camera snapshot, minus a.
std::pair<float, float> BlinkOffset(SceneViewContext& context, float a);
std::pair<float, float> ReflectionOffset(SceneViewContext& context, float a);
} // namespace Vermora::Render
