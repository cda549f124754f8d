#pragma once

#include "dialogues/IDialogueRenderer.h"

#include <array>
#include <initializer_list>
#include <vector>
#include <cstddef>
#include <cstdint>

namespace Vermora
{
class InputDeviceIndicator;
}

namespace Vermora::Render
{
struct ViewContext;

struct TutorialSprites
{
    int32_t circle = 0, key = 0, keyArrow = 0, longKey = 0, mouse = 0, mouseLeft = 0, mouseRight = 0;
    int32_t gamepad = 0, gamepadLt = 0, gamepadRt = 0, gamepadStick = 0, gamepadButton = 0;
};

// The controls lesson: up to three device badges at the top of the screen with the lesson's controls lit,
// moving and blinking, and a device badge at the right edge after a device change.
class TutorialView : public Dialogues::ITutorialHint
{
public:
    // Lit elements: arrow keys up, down, left, right; ALT; reserved; mouse left, right; left stick, left and
    // right triggers, lower and right face buttons.
    static constexpr int32_t Highlights = 13;

    TutorialView(const ViewContext& context, InputDeviceIndicator& indicator, const TutorialSprites& sprites);

    void Show(int32_t kind) override;
    void SetShown(bool shown) override { this->shown = shown; }
    void SetDeviceSelection(bool selecting) override { deviceSelection = selecting; }

    void Update(float dt);
    void Draw() const;

    bool IsVisible() const { return visible; }
    bool IsWanted(int32_t index) const { return wanted[std::size_t(index)]; }
    float GetLevel(int32_t index) const { return levels[std::size_t(index)]; }
    float GetFade() const { return fade; }
    float GetMouseSway() const { return mouseSway; }
    float GetStickSway() const { return stickSway; }
    float GetLeftTrigger() const { return leftTrigger; }

private:
    struct Countdown
    {
        float remaining = 0;
        float period = 0;
        bool running = false;
        bool repeating = false;
        void Start(float time, bool repeat);
        // Whether it fired.
        bool Advance(float dt);
    };

    void OnToggle();
    void OnBlink();
    void Flip(std::initializer_list<int32_t> indices);
    void DrawPanel() const;
    void DrawDeviceBadge() const;
    void DrawCircle(float x, float y, float scale, float alpha, bool green) const;
    void DrawKeyboard(float x, float y, float s, float d, float f, bool lit) const;
    void DrawAlt(float x, float y, float s, float f) const;
    void DrawMouse(float x, float y, float s, float d, float f, bool lit) const;
    void DrawGamepad(float x, float y, float s, float d, float f, bool lit) const;

    const ViewContext& context;
    InputDeviceIndicator& indicator;
    const TutorialSprites& sprites;
    bool visible = false;
    bool shown = false;
    bool deviceSelection = true;
    bool altCaption = false;
    float fade = 0;
    float mouseSway = 0, mouseTarget = 0, mouseSpeed = 1;
    float sharedSpeed = 1;
    int32_t blinkStep = 0;
    float stickSway = 0, stickTarget = 0;
    float leftTrigger = 0, leftTarget = 0;
    float rightTrigger = 0, rightTarget = 0;
    std::array<bool, Highlights> wanted{};
    std::array<float, Highlights> levels{};
    int32_t kind = 0;
    Countdown toggle;
    Countdown blink;
};
} // namespace Vermora::Render
