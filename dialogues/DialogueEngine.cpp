/*
 * Plays compiled step lists one at a time and holds the speakers, balloons and sound events that a
 * view reads. Run picks a list by title from the current language's sets; Update then executes the
 * current step through ExecuteStep and moves on with NextStep, which prepares the following step
 * or calls Close after the last one. Close only starts a fade: UpdateClose carries it out over the
 * next frames, resets the state and starts a dialogue that was requested meanwhile. The step timer
 * is shared by steps and fade, so whoever changes the step or begins closing must restart it.
 */
#include "dialogues/DialogueEngine.h"

#include "common/Exception.h"
#include "common/TaskQueue.h"
#include "core/Languages.h"
#include "dialogues/DialogueReader.h"

#include <algorithm>
#include <iterator>

namespace Vermora::Dialogues
{
namespace
{
const char* const CardFiles[] = {
    "Texts/Cards/service.xml", "Texts/Cards/final.xml", "Texts/Cards/user.xml",
    "Texts/Cards/prof.xml",    "Texts/Cards/jeka.xml",  "Texts/Cards/shpilka.xml",
};

std::string LanguageFile(const std::string& base, uint32_t language)
{
    return base + "_" + LanguageCode(language) + ".xml";
}
} // namespace

DialogueEngine::DialogueEngine(GameFiles& files, Random random)
    : files(files)
    , random(std::move(random))
    , commonSets(LanguageCount())
    , levelSets(LanguageCount())
{
    speakers[Prof].place = 0;
    speakers[Jeka].place = 1;
    speakers[Shpilka].place = 2;
    speakers[User].place = 4;
    speakers[User].visible = true;
    blinkTimer.Start(float(RandomBelow(4) + 1));
    moodTimer.Start(MoodInterval);
}

void DialogueEngine::Init(IDialogueRenderer& dialogueRenderer, const UserSettings& userSettings)
{
    renderer = &dialogueRenderer;
    settings = &userSettings;
}

void DialogueEngine::QueueLoadingTasks(Common::TaskQueue& tasks)
{
    for (uint32_t language = 0; language < LanguageCount(); ++language)
        for (const char* base : {"Texts/Welcome/welcome", "Texts/Credits/credits"})
            tasks.Push([this, language, path = LanguageFile(base, language)] { LoadCommonFile(language, path); });
    // The cards go into the "rus" set alone, so under another current language a title found only
    // there does not exist for HasDialogue, and Run throws.
    for (const char* card : CardFiles)
        tasks.Push([this, path = std::string(card)] { LoadCommonFile(LanguageIndex("rus"), path); });
}

void DialogueEngine::LoadCommonFile(uint32_t language, const std::string& path)
{
    ReadDialogueFile(files, path, commonSets.at(language));
}

void DialogueEngine::LoadLevelDialogues(const std::string& base)
{
    // Adds to what the sets already hold. Without ClearLevelDialogues in between, titles read
    // twice become extra variants for Run to choose from.
    for (uint32_t language = 0; language < LanguageCount(); ++language)
        ReadDialogueFile(files, LanguageFile(base, language), levelSets.at(language));
}

void DialogueEngine::ClearLevelDialogues()
{
    for (DialogueSet& set : levelSets)
        set.clear();
}

bool DialogueEngine::HasDialogue(const std::string& name) const
{
    uint32_t language = CurrentLanguage();
    return commonSets.at(language).contains(name) || levelSets.at(language).contains(name);
}

void DialogueEngine::Run(const std::string& name, bool foreground, bool overlap)
{
    // Refused here, as the caller's error, rather than when a pending dialogue starts from the frame.
    if (!HasDialogue(name))
        throw Common::Exception("Attempt to run unexisting dialogue '" + name + "'.");
    if (!overlap && active)
    {
        // The new dialogue follows when the fade ends, in the caller's foreground or background.
        Close();
        // Only the latest request is kept: another Run during the fade replaces it and restarts
        // the fade timer.
        pendingName = name;
        pendingForeground = foreground;
        return;
    }
    if (overlap && !active)
        throw Common::Exception("Threre is no dialogue to overlap. Dialogue '" + name + "' failed.");

    uint32_t language = CurrentLanguage();
    // A title in the level set hides the same title in the common set; variants are never mixed
    // from both.
    const DialogueSet& set = levelSets.at(language).contains(name) ? levelSets[language] : commonSets.at(language);
    auto [first, last] = set.equal_range(name);
    auto count = uint32_t(std::distance(first, last));
    if (count == 0)
        throw Common::Exception("Attempt to run unexisting dialogue '" + name + "'.");
    // With three variants and a random value of 7, 7 % 3 = 1 picks the second. The check above
    // keeps a zero count away from the modulo.
    current = std::next(first, RandomBelow(count))->second;
    currentName = name;
    background = !foreground;
    stepIndex = 0;

    if (current->empty())
    {
        // An empty list has no step for CurrentStep to return, so the dialogue ends here without a
        // fade.
        active = false;
        current.reset();
        currentName.clear();
        return;
    }
    active = true;
    // An overlapping dialogue may start during a fade. Dropping the flag cancels the fade, and the
    // speakers and balloons on screen stay for the new dialogue.
    closing = false;
    if (CurrentStep().opcode == Replica)
    {
        // NextStep raises the index to 0 and calls PrepareReplica, without which the first replica
        // would have no balloon.
        stepIndex = -1;
        NextStep();
    }
    StartStepTimer(CurrentStep().duration);
}

void DialogueEngine::RestartCurrent()
{
    if (!active || !current || currentName.empty())
        return;
    // The dialogue is still active, so Run closes it and queues its title: it starts again after
    // the fade time, with a variant drawn anew.
    ResetView();
    Run(currentName, !background, false);
}

void DialogueEngine::Update(float dt)
{
    if (paused || modal)
        return;
    if (closing)
    {
        UpdateClose(dt);
        return;
    }
    UpdateBlink(dt);
    UpdateMood(dt);
    if (active && !IsPastEnd())
    {
        // A finished step hands its overshoot on, so several steps can end in one frame.
        float time = dt;
        while (ExecuteStep(time) && NextStep())
        {
        }
    }
    speakers[User].visible = true;
    speakers[User].appearance = 0;
}

void DialogueEngine::Advance()
{
    for (;;)
    {
        if (closing || !active || IsPastEnd())
            return;
        // Update returns at once while modal is set, so the flag has to go before the step can be
        // finished below.
        modal = false;
        int32_t opcode = CurrentStep().opcode;
        if (opcode == Wait)
        {
            NextStep();
            QueueEvent(8, 8);
            return;
        }
        if (opcode != Replica && opcode != Opcode::Pause)
            return;
        // An unchanged index also means that a replica has only ended its shift or fade phase.
        // That press stops here, and the next one completes the replica.
        int32_t before = stepIndex;
        stepTimer.SetRemaining(0);
        Update(0);
        QueueEvent(8, 8);
        // One press also passes the pauses and waits that follow, but only while the dialogue
        // moves on: a paused one stays where it is.
        if (!active || closing || stepIndex == before || IsPastEnd())
            return;
        opcode = CurrentStep().opcode;
        if (opcode != Opcode::Pause && opcode != Wait)
            return;
    }
}

// Leaves pendingName alone, so a dialogue queued by Run still follows. Repeating the call during a
// fade restarts the timer.
void DialogueEngine::Close()
{
    if (closing && !active)
        return;
    closing = true;
    // Either flag would make Update return before it reaches UpdateClose, and the fade would never
    // end.
    paused = false;
    modal = false;
    StartStepTimer(CloseTime);
    if (speakers[Prof].visible || speakers[Jeka].visible || speakers[Shpilka].visible)
        QueueEvent(7, 8);
}

DialogueEvent DialogueEngine::PopEvent()
{
    if (events.empty())
        return {};
    DialogueEvent event = events.front();
    events.pop_front();
    return event;
}

bool DialogueEngine::IsPastEnd() const
{
    // Having no list counts as past the end, which spares the callers a null check before
    // CurrentStep.
    return !current || stepIndex >= int32_t(current->size());
}

uint32_t DialogueEngine::RandomBelow(uint32_t count)
{
    // The cast keeps the result in range for a negative random value too: -1 becomes 4294967295,
    // and % 4 gives 3. The count must not be 0.
    return uint32_t(random()) % count;
}

void DialogueEngine::StartStepTimer(float duration)
{
    stepTimer.Start(duration > 0 ? duration : 0.0f);
}

bool DialogueEngine::RunStepTimer(float& time)
{
    // With 0.1 s remaining and a time of 0.25 s, remaining is -0.15: the step is over and 0.15 s
    // is left for the next one.
    float remaining = stepTimer.GetRemaining() - time;
    if (remaining > 0)
    {
        stepTimer.SetRemaining(remaining);
        time = 0;
        return false;
    }
    stepTimer.SetRemaining(0);
    stepTimer.Stop();
    time = -remaining;
    return true;
}

bool DialogueEngine::NextStep()
{
    // Moods show only after MoodInterval without steps.
    if (moodSpeaker == -1)
        moodTimer.Start(MoodInterval);
    ++stepIndex;
    if (IsPastEnd())
    {
        Close();
        return false;
    }
    const Step& step = CurrentStep();
    StartStepTimer(step.duration);
    if (step.opcode == Replica)
        PrepareReplica(step);
    else if (step.opcode >= ShowCenterLeft && step.opcode <= ShowTableRight)
        QueueEvent(6, ShowPlace(step.opcode));
    else if (step.opcode == HideSpeaker)
        QueueEvent(7, speakers[size_t(step.a)].place);
    else if (step.opcode == HideAll || step.opcode == HideAllTop || step.opcode == HideAllBottom)
        QueueEvent(7, 8);
    return true;
}

void DialogueEngine::ResetView()
{
    for (DialogueSpeaker& speaker : speakers)
    {
        speaker.visible = false;
        speaker.emotion = Usual;
        speaker.appearance = 0;
    }
    balloons.clear();
    speakers[User].visible = true;
}

void DialogueEngine::UpdateBlink(float dt)
{
    if (!blinkTimer.Update(dt))
        return;
    if (blinking)
    {
        blinkTimer.Start(float(RandomBelow(4) + 1));
        blinking = false;
        for (DialogueSpeaker& speaker : speakers)
            if (speaker.emotion == Blink)
                speaker.emotion = Usual;
        return;
    }
    blinking = true;
    blinkTimer.Start(0.1f);
    // Draws from the first three speakers, never the player. If the one drawn is hidden or not in
    // the usual emotion, nobody blinks this time, but the cycle goes on.
    DialogueSpeaker& speaker = speakers[RandomBelow(3)];
    if (speaker.visible && speaker.emotion == Usual)
        speaker.emotion = Blink;
}

void DialogueEngine::UpdateMood(float dt)
{
    if (!moodTimer.Update(dt))
        return;
    if (moodSpeaker != -1)
    {
        moodTimer.Start(MoodInterval);
        speakers[size_t(moodSpeaker)].emotion = Usual;
        moodSpeaker = -1;
        return;
    }
    constexpr int32_t Moods[] = {Smile, Angry, Special}; // prof, jeka, shpilka
    moodTimer.Start(2.0f);
    moodSpeaker = int32_t(RandomBelow(3));
    DialogueSpeaker& speaker = speakers[size_t(moodSpeaker)];
    if (speaker.visible && speaker.emotion == Usual)
        speaker.emotion = Moods[moodSpeaker];
}

void DialogueEngine::UpdateClose(float dt)
{
    float time = dt;
    if (!RunStepTimer(time))
    {
        // After 0.11 s of the 0.33 s the cap is about 0.67: a balloon at 1 drops to it, while one
        // at 0.3 waits until the cap falls below that. Taking the minimum also keeps things from
        // brightening when a repeated Close restarts the timer.
        float cap = stepTimer.GetRemaining() / CloseTime;
        for (DialogueBalloon& balloon : balloons)
            balloon.alpha = std::min(balloon.alpha, cap);
        for (DialogueSpeaker& speaker : speakers)
            if (speaker.visible)
                speaker.appearance = std::min(speaker.appearance, cap);
        speakers[User].visible = true;
        speakers[User].appearance = 0;
        return;
    }
    // Must be cleared before the Run below, which would otherwise take the queued dialogue for an
    // interruption and fade once more.
    active = false;
    closing = false;
    stepIndex = 0;
    current.reset();
    currentName.clear();
    ResetView();
    if (!pendingName.empty())
    {
        // Run gets a local copy because pendingName is emptied first; a request that throws is
        // therefore not tried again.
        std::string name = std::move(pendingName);
        pendingName.clear();
        Run(name, pendingForeground, false);
    }
}
} // namespace Vermora::Dialogues
