/*
 * Turns events of player-driven objects into rumble effects and sends their combined strength to
 * the feedback device. Event handlers only add effects and switch the state flags; Update ages the
 * effects, mixes them and drops finished ones. Open-ended rumbles get a long duration and a
 * pointer to a flag, and clearing that flag ends them.
 */
#include "render/sound/VibrationRenderer.h"

#include "input/IVibrationFeedback.h"

#include <algorithm>
#include <bit>

namespace Vermora::Render
{
using namespace Game;

VibrationRenderer::VibrationRenderer(UserInput::IVibrationFeedback& feedback, const VibrationPreferences& preferences)
    : feedback(feedback)
    , preferences(preferences)
{
}

// Left comes before right here. The effect stores the flag's address, so the flag must outlive it.
void VibrationRenderer::Start(int32_t curve, float duration, float left, float right, const bool* runFlag)
{
    VibrationEffect effect;
    effect.curve = curve;
    effect.duration = duration;
    effect.leftAmplitude = left;
    effect.rightAmplitude = right;
    effect.runFlag = runFlag;
    effects.push_back(effect);
}

void VibrationRenderer::OnEggEvent(const Object& object, const std::string& name)
{
    if (name == "crack")
        Start(4, 0.3f, 1.0f, 0.5f);
    if (name == "pulse")
    {
        // The pulse grows with the egg: a normalised size of 0.8 gives 0.2 left and 0.1 right.
        float g = std::bit_cast<float>(object.GetNormalisedSize().Bits());
        Start(7, 0.7f, g * 0.25f, g * 0.125f);
    }
}

void VibrationRenderer::OnWormHeadEvent(const std::string& name)
{
    if (name == "jump_preparing")
    {
        jumpPreparing = true;
        Start(3, 2.0f, 0.2f, 0.0f, &jumpPreparing);
    }
    if (name == "jump_canceling" || name == "jumping")
        jumpPreparing = false;
    if (name == "push_egg")
    {
        // Raise the flag before the next Update, or the effect would end on its first frame. The
        // 60 seconds are just an upper limit; dropping the egg, death or being eaten ends it
        // sooner.
        eggPushing = true;
        Start(0, 60.0f, 0.1f, 0.0f, &eggPushing);
    }
    if (name == "drop_egg")
    {
        eggPushing = false;
        Start(0, 0.3f, 0.6f, 0.2f);
    }
    if (name == "tale_cutted")
        Start(4, 0.4f, 0.8f, 1.0f);
    if (name == "death" || name == "eaten")
        jumpPreparing = eggPushing = false;
    if (name == "bite")
        Start(5, 0.15f, 0.0f, 0.4f);
}

void VibrationRenderer::OnObjectEvent(const Game::Object::Watcher& source, const std::string& name)
{
    if (!source.object || !source.object->HasFlag(FlagPlayerDriven))
        return;
    const Object& object = *source.object;
    switch (object.GetKind())
    {
    case REDEGG:
    case GREENEGG:
    case WHITEEGG:
        OnEggEvent(object, name);
        break;
    case BLACKWORMHEAD:
    case GREENWORMHEAD:
    case REDWORMHEAD:
        OnWormHeadEvent(name);
        break;
    case FLY:
        if (name == "eaten" || name == "land")
            flying = false;
        if (name == "eaten")
            Start(4, 0.5f, 0.8f, 1.0f);
        if (name == "takeoff")
        {
            flying = true;
            Start(0, 60.0f, 0.0f, 0.2f, &flying);
        }
        break;
    case FLEA:
        if (name == "eaten")
        {
            flying = false;
            Start(4, 0.5f, 0.8f, 1.0f);
        }
        if (name == "jumping")
            Start(4, 0.3f, 0.2f, 0.5f);
        if (name == "dropping")
            Start(4, 0.2f, 0.6f, 1.0f);
        break;
    default:
        break;
    }
}

void VibrationRenderer::Update(float dt)
{
    // Effects do not age while vibration is off.
    if (!preferences.isVibrationOn)
        return;
    // The levels are tested as well because the device holds its last value. After the final
    // effect is erased they can still be above zero, so one more frame gets through and sends 0.
    if (effects.empty() && rightLevel == 0 && leftLevel == 0)
        return;
    rightLevel = 0;
    leftLevel = 0;
    for (VibrationEffect& effect : effects)
    {
        effect.Advance(dt);
        // Effects combine by their maximum, not their sum: 0.2 and 0.6 give 0.6.
        rightLevel = std::max(rightLevel, effect.rightValue);
        leftLevel = std::max(leftLevel, effect.leftValue);
    }
    float strength = preferences.vibrationVolume;
    // The user's strength is applied after mixing and capped at 1, so the stored levels stay
    // unscaled.
    feedback.Vibrate(std::min(leftLevel * strength, 1.0f), std::min(rightLevel * strength, 1.0f));
    // Erased only after mixing, so an effect still counts in the frame that finishes it.
    std::erase_if(effects, [](const VibrationEffect& effect) { return effect.done; });
}

// Quiets the device but keeps the effects, which carry on with the next Update.
void VibrationRenderer::Silence()
{
    if (rightLevel == 0 && leftLevel == 0)
        return;
    rightLevel = leftLevel = 0;
    feedback.Vibrate(0, 0);
}

// Unlike Silence, this sends the zero unconditionally and forgets all effects.
void VibrationRenderer::Stop()
{
    rightLevel = leftLevel = 0;
    feedback.Vibrate(0, 0);
    effects.clear();
}
} // namespace Vermora::Render
