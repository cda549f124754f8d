#pragma once

namespace Vermora::Virevoru
{
// The Core's modes; the numbers are the ones the renderer, the input layer and scripts see.
enum CoreMode
{
    ModeStart = 0,
    ModeLaunch = 1,
    ModeLoading = 2,
    ModeWelcome = 3,
    ModeMainMenu = 4,
    ModeCredits = 5,
    ModeEditor = 6,
    ModeEditorMenu = 7,
    ModeLevelIntro = 8,
    ModeGame = 9,
    ModeGameMenu = 10,
};

// One mode change, handed to every mode-switch handler in registration order.
struct ModeSwitch
{
    int mode;     // the new CoreMode
    int previous; // the mode before the switch
};
} // namespace Vermora::Virevoru
