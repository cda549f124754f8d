#pragma once

#include "common/Screen.h"

namespace Vermora::Game {

class Box;
class GameEngine;
class Object;

// The game camera: which part of the level the screen shows and at what zoom. Presentation
// state in hardware floats; the world's numbers are read as the binary32 values they are.
class Viewport : public Common::Screen {
public:
    explicit Viewport(const GameEngine& engine);

    bool Resize(float width, float height) override;
    void SetBox(const Box* newBox) { box = newBox; }

    // Free camera of the editor: scrolls and zooms by the held direction flags, then clamps.
    void Update(float dt);
    // Places the camera on player 1's creature (or the level's centre) at the start zoom.
    void CenterOnPlayer(float dt);
    // Leads the camera ahead of player 1's creature and eases the zoom; not while editing.
    void FollowPlayer(float dt);
    // Glides toward the target point at the glide speed factor times the follow speed.
    void MoveTowardTarget(float dt);
    // The menus' demo camera: the view's top-left corner and the zoom factor, taken at once.
    void PlaceAt(float newLeft, float newTop, float newZoomFactor);
    void SetTarget(float newLeft, float newTop);
    void SetGlideSpeedFactor(float factor) { glideSpeedFactor = factor; }
    // Lowers the zoom so that 480 more world units fit, keeping the top-left corner.
    void EnterBorderView();
    void LeaveBorderView();
    // Whether the object's bounding circle meets the visible rectangle.
    bool IsObjectVisible(const Object& object) const;

    // Held direction flags; releasing one sets its speed back to 0.
    void SetScrollLeft(bool held);
    void SetScrollRight(bool held);
    void SetScrollUp(bool held);
    void SetScrollDown(bool held);
    void SetZoomIn(bool held);
    void SetZoomOut(bool held);

    float GetLeft() const { return left; }
    float GetTop() const { return top; }
    float GetTargetLeft() const { return targetLeft; }
    float GetTargetTop() const { return targetTop; }
    float GetGlideSpeedFactor() const { return glideSpeedFactor; }
    float GetBackLeft() const { return backLeft; }
    float GetBackTop() const { return backTop; }
    float GetZoom() const { return zoom; }
    float GetZoomFactor() const { return zoomFactor; }
    float GetTargetZoomFactor() const { return targetZoomFactor; }
    float GetZoomSpeed() const { return zoomSpeed; }
    float GetVisibleLeft() const { return visibleLeft; }
    float GetVisibleTop() const { return visibleTop; }
    float GetVisibleRight() const { return visibleRight; }
    float GetVisibleBottom() const { return visibleBottom; }
    bool IsLandscape() const { return landscape; }
    bool IsBorderView() const { return borderView; }
    bool IsZoomingIn() const { return zoomIn; }
    bool IsZoomingOut() const { return zoomOut; }

private:
    void UpdateVisibleRectangle();
    void LookAhead(const Object& creature, float distance);

    bool landscape = true;
    float left = 0, top = 0;
    float targetLeft = 0, targetTop = 0;
    float glideSpeedFactor = 1.0f; // the pause menu glides faster; following resets it
    float savedLeft = 0, savedTop = 0;
    float backLeft = 0, backTop = 0; // where the back layer's view stands
    float zoom = 1.0f;               // pixels per world unit
    float savedZoom = 1.0f;
    float targetZoomFactor = 1.0f;
    float savedScreenWidth = 0, savedScreenHeight = 0;
    float visibleLeft = 0, visibleTop = 0, visibleRight = 0, visibleBottom = 0;
    bool borderView = false;
    bool scrollLeft = false, scrollRight = false, scrollUp = false, scrollDown = false;
    bool zoomIn = false, zoomOut = false;
    float scrollSpeedY = 0, scrollSpeedX = 0; // world units per second
    float maxScrollSpeed = 1000;
    float scrollAcceleration = 1000; // per second
    float zoomSpeed = 0;
    float maxZoomSpeed = 1.0f;
    float zoomAcceleration = 1.0f; // per second
    // Zoom relative to the reference: zoom = zoomFactor x reference size / 480.
    float zoomFactor = 1.0f;
    const GameEngine& engine;
    const Box* box = nullptr;
};

} // namespace Vermora::Game
