/*
 * Draws creatures and berries from sprites, reading each game object's state on every call. Update
 * works out world positions and angles that Draw only reads, so the fly's nose and wings and the
 * bugs' moving pieces need Update first. The layer passed to Draw chooses between shadow and body
 * for the views that have both. A whole bug hands both calls on to the views of its head and body.
 * Shading and parameters are set on a batcher shared with other views, so a view that changes them
 * for its own sprites puts them back afterwards.
 */
#include "render/scene/views/CreatureViews.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Shadings.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteRegistry.h"
#include "game/objects/creatures/Aphid.h"
#include "game/objects/props/Berry.h"
#include "game/objects/creatures/Blob.h"
#include "game/objects/creatures/BlobDrop.h"
#include "game/objects/creatures/Bug.h"
#include "game/objects/creatures/BugBody.h"
#include "game/objects/creatures/BugHead.h"
#include "game/objects/creatures/FireBugBody.h"
#include "game/objects/creatures/FireBugHead.h"
#include "game/objects/creatures/Flea.h"
#include "game/objects/creatures/Fly.h"
#include "game/objects/creatures/GreenBugHead.h"
#include "game/objects/devices/Light.h"
#include "game/objects/creatures/RedBugHead.h"
#include "render/WorldFloat.h"

#include <algorithm>
#include <cmath>

namespace Vermora::Render
{
namespace
{
constexpr Graphics::Colour White{1, 1, 1, 1};
constexpr Graphics::Colour ShadowColour{0, 0, 0, 0.627451f};

// A pivot forward f and sideways w of (x, y) along d; the left one first.
void Pivots(float x, float y, float d, float f, float w, float* px, float* py)
{
    // At d = 0, f = 10 and w = 4 the pivots are (x + 10, y - 4) and (x + 10, y + 4).
    const float c = std::cos(d), s = std::sin(d);
    px[0] = x + f * c + w * s;
    py[0] = y + f * s - w * c;
    px[1] = x + f * c - w * s;
    py[1] = y + f * s + w * c;
}

// The two numbers are the forward and side offsets of the pivots at size 1; a negative forward
// puts the jaws' pivots behind the head's centre.
const BugPartView::Pieces GreenHeadPieces{&PreloadedSprites::green_bug_jaw_left,
                                          &PreloadedSprites::green_bug_jaw_right, -33, 40};
const BugPartView::Pieces RedHeadPieces{&PreloadedSprites::red_bug_mustache_left,
                                        &PreloadedSprites::red_bug_mustache_right, 35, 22};
const BugPartView::Pieces FireHeadPieces{&PreloadedSprites::firebug_mustache_left,
                                         &PreloadedSprites::firebug_mustache_right, 40, 20};
// With a side offset of 0 both wings turn about one point on the body's axis.
const BugPartView::Pieces FireBodyPieces{&PreloadedSprites::firebug_wing_left, &PreloadedSprites::firebug_wing_right,
                                         90, 0};
} // namespace

AphidView::AphidView(Game::Aphid& aphid, SceneViewContext& context) : ObjectView(aphid, context), aphid(aphid)
{
    // The kind is read once here, so a later change of it would not change the sprites. Any kind
    // other than red and white is drawn green.
    switch (aphid.GetKind())
    {
    case Game::REDAPHID:
        plain = &PreloadedSprites::red_aphid;
        bleat = &PreloadedSprites::red_aphid_bleat;
        break;
    case Game::WHITEAPHID:
        plain = &PreloadedSprites::white_aphid;
        bleat = &PreloadedSprites::white_aphid_bleat;
        break;
    default:
        plain = &PreloadedSprites::green_aphid;
        bleat = &PreloadedSprites::green_aphid_bleat;
    }
    parameterC = aphid.GetKind() == Game::WHITEAPHID ? 0.25f : 0.0f;
}

void AphidView::Draw(int32_t layer)
{
    // Every path through Draw must reach RestoreParameters at the end, so an early return may not
    // be added in between.
    SetParameters(1.0f, parameterC);
    SetMaturityTint(0.38f, 4.0f);
    const int32_t sprite = Preloaded.*(aphid.IsBleating() ? bleat : plain);
    if (layer == 4)
        DrawShadow(sprite);
    else
        DrawAtObject(sprite, White);
    RestoreParameters();
}

FleaView::FleaView(Game::Flea& flea, SceneViewContext& context, int32_t variant)
    : ObjectView(flea, context), variant(variant), flea(flea)
{
}

void FleaView::Draw(int32_t layer)
{
    SetMaturityTint(0.1f, 3.0f);
    const int32_t sprite = flea.IsBleating() ? Preloaded.flea_bleat : Preloaded.flea;
    if (layer == 18)
        DrawShadowPair(0.02f * Z(), Preloaded.flea_faded_shadow, Preloaded.flea_shadow, 1);
    else if (layer == 4)
        DrawShadow(sprite);
    else
        DrawAtObject(sprite, White);
}

FlyView::FlyView(Game::Fly& fly, SceneViewContext& context) : ObjectView(fly, context), fly(fly) {}

void FlyView::Update()
{
    const float d = Direction();
    const float sk = Size() * (1.0f + Z() / 70.0f);
    // The nose is drawn in as the fly stretches: at size 1 on the ground it lies 110 units ahead
    // at stretch 0 and 80 at stretch 1. At height 35 the factor sk is 1.5, which makes that 80
    // into 120.
    const float forward = (110.0f - 30.0f * ToFloat(fly.GetStretch())) * sk;
    noseX = X() + forward * std::cos(d);
    noseY = Y() + forward * std::sin(d);
    // In flight the wings are one sprite at the fly's own position, so only the nose, already
    // computed, is needed.
    if (fly.IsFlying())
        return;
    const float opening = ToFloat(fly.GetWingSpread());
    // At opening 0 the wings stand 1.6 radians to either side of the heading, at opening 1 only
    // 0.2.
    wingAngles[0] = d - opening * 1.4f + 1.6f;
    wingAngles[1] = d + opening * 1.4f - 1.6f;
    Pivots(X(), Y(), d, 29 * sk, 18 * sk, wingX, wingY);
}

void FlyView::Draw(int32_t layer)
{
    SetMaturityTint(0.38f, 4.0f);
    const Graphics::Colour body{0.8275f, 0.2667f, 1, 1};
    // The same height factor as in Update, so the sprites grow in step with the distances between
    // them.
    const float e = Size() * context.zoom * (1.0f + Z() / 70.0f);
    const float d = Direction();
    const bool flying = fly.IsFlying();
    if (flying && layer == 18)
    {
        // The second remainder keeps a negative variant in range: -1 % 3 is -1, which becomes 2.
        const int32_t v = (fly.GetShadowVariant() % 3 + 3) % 3;
        // The first argument reaches its cap of 1 at height 20.
        DrawShadowPair(std::min(1.0f, Z() * 0.05f), Preloaded.FlyShadowSprites[v], Preloaded.FlyFadedShadowSprites[v], 2);
        return;
    }
    // Layer 4 is a shadow pass only for a fly at rest, as layer 18 is only for a flying one; any
    // other combination goes on to draw the body.
    if (!flying && layer == 4)
    {
        const float h = ShadowOffset();
        // At height 0 the alpha is 160 / 255, the value of ShadowColour; it falls to 0 at height
        // 160.
        const Graphics::Colour shadow{0, 0, 0, std::clamp((160.0f - Z()) / 255.0f, 0.0f, 1.0f)};
        DrawRotated(noseX - h, noseY + h, Preloaded.fly_nose, e, d, shadow, Graphics::BlendMode::Alpha);
        DrawShadow(Preloaded.fly_head);
        DrawShadow(Preloaded.fly_body);
        DrawRotated(wingX[0] - h, wingY[0] + h, Preloaded.fly_left_wing, e, wingAngles[0], shadow,
                    Graphics::BlendMode::Alpha);
        DrawRotated(wingX[1] - h, wingY[1] + h, Preloaded.fly_right_wing, e, wingAngles[1], shadow,
                    Graphics::BlendMode::Alpha);
        return;
    }
    DrawRotated(noseX, noseY, Preloaded.fly_nose, e, d, White, Graphics::BlendMode::Alpha);
    DrawAtObject(Preloaded.fly_head, White);
    DrawAtObject(Preloaded.fly_body, body);
    if (flying)
    {
        // The mask gives 0 to 3 for any frame number. States 0 and 1 pass the phase as it is and 2
        // and 3 pass it reversed, while even and odd states alternate the two sprites: frame 6 is
        // state 2, so phase 0.3 is passed as 0.7 with the first wing sprite.
        const int32_t state = fly.GetWingFrame() & 3;
        const float value = ToFloat(fly.GetWingPhase());
        if (context.batcher)
            context.batcher->parameterA = state < 2 ? value : 1.0f - value;
        DrawAtObject(state % 2 == 0 ? Preloaded.fly_wings_1 : Preloaded.fly_wings_2, White);
        return;
    }
    DrawRotated(wingX[0], wingY[0], Preloaded.fly_left_wing, e, wingAngles[0], White,
                Graphics::BlendMode::Alpha);
    DrawRotated(wingX[1], wingY[1], Preloaded.fly_right_wing, e, wingAngles[1], White,
                Graphics::BlendMode::Alpha);
}

BerryView::BerryView(Game::Berry& berry, SceneViewContext& context) : ObjectView(berry, context), berry(berry) {}

void BerryView::Draw(int32_t)
{
    // The berry is drawn with both parameters at zero, and the restore at the end ends that.
    SetParameters(0.0f, 0.0f);
    const int32_t sprite = berry.GetType() != 0 ? Preloaded.blackberry : Preloaded.redberry;
    // The wobble is a factor on the scale, shared by shadow and berry so that their outlines keep
    // matching.
    const float scale = ToFloat(berry.GetShownWobble()) * Size() * context.zoom;
    const float h = ShadowOffset();
    // Shadow and berry are drawn in the same call whatever the layer, so the shadow has to come
    // first.
    DrawRotated(X() - h, Y() + h, sprite, scale, Direction(), ShadowColour, Graphics::BlendMode::Alpha);
    DrawRotated(X(), Y(), sprite, scale, Direction(), White, Graphics::BlendMode::Alpha);
    RestoreParameters();
}

// The pointer to the pieces is kept, not the values, so the table must outlive the view. Null
// means a part without moving pieces.
BugPartView::BugPartView(Game::BugPart& part, SceneViewContext& context, SpriteField sprite, const Pieces* pieces)
    : ObjectView(part, context), part(part), sprite(sprite), pieces(pieces)
{
}

void BugPartView::Update()
{
    // A part attached to a bug is updated by BugView through UpdateAsPart; only a loose part does
    // it here.
    if (!part.GetBug())
        UpdateAsPart();
}

void BugPartView::UpdateAsPart()
{
    if (!pieces)
        return;
    const float sk = Size() * (1.0f + Z() / 70.0f);
    Pivots(X(), Y(), Direction(), pieces->forward * sk, pieces->side * sk, pivotX, pivotY);
    // Both calls are virtual: a derived view supplies its opening value and how that value turns
    // into the two angles.
    PieceAngles(Direction(), Opening());
}

// Without an override the pieces point along the part and ignore the opening.
void BugPartView::PieceAngles(float d, float) { angles[0] = angles[1] = d; }

void BugPartView::Draw(int32_t layer)
{
    SetMaturityTint(0.38f, 4.0f);
    const int32_t own = PartSprite();
    const float scale = Size() * context.zoom;
    if (layer == 4)
    {
        if (pieces)
        {
            // The shadow uses the pivots and angles of the pieces themselves, shifted by the
            // shadow offset, so it follows their movement.
            const float h = ShadowOffset();
            for (int i = 0; i < 2; ++i)
                DrawRotated(pivotX[i] - h, pivotY[i] + h, Preloaded.*(i == 0 ? pieces->left : pieces->right),
                            scale, angles[i], ShadowColour, Graphics::BlendMode::Alpha);
        }
        DrawShadow(own);
        return;
    }
    // The pieces go first, so the part's own sprite covers their inner ends.
    if (pieces)
        for (int i = 0; i < 2; ++i)
            DrawRotated(pivotX[i], pivotY[i], Preloaded.*(i == 0 ? pieces->left : pieces->right), scale,
                        angles[i], White, Graphics::BlendMode::Alpha);
    DrawAtObject(own, White);
}

// The parameter type accepts any part, but the overrides below cast it unchecked, so the caller
// must pass a GreenBugHead. The red and fire bug views have the same precondition for their own
// classes.
GreenBugHeadView::GreenBugHeadView(Game::BugPart& part, SceneViewContext& context)
    : BugPartView(part, context, &PreloadedSprites::green_bug_head, &GreenHeadPieces)
{
}

float GreenBugHeadView::Opening() const { return ToFloat(static_cast<Game::GreenBugHead&>(part).GetShownMouth()); }

void GreenBugHeadView::PieceAngles(float d, float o)
{
    // The jaws swing through the heading: at o = 0 the angles are d - 0.4 and d + 0.4, at 0.5 both
    // equal d, and at 1 the offsets have changed sides.
    angles[0] = d + 0.8f * o - 0.4f;
    angles[1] = d - 0.8f * o + 0.4f;
}

int32_t GreenBugHeadView::PartSprite() const
{
    // Draw asks for this once and uses it for shadow and body alike, so the angry shape shows in
    // both.
    return static_cast<Game::GreenBugHead&>(part).IsHissing() ? Preloaded.green_bug_head_angry : Preloaded.green_bug_head;
}

RedBugHeadView::RedBugHeadView(Game::BugPart& part, SceneViewContext& context)
    : BugPartView(part, context, &PreloadedSprites::red_bug_head, &RedHeadPieces)
{
}

float RedBugHeadView::Opening() const { return ToFloat(static_cast<Game::RedBugHead&>(part).GetBreath()); }

void RedBugHeadView::PieceAngles(float d, float o)
{
    // The pieces are parallel at a breath of 0.2; above it their offsets from the heading change
    // sign.
    angles[0] = d - o + 0.2f;
    angles[1] = d + o - 0.2f;
}

FireBugHeadView::FireBugHeadView(Game::BugPart& part, SceneViewContext& context)
    : BugPartView(part, context, &PreloadedSprites::firebug_head, &FireHeadPieces)
{
}

float FireBugHeadView::Opening() const { return ToFloat(static_cast<Game::FireBugHead&>(part).GetBreath()); }

void FireBugHeadView::PieceAngles(float d, float o)
{
    // The same movement as the red bug's with a wider start: 0.8 radians to either side at a
    // breath of 0.
    angles[0] = d - o + 0.8f;
    angles[1] = d + o - 0.8f;
}

// With null pieces UpdateAsPart returns at once and Draw is left with the part's sprite alone.
BugBodyView::BugBodyView(Game::BugPart& part, SceneViewContext& context, SpriteField sprite)
    : BugPartView(part, context, sprite, nullptr)
{
}

FireBugBodyView::FireBugBodyView(Game::BugPart& part, SceneViewContext& context)
    : BugPartView(part, context, &PreloadedSprites::firebug_body, &FireBodyPieces)
{
}

float FireBugBodyView::Opening() const { return ToFloat(static_cast<Game::FireBugBody&>(part).GetShownShade()); }

void FireBugBodyView::PieceAngles(float d, float o)
{
    // Wings and shards both reach the body's heading at o = 1, but the wings follow the fourth
    // power and lag behind: at o = 0.5 the wings are still about 0.66 of their 0.7 radians out,
    // the shards 0.375 of 0.5.
    const float o2 = o * o;
    angles[0] = d - 0.7f * o2 * o2 + 0.7f;
    angles[1] = d + 0.7f * o2 * o2 - 0.7f;
    shardAngles[0] = d - (0.5f * o2 - 0.5f);
    shardAngles[1] = d + (0.5f * o2 - 0.5f);
}

void FireBugBodyView::Draw(int32_t layer)
{
    SetMaturityTint(0.38f, 4.0f);
    const float e = Size() * context.zoom * (1.0f + Z() / 70.0f);
    const bool shadow = layer == 4;
    // A zero offset in the body pass lets the loop at the end serve both passes.
    const float h = shadow ? ShadowOffset() : 0.0f;
    const Graphics::Colour colour = shadow ? ShadowColour : White;
    if (shadow)
        DrawShadow(Preloaded.firebug_body);
    else
    {
        DrawAtObject(Preloaded.firebug_body, White);
        const Game::Light* light = static_cast<Game::FireBugBody&>(part).GetLight();
        const float v = light ? ToFloat(light->GetBrightness()) : 0.0f;
        if (v > 0)
        {
            SetParameters(0.0f, 0.0f);
            // The alpha is 4v(1 - v), cut to 0..1: 0.75 at brightness 0.25, its peak of 1 at 0.5,
            // and back to 0 at 1.
            DrawAtObject(Preloaded.firebug_body_light, {1, 1, 1, std::clamp((2 - 2 * v) * 2 * v, 0.0f, 1.0f)});
            RestoreParameters();
        }
    }
    for (int i = 0; i < 2; ++i)
    {
        // Wing and shard share the pivot of their side; the shard is drawn after its wing and so
        // lies over it.
        DrawRotated(pivotX[i] - h, pivotY[i] + h, i == 0 ? Preloaded.firebug_wing_left : Preloaded.firebug_wing_right,
                    0.9f * e, angles[i], colour, Graphics::BlendMode::Alpha);
        DrawRotated(pivotX[i] - h, pivotY[i] + h, i == 0 ? Preloaded.firebug_sherd_left : Preloaded.firebug_sherd_right,
                    e, shardAngles[i], colour, Graphics::BlendMode::Alpha);
    }
}

BugView::BugView(Game::Bug& bug, SceneViewContext& context) : ObjectView(bug, context), bug(bug) {}

namespace
{
// The view of a part that exists and is not being eaten, else null.
BugPartView* PartView(Game::BugPart* part)
{
    if (!part || part->IsInMouth() || part->IsEaten())
        return nullptr;
    // The cast also gives null when the part has no view or one of another class, so callers need
    // only one test.
    return dynamic_cast<BugPartView*>(part->view);
}
} // namespace

void BugView::Update()
{
    for (Game::BugPart* part : {static_cast<Game::BugPart*>(bug.GetHead()), static_cast<Game::BugPart*>(bug.GetBody())})
        if (BugPartView* view = PartView(part))
            view->UpdateAsPart();
}

void BugView::Draw(int32_t layer)
{
    for (Game::BugPart* part : {static_cast<Game::BugPart*>(bug.GetHead()), static_cast<Game::BugPart*>(bug.GetBody())})
        if (BugPartView* view = PartView(part))
            view->Draw(layer);
}

BlobView::BlobView(Game::Blob& blob, SceneViewContext& context) : ObjectView(blob, context), blob(blob)
{
    // Without an engine the canvas stays 0, DrawLens returns early and the blob shows only its
    // shadow.
    if (context.engine)
        canvas = context.engine->registry->CreateRenderTarget(int32_t(LensCanvasSize), int32_t(LensCanvasSize), 1.0f);
}

BlobView::~BlobView()
{
    // The render target belongs to this view, and the engine must still exist when the view is
    // destroyed.
    if (canvas > 0)
        context.engine->registry->Free(canvas);
}

void BlobView::Draw(int32_t)
{
    const int32_t sprite = Preloaded.blob;
    const float s = Size();
    // Squash adds a tenth of the size per unit: at squash 1 the blob is drawn at 1.1 times its
    // size.
    const float scale = (s + ToFloat(blob.GetSquash()) * s * 0.1f) * context.zoom;
    const float alpha = std::clamp(ToFloat(blob.GetBirthGrowth()), 0.0f, 1.0f);
    float ox = 0, oy = 0;
    const float dx = ToFloat(blob.GetTailX()) - X(), dy = ToFloat(blob.GetTailY()) - Y();
    const float m = std::sqrt(dx * dx + dy * dy);
    // With the tail exactly on the centre there is no direction to lean in, so the offset stays 0.
    if (m > 0)
    {
        const float pi = 3.14159265f;
        const float a = std::atan2(dy, dx);
        // 3 * pi / 4 is the direction of the fixed shadow offset (-c, +c) below; the remainder
        // brings the angle between it and the tail into -pi..pi.
        float difference = std::remainder(a - 3 * pi / 4, 2 * pi);
        // q is 1.05 when the tail lies along the shadow's direction, 0 at 0.6 pi away from it and
        // 0.7 opposite.
        const float q = std::fabs((pi - std::fabs(difference)) / pi - 0.4f) * 1.75f;
        const float n = ToFloat(object.GetNormalisedSize());
        // For m = 100 and n = 1 the shadow leans about 27 units towards the tail at q = 1.05, but
        // only 2.5 at q = 0.
        const float length = m * 0.225f * n * n * q * q + m * 0.025f * n * n;
        ox = length * std::cos(a);
        oy = length * std::sin(a);
    }
    const float c = ToFloat(object.GetBoundsBaseSize()) * s * 0.01f;
    DrawRotated(X() + ox - c, Y() + oy + c, sprite, scale, 0, {0, 0, 0, alpha * 0.15f}, Graphics::BlendMode::Alpha);
    DrawLens(scale, alpha);
}

void BlobView::DrawLens(float scale, float alpha)
{
    if (canvas <= 0 || !context.batcher)
        return;
    const float x = context.ScreenX(X()), y = context.ScreenY(Y());
    // The copied square is 210 world units wide whatever the blob's size: 210 pixels at zoom 1,
    // enlarged to the 420 of the canvas, and 420 pixels at zoom 2, copied one to one.
    const float half = 0.25f * LensCanvasSize * context.zoom;
    context.engine->CopySceneRegionToCanvas(canvas, {x - half, y - half, x + half, y + half},
                                            {0, 0, LensCanvasSize, LensCanvasSize});
    context.engine->BindSecondTexture(canvas);
    Graphics::SpriteBatcher& batcher = *context.batcher;
    batcher.SetVertexShading(Graphics::VertexShading::Lens);
    batcher.SetPixelShading(Graphics::PixelShading::Lens);
    // Passing parameterB back in leaves it as it was, so only the other parameter changes, here
    // and in the reset below.
    SetParameters(batcher.parameterB, ToFloat(blob.GetLiftShape()));
    // The minimum of 1 keeps the division below defined when the sprite has no width.
    const float w = std::max(context.SpriteWidth(Preloaded.blob), 1.0f);
    const float k = Size() / w / context.zoom;
    // Under lens shading the colour carries data: the offset from the tail in red and green, the
    // wobble phase as an angle in blue (0.25 becomes about 1.57), and only alpha keeps its usual
    // meaning.
    const Graphics::Colour lens{(X() - ToFloat(blob.GetTailX())) * k, (Y() - ToFloat(blob.GetTailY())) * k,
                                2 * 3.14159265f * ToFloat(blob.GetWobblePhase()), alpha};
    DrawRotated(X(), Y(), Preloaded.blob, scale, ToFloat(blob.GetBodyHeading()), lens, Graphics::BlendMode::Alpha);
    // The batcher is shared, so without this the sprites that follow would be drawn through the
    // lens too.
    batcher.SetPixelShading(Graphics::PixelShading::Plain);
    batcher.SetVertexShading(Graphics::VertexShading::Plain);
    SetParameters(batcher.parameterB, 0.0f);
}

BlobDropView::BlobDropView(Game::BlobDrop& drop, SceneViewContext& context) : ObjectView(drop, context), drop(drop) {}

void BlobDropView::Draw(int32_t layer)
{
    SetParameters(1.0f, 0.35f);
    const int32_t sprite = Preloaded.blob_drop;
    const float alpha = ToFloat(drop.GetPopIn());
    if (layer == 4)
    {
        const float h = ShadowOffset();
        // The shadow grows with height: at 70 it is 1.5 times as large as on the ground.
        DrawRotated(X() - h, Y() + h, sprite, Size() * context.zoom * (1.0f + Z() / 140.0f), Direction(),
                    {0, 0, 0, alpha * 0.15f}, Graphics::BlendMode::Alpha);
    }
    else
        DrawAtObject(sprite, {1, 1, 1, alpha * 0.35f});
    RestoreParameters();
}
} // namespace Vermora::Render
