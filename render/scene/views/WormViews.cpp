/*
 * Turns worm heads, body segments, larva parts and eggs into sprite draws, with one view per game
 * object that reads its state afresh on each call. The head works in two steps: Update places the
 * four jaws in world coordinates, and Draw reuses those stored positions and angles, so Update has
 * to run first. For the worm and larva views layer 7 means the shadow and any other layer the
 * body, while the egg takes its shadow on layers 4 and 14. Blood stains are rebuilt from the bite
 * record at each body draw and laid over the jaws and head.
 */
#include "render/scene/views/WormViews.h"

#include "game/objects/worm/Egg.h"
#include "game/objects/creatures/LarvaPart.h"
#include "game/objects/worm/WormBiteRecord.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormJaws.h"
#include "game/objects/worm/WormSegment.h"
#include "render/WorldFloat.h"

#include <cmath>

namespace Vermora::Render
{
namespace
{
constexpr Graphics::Colour White{1, 1, 1, 1};

// Angles are radians: each jaw swings by its angle times the opening, starting from its offset.
// Distances are for size 1 at height 0 and get scaled in Update.
struct JawGeometry
{
    float bigAngle, smallAngle, bigOffset, smallOffset;
    float bigForward, bigSide;
    float smallForward, smallShrink, smallSide, smallSideBase;
};

// Black, green, red.
constexpr JawGeometry JawTable[3] = {
    {1.5f, 1.8f, 1.1f, 1.3f, 55, 30, 90, 10, 30, 10},
    {2.2f, 1.8f, 1.5f, 1.4f, 75, 55, 95, 35, 30, 10},
    {1.65f, 1.7f, 1.3f, 1.4f, 85, 95, 100, 25, 35, 15},
};

// Out-of-range colours become 0, not the nearest end, so 5 and -1 both give 0. This keeps the
// three-row tables from being read out of bounds.
int32_t ClampColour(int32_t colour) { return colour < 0 || colour > 2 ? 0 : colour; }
} // namespace

WormHeadView::WormHeadView(Game::WormHead& head, SceneViewContext& context) : ObjectView(head, context), head(head) {}

void WormHeadView::Update()
{
    const JawGeometry& g = JawTable[ClampColour(head.GetColour())];
    const float d = Direction();
    // Height enlarges the head: at Z 35 the factor is 1.5. Zoom is left out because these are
    // world positions; Draw puts it into the sprite scale.
    const float k = Size() * (1.0f + Z() / 70.0f);
    const float o1 = ToFloat(head.GetJaws().GetOpenness());
    const float o2 = ToFloat(head.GetJaws().GetChew());
    // Jaws 0 and 1 are the big pair, 2 and 3 the small one, with even numbers on the left. For
    // colour 0, openness 0 turns the left big jaw to d + 1.1 and openness 1 to d - 0.4; the right
    // one mirrors it.
    jawAngles = {d - o1 * g.bigAngle + g.bigOffset, d + o1 * g.bigAngle - g.bigOffset,
                 d - o2 * g.smallAngle + g.smallOffset, d + o2 * g.smallAngle - g.smallOffset};
    // Chewing pushes the small jaws out: for colour 0 they go from 80 forward and 10 aside at chew
    // 0 to 90 and 40 at chew 1, times k.
    const float forward[2] = {g.bigForward * k, (g.smallForward - (1.0f - o2 * o2) * g.smallShrink) * k};
    const float side[2] = {g.bigSide * k, (g.smallSide * o2 + g.smallSideBase) * k};
    const float c = std::cos(d), s = std::sin(d);
    for (int jaw = 0; jaw < 4; ++jaw)
    {
        const float f = forward[jaw / 2], w = side[jaw / 2];
        const bool left = jaw % 2 == 0;
        // Steps f along the heading and w across it. At heading 0 the left jaw lands at Y - w and
        // the right at Y + w.
        jawX[size_t(jaw)] = X() + f * c + (left ? w * s : -w * s);
        jawY[size_t(jaw)] = Y() + f * s + (left ? -w * c : w * c);
    }
}

void WormHeadView::Draw(int32_t layer)
{
    const int32_t colour = ClampColour(head.GetColour());
    const float e = Size() * context.zoom * (1.0f + Z() / 70.0f);
    if (layer == 7)
    {
        const float h = ShadowOffset();
        for (int jaw : {2, 3, 0, 1})
            DrawRotated(jawX[size_t(jaw)] - h, jawY[size_t(jaw)] + h, Preloaded.WormJawSprites[colour][jaw][0], e,
                        jawAngles[size_t(jaw)], {0, 0, 0, 1}, Graphics::BlendMode::AlphaAccumulate);
        DrawSolidShadow(Preloaded.WormHeadSprites[colour][0]);
        return;
    }
    SetMaturityTint(0.1f, colour == 0 ? 4.0f : 3.0f);
    const std::array<Stain, 4> stains = Stains();
    for (int jaw = 0; jaw < 4; ++jaw)
        DrawWithStains(jawX[size_t(jaw)], jawY[size_t(jaw)], Preloaded.WormJawSprites[colour][jaw], e,
                       jawAngles[size_t(jaw)], stains);
    // The head goes last so that it covers the jaw roots.
    DrawWithStains(X(), Y(), Preloaded.WormHeadSprites[colour], e, Direction(), stains);
}

std::array<WormHeadView::Stain, 4> WormHeadView::Stains() const
{
    const Game::WormBiteRecord& record = head.GetBiteRecord();
    std::array<Stain, 4> stains{};
    for (size_t index = 0; index < 4; ++index)
    {
        // Three recent bites fill the first places and the special one the fourth, so the special
        // stain is painted on top.
        const Game::WormBiteRecord::Entry& entry = index < 3 ? record.GetRecent()[index] : record.GetSpecial();
        const float amount = ToFloat(entry.strength);
        if (amount <= 0 || entry.slot < 0 || entry.slot > 3)
            continue;
        Graphics::Colour colour = BloodColour(entry.colour, context.redBlood);
        colour.a = std::min(amount, 1.0f);
        // Level 0 is the unstained sprite, so slots 0 to 3 map to levels 1 to 4. Slot 2 at
        // strength 1.4 gives level 3 with alpha 1.
        stains[index] = {entry.slot + 1, colour};
    }
    return stains;
}

void WormHeadView::DrawWithStains(float x, float y, const int32_t (&levels)[5], float scale, float angle,
                                  const std::array<Stain, 4>& stains) const
{
    DrawRotated(x, y, levels[0], scale, angle, White, Graphics::BlendMode::Alpha);
    bool stained = false;
    for (const Stain& stain : stains)
        if (stain.level > 0 && levels[stain.level] > 0)
        {
            // Parameters change once, at the first stain actually drawn, and are restored only in
            // that case.
            if (!stained)
                SetParameters(0.0f, 0.0f);
            stained = true;
            DrawRotated(x, y, levels[stain.level], scale, angle, stain.colour, Graphics::BlendMode::Alpha);
        }
    if (stained)
        RestoreParameters();
}

WormSegmentView::WormSegmentView(Game::WormSegment& segment, SceneViewContext& context)
    : ObjectView(segment, context), segment(segment)
{
}

void WormSegmentView::Draw(int32_t layer)
{
    const int32_t colour = ClampColour(segment.GetColour());
    const int32_t sprite =
        segment.IsTailTip() ? Preloaded.WormTaleSprites[colour] : Preloaded.WormSegmentSprites[colour];
    if (layer == 7)
    {
        DrawSolidShadow(sprite);
        return;
    }
    SetMaturityTint(0.38f, colour == 0 ? 4.0f : 3.0f);
    DrawAtObject(sprite, White);
}

LarvaPartView::LarvaPartView(Game::LarvaPart& part, SceneViewContext& context, bool isHead)
    : ObjectView(part, context), part(part), isHead(isHead)
{
}

void LarvaPartView::Draw(int32_t layer)
{
    // A head part with no next part is drawn with the tale sprite.
    const int32_t sprite = !isHead ? Preloaded.larva_segment : part.GetNext() ? Preloaded.larva_head : Preloaded.larva_tale;
    SetParameters(1.0f, 0.25f);
    SetMaturityTint(0.38f, 4.0f);
    if (layer == 7)
        DrawSolidShadow(sprite);
    else
        DrawAtObject(sprite, White);
    RestoreParameters();
}

// The colour index is used unclamped to pick sprites, so the caller must pass one that both egg
// tables hold.
EggView::EggView(Game::Egg& egg, SceneViewContext& context, int32_t colourIndex)
    : ObjectView(egg, context), egg(egg), colourIndex(colourIndex), parameterC(colourIndex == 0 ? 0.2f : 0.0f)
{
}

void EggView::Draw(int32_t layer)
{
    const int32_t sprite = egg.IsCracked() ? Preloaded.BrokenEggSprites[colourIndex] : Preloaded.EggSprites[colourIndex];
    const float angle = ToFloat(egg.GetWobble()) + Direction();
    const float scale = Size() * context.zoom;
    SetParameters(1.0f, parameterC);
    if (layer == 4 || layer == 14)
    {
        const float h = ShadowOffset();
        DrawRotated(X() - h, Y() + h, sprite, scale, angle, {0, 0, 0, 0.627451f}, Graphics::BlendMode::Alpha);
    }
    else
    {
        SetMaturityTint(0.5f, 3.0f);
        DrawRotated(X(), Y(), sprite, scale, angle, White, Graphics::BlendMode::Alpha);
    }
    RestoreParameters();
}
} // namespace Vermora::Render
