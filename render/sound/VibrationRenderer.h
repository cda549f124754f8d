#pragma once

#include "game/Object.h"
#include "render/sound/VibrationEffect.h"

#include <string>
#include <vector>

namespace Vermora::UserInput
{
class IVibrationFeedback;
}

namespace Vermora::Render
{
// Player 1's gamepad preferences as the vibration renderer reads them ("is-vibration-on",
// "vibration-volume"); whoever owns the settings keeps this up to date.
struct VibrationPreferences
{
    bool isVibrationOn = true;
    float vibrationVolume = 0.5f;
};

// Rumble for what happens to the player's creature: each event starts shaped effects, and every
// game frame sends the strongest level per motor, scaled by the strength.
class VibrationRenderer
{
public:
    VibrationRenderer(UserInput::IVibrationFeedback& feedback, const VibrationPreferences& preferences);

    void OnObjectEvent(const Game::Object::Watcher& source, const std::string& name);
    void Update(float dt);
    // Outside the game: quiets the pad once, keeping the effects for when the game goes on.
    void Silence();
    // Shut-down: quiets the pad and drops every effect.
    void Stop();

    const std::vector<VibrationEffect>& GetEffects() const { return effects; }

private:
    void Start(int32_t curve, float duration, float left, float right, const bool* runFlag = nullptr);
    void OnEggEvent(const Game::Object& object, const std::string& name);
    void OnWormHeadEvent(const std::string& name);

    UserInput::IVibrationFeedback& feedback;
    const VibrationPreferences& preferences;
    std::vector<VibrationEffect> effects;
    bool jumpPreparing = false;
    bool eggPushing = false;
    bool flying = false;
    float rightLevel = 0;
    float leftLevel = 0;
};
} // namespace Vermora::Render
