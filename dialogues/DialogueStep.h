#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vermora::Dialogues
{
enum Speaker : int32_t
{
    Prof = 0,
    Jeka = 1,
    Shpilka = 2,
    User = 3,
};

enum Emotion : int32_t
{
    Usual = 0,
    Blink = 1,
    Special = 2,
    Angry = 3,
    Smile = 4,
};

enum Opcode : int32_t
{
    // 0-6: show speaker a at a place, in the order of the "show-..." actions.
    ShowCenterLeft = 0,
    ShowTableRight = 6,
    SetEmotion = 7,
    Replica = 8,
    Pause = 9,
    Wait = 10,
    HideSpeaker = 11,
    // 12-17: hide an area, in the order of the "area" values.
    HideAll = 12,
    HideAllTop = 13,
    HideAllBottom = 14,
    HideAllReplics = 15,
    HideTopReplics = 16,
    HideBottomReplics = 17,
    // 18-29: the controls tutorial hint, in the order of its actions; 30-32 the wriggle hint.
    ShowControls = 18,
    ShowSelectedDevice = 19,
    SelectDevice = 20,
    ShowMoving = 21,
    ShowSharpMoving = 22,
    ShowJumping = 23,
    ShowSimpleTurns = 24,
    ShowEggLaying = 25,
    ShowStopping = 26,
    ShowAdrenaline = 27,
    ShowAutowriggle = 28,
    HideControls = 29,
    ShowWriggle = 30,
    ShowWriggleRating = 31,
    HideWriggle = 32,
    GoBackground = 33,
    GoForeground = 34,
    GoModal = 35,
};

// One compiled step of a dialogue.
struct Step
{
    int32_t opcode = Pause;
    int32_t a = 1; // the speaker of speaker steps
    int32_t b = 0; // the emotion of SetEmotion
    std::string text; // the replica's text, "%username%" still in it
    float duration = 0.3f; // seconds
};

using Steps = std::vector<Step>;
// Dialogues by title; a title may name several, kept in file order. Step lists are shared so that
// a playing dialogue outlives the clearing of its set.
using DialogueSet = std::multimap<std::string, std::shared_ptr<const Steps>>;
} // namespace Vermora::Dialogues
