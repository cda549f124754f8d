#pragma once

#include "engine/input/Manager.h"

#include <windows.h>

namespace Corvane::Input
{
// Turns the ordinary window messages (characters, cursor moves, double clicks) into events.
class Win32Manager : public Manager
{
protected:
    // True when the message was one of them and is consumed.
    bool ProcessOrdinaryMessage(UINT message, WPARAM first, LPARAM second);
};
} // namespace Corvane::Input
