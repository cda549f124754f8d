#pragma once

#include "core/CoreMode.h"

#include <cstdint>
#include <functional>

namespace Vermora::UserInput
{
// The Core's face toward the input layer.
class ICore4Input
{
public:
    virtual ~ICore4Input() = default;
    virtual int GetMode() = 0;
    virtual void AddModeSwitchHandler(std::function<void(Virevoru::ModeSwitch)> handler) = 0;
    // The back key (Escape, gamepad Back).
    virtual void OnBack() = 0;
    // The menu key (Enter or Space in play, gamepad Start, a mouse button bound to the menu).
    virtual void OnMenuKey() = 0;
    // The level in play was won or failed and waits to go on.
    virtual bool IsLevelOver() = 0;
    // A key that may advance or close a dialogue.
    virtual void OnDialogueKey(bool skip, bool confirm) = 0;
    // A typed character during text entry.
    virtual void OnCharacter(char16_t code) = 0;
    virtual void OnBackspace() = 0;
};
} // namespace Vermora::UserInput
