#pragma once

#include "core/IDialogue4Core.h"
#include "dialogues/DialogueStep.h"
#include "engine/base/Timer.h"
#include "input/IDialogue4Input.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Vermora
{
class GameFiles;
class UserSettings;
} // namespace Vermora

namespace Vermora::Dialogues
{
class IDialogueRenderer;

// Places: 0 centre left, 1 centre right, 2 corner left, 3 corner right, 4 the player's place,
// 5-7 table left, centre, right. The corners form the bottom area, the rest the top area.
struct DialogueSpeaker
{
    bool visible = false;
    int32_t place = 0;
    int32_t emotion = Usual;
    float appearance = 0; // 0..1
};

struct DialogueBalloon
{
    int32_t place = 0;
    std::string text; // "%username%" already replaced
    float alpha = 0; // 0..1
};

// A view event for the dialogue view's sounds: (1, place) balloon shown, (2/3/4, place) replica
// complete for prof / jeka and the player / shpilka, (5, 8) a top balloon joins the others,
// (6, place) a speaker appears, (7, place) a speaker is hidden, (7, 8) several are, (8, 8) the
// player advanced; (0, 8) when none is queued.
struct DialogueEvent
{
    int32_t kind = 0;
    int32_t value = 8;
};

// Keeps the dialogues of every language and plays one at a time, step by step.
class DialogueEngine : public UserInput::IDialogue4Input, public Virevoru::IDialogue4Core
{
public:
    using Random = std::function<int()>;

    // One common and one level set per language of the list, which must be loaded before.
    explicit DialogueEngine(GameFiles& files, Random random = Random(std::rand));
    // Handed over by start-up once the presentation and the settings exist, before any Run.
    void Init(IDialogueRenderer& renderer, const UserSettings& settings);

    void QueueLoadingTasks(Common::TaskQueue& tasks) override;
    void LoadLevelDialogues(const std::string& base) override;
    void ClearLevelDialogues() override;
    bool HasDialogue(const std::string& name) const override;

    void Run(const std::string& name, bool foreground, bool overlap) override;
    void RestartCurrent() override;
    // Called by the frame while a dialogue is active (seconds).
    void Update(float dt);
    void Advance() override;
    void Close() override;
    void Pause() override { paused = true; }
    void Resume() override { paused = false; }

    bool IsActive() const override { return active; }
    bool IsBackground() const override { return background; }
    bool IsModal() const override { return modal; }
    // The shown top balloons are moving up to make room for the newest, which shows after the shift.
    bool IsShifting() const { return replacePhase; }

    DialogueEvent PopEvent();
    // Indexed by Speaker.
    const std::array<DialogueSpeaker, 4>& GetSpeakers() const { return speakers; }
    // Oldest first.
    const std::vector<DialogueBalloon>& GetBalloons() const { return balloons; }

private:
    static constexpr float CloseTime = 0.33f;
    static constexpr float MoodInterval = 7.0f;

    void LoadCommonFile(uint32_t language, const std::string& path);
    uint32_t RandomBelow(uint32_t count);
    // The place a show opcode puts its speaker at.
    static int32_t ShowPlace(int32_t opcode);
    const Step& CurrentStep() const { return (*current)[size_t(stepIndex)]; }
    bool IsPastEnd() const;
    // Starts the step timer; a step of no or negative duration is over at once.
    void StartStepTimer(float duration);
    // Runs the step timer down by the time; true when it expired, with the overshoot left in time.
    bool RunStepTimer(float& time);
    // Moves to the next step and prepares it; false, closing the dialogue, past the last one.
    bool NextStep();
    void QueueEvent(int32_t kind, int32_t value) { events.push_back({kind, value}); }
    void ResetView();
    void UpdateBlink(float dt);
    void UpdateMood(float dt);
    void UpdateClose(float dt);

    // Step execution (DialogueSteps.cpp): true when the current step finished.
    bool ExecuteStep(float& time);
    bool ExecuteShow(const Step& step, float& time);
    bool ExecuteHideSpeaker(const Step& step, float& time);
    bool ExecuteHideArea(const Step& step, float& time);
    bool ExecuteReplica(const Step& step, float& time);
    void ExecuteHint(const Step& step);
    void PrepareReplica(const Step& step);
    void AppendBalloon(const Step& step);
    // The share of the step's time still to run, 0..1; 0 for a step of no duration.
    float RemainingShare(const Step& step) const;

    GameFiles& files;
    Random random;
    IDialogueRenderer* renderer = nullptr;
    const UserSettings* settings = nullptr;

    bool active = false;
    bool background = false;
    bool modal = false;
    bool closing = false;
    bool replacePhase = false;
    bool fadePhase = false;
    bool paused = false;
    std::array<DialogueSpeaker, 4> speakers;
    std::vector<DialogueBalloon> balloons;
    std::vector<DialogueSet> commonSets;
    std::vector<DialogueSet> levelSets;
    std::shared_ptr<const Steps> current;
    std::string currentName;
    std::string pendingName;
    bool pendingForeground = true;
    int32_t stepIndex = 0;
    Corvane::FloatTimer stepTimer;
    Corvane::FloatTimer blinkTimer;
    bool blinking = false;
    Corvane::FloatTimer moodTimer;
    int32_t moodSpeaker = -1;
    std::deque<DialogueEvent> events;
};
} // namespace Vermora::Dialogues
