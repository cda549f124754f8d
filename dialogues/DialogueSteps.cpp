/*
 * Carries out single steps of the playing dialogue. DialogueEngine::Update calls ExecuteStep with
 * the frame's time: a timed step takes its share through RunStepTimer and returns true once it is
 * over, while an instant one leaves the time untouched for its successor. Fades are derived from
 * the time left on the shared step timer, so the timer has to be run before RemainingShare is
 * read. Replicas have a preparation of their own, PrepareReplica, called by NextStep before their
 * first execution; it decides whether a shift or fade phase comes first.
 */
#include "account/UserSettings.h"
#include "common/StringEdit.h"
#include "dialogues/DialogueEngine.h"
#include "dialogues/IDialogueRenderer.h"

#include <algorithm>

namespace Vermora::Dialogues
{
namespace
{
bool IsCorner(int32_t place)
{
    return place == 2 || place == 3;
}

// The event kind of a completed replica: 2 prof, 3 jeka and the player, 4 shpilka.
int32_t ReplicaDoneKind(int32_t speaker)
{
    return speaker == Prof ? 2 : speaker == Shpilka ? 4 : 3;
}

// Which balloons and speakers an area hide fades out.
struct Area
{
    bool topBalloons, bottomBalloons, topSpeakers, bottomSpeakers;
};

// Callers pass only opcodes from HideAll to HideBottomReplics, which leaves HideBottomReplics for
// the default.
Area AreaOf(int32_t opcode)
{
    switch (opcode)
    {
    case HideAll:
        return {true, true, true, true};
    case HideAllTop:
        return {true, false, true, false};
    case HideAllBottom:
        return {false, true, false, true};
    case HideAllReplics:
        return {true, true, false, false};
    case HideTopReplics:
        return {true, false, false, false};
    default:
        return {false, true, false, false};
    }
}
} // namespace

int32_t DialogueEngine::ShowPlace(int32_t opcode)
{
    // The opcode must lie in 0..6. Opcode 1, the left corner, gives place 2, and opcode 4, the
    // left of the table, gives 5, since place 4 is the player's.
    constexpr int32_t Places[] = {0, 2, 1, 3, 5, 6, 7};
    return Places[opcode - ShowCenterLeft];
}

float DialogueEngine::RemainingShare(const Step& step) const
{
    // Guards the division: a step without duration has nothing left to run.
    return step.duration > 0 ? std::max(0.0f, stepTimer.GetRemaining() / step.duration) : 0.0f;
}

bool DialogueEngine::ExecuteStep(float& time)
{
    const Step& step = CurrentStep();
    switch (step.opcode)
    {
    case SetEmotion:
        speakers[size_t(step.a)].emotion = step.b;
        return true;
    case Replica:
        return ExecuteReplica(step, time);
    case Opcode::Pause:
        return RunStepTimer(time);
    case Wait:
        // Never finishes by itself; only Advance moves past it.
        return false;
    case HideSpeaker:
        return ExecuteHideSpeaker(step, time);
    case GoBackground:
        background = true;
        return true;
    case GoForeground:
        background = false;
        return true;
    case GoModal:
        // The loop in Update still goes on to the following step in this frame. From the next call
        // Update returns early, until Advance, Close or a new flag state lets it through.
        modal = true;
        return true;
    default:
        break;
    }
    if (step.opcode >= ShowCenterLeft && step.opcode <= ShowTableRight)
        return ExecuteShow(step, time);
    if (step.opcode >= HideAll && step.opcode <= HideBottomReplics)
        return ExecuteHideArea(step, time);
    ExecuteHint(step);
    return true;
}

bool DialogueEngine::ExecuteShow(const Step& step, float& time)
{
    DialogueSpeaker& speaker = speakers[size_t(step.a)];
    // A speaker at full appearance stays where it is: the step takes no time, and the place does
    // not change even if the opcode names another.
    if (speaker.appearance >= 1)
        return true;
    speaker.place = ShowPlace(step.opcode);
    speaker.visible = true;
    bool finished = RunStepTimer(time);
    // After 0.1 s of a 0.3 s step the remaining share is about 0.67, so the appearance is about
    // 0.33; at the end the share is 0 and the appearance 1.
    speaker.appearance = step.duration > 0 ? std::min(1.0f, 1 - RemainingShare(step)) : 1.0f;
    return finished;
}

bool DialogueEngine::ExecuteHideSpeaker(const Step& step, float& time)
{
    DialogueSpeaker& speaker = speakers[size_t(step.a)];
    bool finished = RunStepTimer(time);
    float share = RemainingShare(step);
    speaker.appearance = share;
    // A speaker at a corner takes its balloon with it.
    auto balloon = balloons.end();
    // A speaker elsewhere leaves its balloon on screen. The place is kept when the speaker is
    // hidden, so a later replica without a show step uses it again.
    if (IsCorner(speaker.place))
        balloon = std::find_if(balloons.begin(), balloons.end(),
                               [&](const DialogueBalloon& shown) { return shown.place == speaker.place; });
    if (balloon != balloons.end())
        balloon->alpha = share;
    if (finished)
    {
        speaker.visible = false;
        if (balloon != balloons.end())
            balloons.erase(balloon);
    }
    return finished;
}

bool DialogueEngine::ExecuteHideArea(const Step& step, float& time)
{
    Area area = AreaOf(step.opcode);
    auto balloonHit = [&](const DialogueBalloon& balloon) {
        return IsCorner(balloon.place) ? area.bottomBalloons : area.topBalloons;
    };
    auto speakerHit = [&](const DialogueSpeaker& speaker) {
        // Only places 0 and 1 count as top for speakers. Those at the table and the player match
        // no area, not even HideAll, whereas their balloons count as top ones above.
        return speaker.place <= 1 ? area.topSpeakers : IsCorner(speaker.place) && area.bottomSpeakers;
    };
    bool finished = RunStepTimer(time);
    if (finished)
    {
        std::erase_if(balloons, balloonHit);
        for (DialogueSpeaker& speaker : speakers)
            if (speakerHit(speaker))
                speaker.visible = false;
        return true;
    }
    float share = RemainingShare(step);
    for (DialogueBalloon& balloon : balloons)
        if (balloonHit(balloon))
            balloon.alpha = share;
    for (DialogueSpeaker& speaker : speakers)
        if (speaker.visible && speakerHit(speaker))
            speaker.appearance = share;
    return false;
}

void DialogueEngine::ExecuteHint(const Step& step)
{
    // Needs the renderer given to Init. Hint steps end at once, so they take none of the frame's
    // time.
    ITutorialHint& tutorial = renderer->GetTutorialView();
    IWriggleHint& wriggle = renderer->GetWriggleHelper();
    switch (step.opcode)
    {
    case ShowControls:
        tutorial.Show(1);
        break;
    case ShowMoving:
        tutorial.Show(2);
        break;
    case ShowSharpMoving:
        tutorial.Show(3);
        break;
    case ShowJumping:
        tutorial.Show(4);
        break;
    // Two opcodes share one number, so the argument cannot be had by an offset: opcodes 21 to 25
    // give 2 to 6, but 26 gives 5 again.
    case ShowSimpleTurns:
    case ShowStopping:
        tutorial.Show(5);
        break;
    case ShowEggLaying:
        tutorial.Show(6);
        break;
    case ShowAdrenaline:
        tutorial.Show(7);
        break;
    case ShowAutowriggle:
        tutorial.Show(8);
        break;
    case SelectDevice:
        tutorial.SetDeviceSelection(true);
        break;
    case ShowSelectedDevice:
        tutorial.SetDeviceSelection(false);
        break;
    case HideControls:
        tutorial.SetShown(false);
        break;
    case ShowWriggle:
        wriggle.Show();
        break;
    case ShowWriggleRating:
        wriggle.StartRating();
        break;
    case HideWriggle:
        wriggle.SetShown(false);
        break;
    default:
        break;
    }
}

void DialogueEngine::PrepareReplica(const Step& step)
{
    // The balloon goes where the speaker is now, so a show step has to come before the replica to
    // take effect on it.
    int32_t place = speakers[size_t(step.a)].place;
    bool atCorner = IsCorner(place);
    auto shown = [&](bool corner) {
        return std::any_of(balloons.begin(), balloons.end(),
                           [&](const DialogueBalloon& balloon) { return IsCorner(balloon.place) == corner; });
    };
    // A top replica pushes the shown top balloons along; a corner replica first fades out the
    // corner balloons and appears only then.
    replacePhase = !atCorner && shown(false);
    if (replacePhase)
        QueueEvent(5, 8);
    // Top and corner balloons do not affect each other: a top replica leaves the corner ones
    // alone, and the reverse. At most one of the two phases is set.
    fadePhase = atCorner && shown(true);
    // The balloon must not exist yet, or it would be faded and erased with the old corner ones.
    // ExecuteReplica appends it when the fade ends.
    if (fadePhase)
        return;
    // In a shift the balloon is already in the list, but its event 1 waits until ExecuteReplica
    // ends the phase.
    AppendBalloon(step);
    if (!replacePhase)
        QueueEvent(1, place);
}

void DialogueEngine::AppendBalloon(const Step& step)
{
    // The login is read when the balloon is made, so a balloon already shown keeps the name it was
    // made with.
    balloons.push_back({speakers[size_t(step.a)].place, ReplaceAll(step.text, "%username%", settings->login), 0});
}

// Runs the step timer once for the balloon's appearance and once more before it if a phase is set,
// so a replica of 0.2 s takes at least 0.4 s with a shift or fade.
bool DialogueEngine::ExecuteReplica(const Step& step, float& time)
{
    DialogueSpeaker& speaker = speakers[size_t(step.a)];
    speaker.visible = true;
    if (RunStepTimer(time))
    {
        if (replacePhase)
        {
            replacePhase = false;
            // The function returns false after this, which ends the loop in Update; the overshoot
            // of the first phase is dropped and the second gets its full duration.
            StartStepTimer(step.duration);
            QueueEvent(1, speaker.place);
        }
        else if (fadePhase)
        {
            fadePhase = false;
            // The old corner balloons go before the new one is appended, as the new one stands at
            // a corner too and would be erased with them.
            std::erase_if(balloons, [](const DialogueBalloon& balloon) { return IsCorner(balloon.place); });
            StartStepTimer(step.duration);
            AppendBalloon(step);
            QueueEvent(1, speaker.place);
        }
        else
        {
            QueueEvent(ReplicaDoneKind(step.a), speaker.place);
            // The newest balloon is the last in the list. The alpha is set outright because the
            // branch returns before the calculation below.
            if (!balloons.empty())
                balloons.back().alpha = 1;
            return true;
        }
    }
    float share = RemainingShare(step);
    if (fadePhase)
    {
        for (DialogueBalloon& balloon : balloons)
            if (IsCorner(balloon.place))
                balloon.alpha = share;
    }
    else if (!balloons.empty())
    {
        // At 0.05 s of 0.2 s the share is 0.75 and the alpha 0.25. This also runs during a shift,
        // where the alpha climbs once and starts from 0 again with the restarted timer; IsShifting
        // tells the two passes apart.
        balloons.back().alpha = std::min(1.0f, 1 - share);
    }
    return false;
}
} // namespace Vermora::Dialogues
