#pragma once

// The thread's posted-message queue.

#include <windows.h>

namespace MessageQueue
{
void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Forgets the queued messages of a window that is going away.
void Drop(HWND window);
} // namespace MessageQueue
