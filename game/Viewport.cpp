/*
 * Keeps the camera's top-left corner in world units and its zoom in pixels per unit, and moves
 * both by held keys or toward a target. FollowPlayer picks a target point and zoom from the
 * player's creature, MoveTowardTarget takes one timed step there, and Update then applies the
 * limits, fits the view into the box and refreshes the back layer's position and the visible
 * rectangle. Zoom is recomputed from zoomFactor on each Update, so a lasting zoom change has to go
 * through zoomFactor.
 */
#include "game/Viewport.h"

#include "game/Box.h"
#include "game/GameEngine.h"
#include "game/IWorm4Viewport.h"
#include "game/Object.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Vermora::Game {

namespace {

// Screen pixels that a zoom factor of 1 spreads over 480 world units.
constexpr float ReferenceSize = 480.0f;
constexpr float MinZoom = 0.2f;
constexpr float MaxZoom = 3.0f;
constexpr float LookAheadDistance = std::bit_cast<float>(0x43700001u); // 240.00002
constexpr float JumpLookAheadDistance = 400.0f;
constexpr zloat JumpThreshold = zloat::FromBits(0x3E4CCCCDu); // the worm's jump threshold, 0.2

float ToFloat(zloat value)
{
    return std::bit_cast<float>(value.Bits());
}

// Where the back layer's view stands so that it spans its whole extent while the front
// one does.
float BackPosition(float position, float boxSize, float viewSize)
{
    // With no room to scroll, the divisor below would be zero or negative.
    if (boxSize - viewSize <= 0)
        return position;
    // For a box of 1000 and a view of 400, position runs from 0 to 600 and the result from 0 to
    // 1600, so the back view covers 2000 units.
    return (2 * boxSize - viewSize) * position / (boxSize - viewSize);
}

} // namespace

Viewport::Viewport(const GameEngine& engine) : engine(engine) {}

void Viewport::UpdateVisibleRectangle()
{
    visibleLeft = left;
    visibleTop = top;
    visibleRight = left + screenWidth / zoom;
    visibleBottom = top + screenHeight / zoom;
}

bool Viewport::Resize(float width, float height)
{
    screenWidth = width;
    screenHeight = height;
    landscape = width > height;
    UpdateVisibleRectangle();
    return landscape;
}

void Viewport::SetScrollLeft(bool held)
{
    scrollLeft = held;
    // Left and right share one speed, so releasing either restarts the other from 0 as well.
    if (!held)
        scrollSpeedX = 0;
}

void Viewport::SetScrollRight(bool held)
{
    scrollRight = held;
    if (!held)
        scrollSpeedX = 0;
}

void Viewport::SetScrollUp(bool held)
{
    scrollUp = held;
    if (!held)
        scrollSpeedY = 0;
}

void Viewport::SetScrollDown(bool held)
{
    scrollDown = held;
    if (!held)
        scrollSpeedY = 0;
}

void Viewport::SetZoomIn(bool held)
{
    zoomIn = held;
    if (!held)
        zoomSpeed = 0;
}

void Viewport::SetZoomOut(bool held)
{
    zoomOut = held;
    if (!held)
        zoomSpeed = 0;
}

// Also the closing step of CenterOnPlayer and MoveTowardTarget, where it serves to clamp the view
// even with no key held.
void Viewport::Update(float dt)
{
    // Speeds build up only while their keys are held, so every press starts slow.
    if (scrollLeft || scrollRight)
        scrollSpeedX = std::min(scrollSpeedX + scrollAcceleration * dt, maxScrollSpeed);
    if (scrollUp || scrollDown)
        scrollSpeedY = std::min(scrollSpeedY + scrollAcceleration * dt, maxScrollSpeed);
    if (zoomIn || zoomOut)
        zoomSpeed = std::min(zoomSpeed + zoomAcceleration * dt, maxZoomSpeed);

    if (scrollLeft)
        left -= dt * scrollSpeedX;
    if (scrollRight)
        left += dt * scrollSpeedX;
    if (scrollUp)
        top -= dt * scrollSpeedY;
    if (scrollDown)
        top += dt * scrollSpeedY;
    // Zooming out divides by the factor that zooming in multiplies by, so equal steps cancel:
    // speed 1 over 0.1 s gives 1.1 either way.
    if (zoomIn)
        zoomFactor *= zoomSpeed * dt + 1;
    if (zoomOut)
        zoomFactor /= zoomSpeed * dt + 1;

    const float oldZoom = zoom;
    // The shorter screen side is the reference: 960 pixels at factor 1 give a zoom of 2.
    const float reference = landscape ? screenHeight : screenWidth;
    zoom = zoomFactor * reference * (1 / ReferenceSize);
    if (zoom > MaxZoom) {
        zoom = MaxZoom;
        zoomSpeed = 0;
    } else if (zoom < MinZoom) {
        zoom = MinZoom;
        zoomSpeed = 0;
    }

    const float boxWidth = box != nullptr ? ToFloat(box->front.width) : 0;
    const float boxHeight = box != nullptr ? ToFloat(box->front.height) : 0;
    // The view never shows more than the level, even beyond the zoom limits.
    if (box != nullptr) {
        // A 600-pixel height at zoom 0.5 shows 1200 units; in a box 1000 high the zoom rises to
        // 0.6. The width test can only raise it further, so the height still fits.
        if (screenHeight / zoom > boxHeight)
            zoom = screenHeight / boxHeight;
        if (screenWidth / zoom > boxWidth)
            zoom = screenWidth / boxWidth;
    }

    // oldZoom locates the point that must stay put: with 800 pixels, left at 100 and zoom going
    // from 1 to 2, left becomes 100 + 400 - 200 = 300, and x = 500 remains central.
    if (zoomIn || zoomOut) {
        // Zoom about the screen's centre.
        left = left + (screenWidth * 0.5f) / oldZoom - (screenWidth * 0.5f) / zoom;
        top = top + (screenHeight * 0.5f) / oldZoom - (screenHeight * 0.5f) / zoom;
    }

    // This has to follow the fitting above: once the view is no larger than the box, pulling back
    // the far edge does not push the near one below 0.
    if (box != nullptr) {
        if (left < 0)
            left = 0;
        if (left + screenWidth / zoom > boxWidth)
            left = boxWidth - screenWidth / zoom;
        if (top < 0)
            top = 0;
        if (top + screenHeight / zoom > boxHeight)
            top = boxHeight - screenHeight / zoom;
    }

    // Writing the limited zoom back keeps held keys from piling up a factor beyond what is shown.
    zoomFactor = zoom * ReferenceSize / reference;

    if (box != nullptr) {
        backTop = BackPosition(top, boxHeight, screenHeight / zoom);
        backLeft = BackPosition(left, boxWidth, screenWidth / zoom);
    }
    UpdateVisibleRectangle();
}

void Viewport::CenterOnPlayer(float dt)
{
    // Without a creature the box's centre is used, and without a box the world origin.
    float centreX = 0, centreY = 0;
    if (const Object* creature = engine.GetPlayerCreature()) {
        centreX = ToFloat(creature->GetX());
        centreY = ToFloat(creature->GetY());
    } else if (box != nullptr) {
        centreX = ToFloat(box->front.width) * 0.5f;
        centreY = ToFloat(box->front.height) * 0.5f;
    }
    left = centreX - screenWidth * (1 / zoom) * 0.5f;
    top = centreY - screenHeight * (1 / zoom) * 0.5f;

    zoomFactor = 0.85f;
    zoom = screenHeight * 0.85f * userScale * (1 / ReferenceSize);
    Update(dt);
}

void Viewport::LookAhead(const Object& creature, float distance)
{
    const float direction = ToFloat(creature.GetDirection());
    const float size = ToFloat(creature.GetSize());
    targetLeft += std::cos(direction) * distance * size;
    targetTop += std::sin(direction) * distance * size;
}

void Viewport::FollowPlayer(float dt)
{
    const Object* creature = engine.GetPlayerCreature();
    if (engine.IsEditing() || creature == nullptr)
        return;

    targetLeft = ToFloat(creature->GetX()) - screenWidth * (1 / zoom) * 0.5f;
    targetTop = ToFloat(creature->GetY()) - screenHeight * (1 / zoom) * 0.5f;
    const float slowMotion = ToFloat(engine.GetSlowMotionAmount());

    // A creature that lacks the interface gives null and is handled by the branches below like any
    // other creature.
    const auto* worm = creature->HasFlag(FlagWormHead) ? dynamic_cast<const IWorm4Viewport*>(creature) : nullptr;
    if (worm != nullptr) {
        // A slow worm is seen closer, a long one from further away.
        float base = 1.2f;
        // The speed limit grows with size: at normalised size 0.5 it is 60, so a worm at speed 60
        // or more takes its base from the segment count, 0.95 for 20 segments.
        if (!(ToFloat(creature->GetNormalisedSize()) * 80 + 20 > ToFloat(worm->GetSpeed()))) {
            const int segments = worm->GetSegmentCount();
            base = segments < 15 ? 1.0f : segments < 30 ? 0.95f : 0.9f;
        }
        targetZoomFactor = slowMotion * 0.6f + base; // adrenaline pulls the camera in

        const zloat charge = worm->GetJumpCharge();
        if (charge > JumpThreshold) {
            // Maps charge 0.2..1 to 0..1, then bends it to rise fast and level off at 1.5. Charge
            // 0.6 gives 0.5 and then 1.125: a lead of 450 times size and a zoom target 1.1125
            // times larger.
            float h = 1 - (1 - ToFloat(charge)) / (1 - 0.2f);
            h = h * 1.5f * 2 - h * h * 1.5f;
            const float direction = ToFloat(creature->GetDirection());
            const float size = ToFloat(creature->GetSize());
            targetLeft += std::cos(direction) * JumpLookAheadDistance * size * h;
            targetZoomFactor *= h * 0.1f + 1;
            targetTop += std::sin(direction) * JumpLookAheadDistance * size * h;
        } else {
            LookAhead(*creature, LookAheadDistance);
        }
    } else if (creature->GetKind() == BLOB) {
        targetZoomFactor = 0.8f;
    } else if (creature->HasFlag(FlagWalker)) {
        targetZoomFactor = 0.8f;
        LookAhead(*creature, LookAheadDistance);
    } else {
        targetZoomFactor = 1.2f;
        // Eggs and feeders get no lead, so the target keeps them centred.
        if (!creature->HasFlag(FlagEgg) && !creature->HasFlag(FlagFeeder))
            LookAhead(*creature, LookAheadDistance);
    }
    // Reset on every followed frame, so another glide factor lasts only while MoveTowardTarget is
    // called directly.
    glideSpeedFactor = 1.0f;
    MoveTowardTarget(dt);
}

void Viewport::PlaceAt(float newLeft, float newTop, float newZoomFactor)
{
    left = newLeft;
    top = newTop;
    // The target factor is set too, or the next MoveTowardTarget would ease back to the old one.
    zoomFactor = targetZoomFactor = newZoomFactor;
    zoom = screenHeight * zoomFactor * userScale * (1 / ReferenceSize);
}

void Viewport::SetTarget(float newLeft, float newTop)
{
    targetLeft = newLeft;
    targetTop = newTop;
}

void Viewport::MoveTowardTarget(float dt)
{
    const float s = 1 - ToFloat(engine.GetSlowMotionAmount()) * 0.4f;

    const float step = s * 0.08f * dt;
    const float zoomGap = targetZoomFactor - zoomFactor;
    // Within one step of the target the value snaps to it, which prevents swinging around it; the
    // axes below do the same.
    if (zoomGap > step)
        zoomFactor += step;
    else if (zoomGap < -step)
        zoomFactor -= step;
    else
        zoomFactor = targetZoomFactor;
    zoom = screenHeight * zoomFactor * userScale * (1 / ReferenceSize);

    const float dx = targetLeft - left;
    const float dy = targetTop - top;
    const float d = std::sqrt(dy * dy + dx * dx);
    const float a = std::atan2(dy, dx) - 3.1415927f;
    // At distance 100 the speed is 310 units per second, and from 250 on it is 1000. The constant
    // 70 keeps the last stretch from slowing to nothing.
    const float speed = (d < 250 ? d * 2.4f + 70 : 1000) * s * glideSpeedFactor;

    // Only the size of each component is used; the sign of dx or dy gives the direction.
    const float stepX = std::fabs(std::cos(a) * speed) * dt;
    if (dx > stepX)
        left += stepX;
    else if (dx < -stepX)
        left -= stepX;
    else
        left = targetLeft;
    const float stepY = std::fabs(std::sin(a) * speed) * dt;
    if (dy > stepY)
        top += stepY;
    else if (dy < -stepY)
        top -= stepY;
    else
        top = targetTop;
    Update(dt);
}

void Viewport::EnterBorderView()
{
    // A second entry would overwrite the saved view with the widened one.
    if (borderView)
        return;
    borderView = true;
    savedZoom = zoom;
    savedLeft = left;
    savedTop = top;
    savedScreenWidth = screenWidth;
    savedScreenHeight = screenHeight;
    const float r = landscape ? screenWidth : screenHeight;
    // Dividing r by the new zoom gives r / zoom + 480. With r = 960 and zoom 2, g is 0.5 and the
    // extent grows from 480 to 960 units.
    const float g = r / (120 * 4 * zoom + r);
    targetZoomFactor *= g;
    zoom *= g;
    UpdateVisibleRectangle();
}

void Viewport::LeaveBorderView()
{
    if (!borderView)
        return;
    borderView = false;
    zoom = savedZoom;
    left = savedLeft;
    top = savedTop;
    // Comes last because Resize derives the visible rectangle from the zoom and corner just
    // restored.
    Resize(savedScreenWidth, savedScreenHeight);
}

// Compares the square around the object, so one just off a corner may still count; touching an
// edge counts too.
bool Viewport::IsObjectVisible(const Object& object) const
{
    const zloat r = object.GetRadius();
    return !(ToFloat(object.GetX() + r) < left || ToFloat(object.GetX() - r) > left + screenWidth / zoom ||
             ToFloat(object.GetY() + r) < top || ToFloat(object.GetY() - r) > top + screenHeight / zoom);
}

} // namespace Vermora::Game
