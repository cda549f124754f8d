/*
 * Turns a pointer drag into changes of the selected object. DragTo drops points that cannot be
 * used, then either moves the selected route point or hands the object to the handler of the
 * current drag mode. The handlers derive size, direction, speed or brightness from the pointer's
 * distance and direction, and the setters here skip a result that is not finite. After a handler
 * the layer is filed again, because the object may now cover other ground.
 */
#include "game/GameEngine.h"
#include "game/editor/BoxEditor.h"
#include "game/editor/EditorDrawing.h"
#include "game/editor/FiniteNumber.h"
#include "game/objects/devices/Display.h"
#include "game/objects/devices/Lamp.h"
#include "game/objects/creatures/LarvaHead.h"
#include "game/objects/devices/Light.h"
#include "game/objects/props/Stain.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormSegment.h"
#include "zloat/ZloatHelpers.h"

namespace Vermora::Game
{

namespace
{

constexpr zloat One = ZloatFromInt(1);
constexpr zloat Two = ZloatFromInt(2);
constexpr zloat Three = ZloatFromInt(3);
constexpr zloat TwoPi = ZloatPi * Two;
constexpr zloat DeadZone = ZloatFromInt(5);
constexpr zloat NeckTurnLimit = zloat::FromBits(0x3E800000); // 0.25
constexpr zloat SpeedMargin = ZloatFromInt(30);
constexpr zloat SpeedGain = zloat::FromBits(0x3FC00000); // 1.5

zloat AtMostOne(zloat v)
{
    return One < v ? One : v;
}

// The pointer seen from the object.
struct Pull
{
    zloat distance;
    zloat heading;
};

// Size from the pointer's distance against a base size.
zloat SizeFor(const Pull& pull, zloat baseSize)
{
    // Puts the rim under the pointer: with a base size of 40, a pointer 30 units away gives 60 /
    // 40 = 1.5.
    return (Two * pull.distance) / baseSize;
}

bool SetSizeChecked(Object& object, zloat size)
{
    if (!IsFinite(size))
        return false;
    object.SetSize(size);
    return true;
}

void SetSizeAndFacing(Object& object, zloat size, zloat heading)
{
    // Both values are tested before either is set, so a bad heading leaves the size alone too.
    if (!IsFinite(size) || !IsFinite(heading))
        return;
    object.SetSize(size);
    object.SetDirection(heading);
}

// A worm head turns only within 0.25 of the line from its first segment to it.
void TurnWorm(WormHead& head, zloat heading)
{
    WormSegment* neck = head.GetFirstSegment();
    if (!neck)
        return;
    zloat n = Angle(head.GetX(), head.GetY(), neck->GetX(), neck->GetY());
    zloat a = heading;
    // Raising a to at least n keeps the remainder between 0 and 2 pi, so a turn to either side can
    // be tested: n = 3.0 and a = 2.9 give r = 6.18, which is over 6.03 and accepted. Outside the
    // limit the head keeps its direction.
    while (a < n)
        a = a + TwoPi;
    zloat r = ZloatFmod(a - n, TwoPi);
    if (r < NeckTurnLimit || TwoPi - NeckTurnLimit < r)
        head.SetDirection(a);
}

// The speed value of a pull beyond the object's rim and a margin, at most 1.
zloat SpeedFor(const Object& object, const Pull& pull)
{
    zloat bounds = object.GetBoundsBaseSize();
    // Base size 100, size 1 and a pointer at 80 give f = 1.6 and g = 0.3, so the speed is 0.3 *
    // 1.5 = 0.45. Up to a distance of 65 it is 0, and from about 99 it is 1.
    zloat f = (Two * pull.distance) / bounds;
    zloat g = SpeedMargin / bounds;
    zloat s = object.GetSize();
    if (s + g < f)
        return AtMostOne(((f - s) - g) * SpeedGain);
    return zloat();
}

} // namespace

void BoxEditor::DragTo(zloat px, zloat py)
{
    Object* object = LiveSelection();
    if (!object || !AcceptsPoint(px, py))
        return;
    engine.SetCurrentLayer(currentLayer);
    if (selectedRoutePoint >= 0 && object->HasFlag(FlagWormHead) && mouseHeld)
    {
        std::vector<WorldPoint>& route = static_cast<WormHead*>(object)->GetRoute();
        // An index past the end of the route moves nothing, and the drag still does not reach the
        // worm itself.
        if (size_t(selectedRoutePoint) < route.size())
            route[size_t(selectedRoutePoint)] = {px, py};
        return;
    }
    if (px == object->GetX() || py == object->GetY())
        return;
    if (Distance(px, py, object->GetX(), object->GetY()) <= DeadZone)
        return;
    switch (dragMode)
    {
    case DragPlacing:
        HandlePlacing(*object, px, py);
        break;
    case DragResize:
        HandleResize(*object, px, py);
        break;
    case DragTurn:
        HandleTurn(*object, px, py);
        break;
    case DragBrightness:
        HandleBrightness(*object, px, py);
        break;
    default:
        return;
    }
    RefileLayer();
}

void BoxEditor::HandlePlacing(Object& object, zloat px, zloat py)
{
    Pull pull{Distance(px, py, object.GetX(), object.GetY()), Angle(px, py, object.GetX(), object.GetY())};
    if (object.HasFlag(FlagWormHead))
    {
        DrawWorm(static_cast<WormHead&>(object), px, py);
        return;
    }
    switch (object.GetKind())
    {
    case LARVAHEAD:
        DrawLarva(static_cast<LarvaHead&>(object), px, py);
        break;
    case DISPLAY:
        // The display keeps its corner; stands it no longer needs are removed at once.
        static_cast<Display&>(object).Resize(px, py);
        engine.ProcessLayerRemovals();
        break;
    // Sprayers and floor reels change only their size while being placed; their direction is left
    // to DragTurn.
    case SPRAYER:
        SetSizeChecked(object, SizeFor(pull, object.GetBoundsBaseSize()));
        break;
    case FLOORREEL:
        SetSizeChecked(object, SizeFor(pull, object.GetDisplayBaseSize()));
        break;
    default:
        SetSizeAndFacing(object, SizeFor(pull, object.GetDisplayBaseSize()), pull.heading);
        break;
    }
}

void BoxEditor::HandleResize(Object& object, zloat px, zloat py)
{
    Pull pull{Distance(px, py, object.GetX(), object.GetY()), Angle(px, py, object.GetX(), object.GetY())};
    SetSizeChecked(object, SizeFor(pull, object.GetDisplayBaseSize()));
}

void BoxEditor::HandleTurn(Object& object, zloat px, zloat py)
{
    Pull pull{Distance(px, py, object.GetX(), object.GetY()), Angle(px, py, object.GetX(), object.GetY())};
    if (!IsFinite(pull.heading))
        return;
    if (object.HasFlag(FlagWormHead))
        TurnWorm(static_cast<WormHead&>(object), pull.heading);
    else
        object.SetDirection(pull.heading);
    // Lamps and eggs turn but get no speed. For a worm the speed is set even when TurnWorm has
    // refused the turn.
    if (object.GetKind() == LAMP || object.HasFlag(FlagEgg))
        return;
    zloat speed = SpeedFor(object, pull);
    if (IsFinite(speed))
        object.SetSpeed(speed);
}

void BoxEditor::HandleBrightness(Object& object, zloat px, zloat py)
{
    zloat d = Distance(px, py, object.GetX(), object.GetY());
    switch (object.GetKind())
    {
    case LIGHT:
    {
        // Full brightness comes at a third of the display base size: with 90, a distance of 15
        // gives 0.5 and 30 or more gives 1.
        zloat brightness = AtMostOne((Three * d) / object.GetDisplayBaseSize());
        if (IsFinite(brightness))
            static_cast<Light&>(object).SetBrightness(brightness);
        break;
    }
    case LAMP:
        // The distance is measured from the lamp, but the scale comes from its light.
        if (Light* light = static_cast<Lamp&>(object).GetLight())
        {
            zloat brightness = AtMostOne((Three * d) / light->GetDisplayBaseSize());
            if (IsFinite(brightness))
                light->SetBrightness(brightness);
        }
        break;
    case STAIN:
    {
        // There is no factor of 3 here, so a stain needs the whole base size for brightness 1.
        zloat brightness = AtMostOne(d / object.GetDisplayBaseSize());
        if (IsFinite(brightness))
            static_cast<Stain&>(object).SetBrightness(brightness);
        break;
    }
    default:
        break;
    }
}

} // namespace Vermora::Game
