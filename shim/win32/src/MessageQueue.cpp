/*
 * Keeps the message queue and routes messages to window procedures. Posted messages and translated
 * SDL events wait in a deque until PeekMessageW copies them out; TranslateMessage may add a
 * character message, and DispatchMessageW calls the window's procedure. SendMessageW skips the
 * queue and calls the procedure directly. The queue takes no lock, so its use belongs on one
 * thread.
 */
#include "MessageQueue.h"

#include "EventTranslation.h"
#include "WindowTable.h"

#include <SDL.h>

#include <deque>

namespace
{
struct QueueState
{
    std::deque<MSG> messages;
    // Quitting is a flag rather than a queued entry, so messages posted after PostQuitMessage are
    // still delivered before WM_QUIT.
    bool quitPosted = false;
    int quitCode = 0;
};

QueueState& Queue()
{
    static QueueState queue;
    return queue;
}

// A null window matches messages for any window, and a filter of 0 to 0 matches any message.
// Otherwise both ends of the range are included: 0x100 to 0x108 lets 0x108 through.
bool Matches(const MSG& message, HWND window, UINT filterMin, UINT filterMax)
{
    if (window != nullptr && message.hwnd != window)
        return false;
    if (filterMin == 0 && filterMax == 0)
        return true;
    return message.message >= filterMin && message.message <= filterMax;
}

// Turns every pending SDL event into messages.
void PumpSdlEvents()
{
    // Without SDL video there are no window events to fetch, yet posted messages must still work.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        TranslateSdlEvent(event);
}
} // namespace

namespace MessageQueue
{
void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG entry{};
    entry.hwnd = window;
    entry.message = message;
    entry.wParam = wParam;
    entry.lParam = lParam;
    entry.time = SDL_GetTicks();
    Queue().messages.push_back(entry);
}

void Drop(HWND window)
{
    auto& messages = Queue().messages;
    // Without this, messages for a destroyed window would stay queued and hold back WM_QUIT, which
    // waits for an empty queue.
    std::erase_if(messages, [window](const MSG& message) { return message.hwnd == window; });
}
} // namespace MessageQueue

BOOL PeekMessageW(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT removeMessage)
{
    QueueState& queue = Queue();
    // SDL is polled only when the queue has run dry, so waiting messages go out before newer input
    // is fetched.
    if (queue.messages.empty())
        PumpSdlEvents();
    for (auto it = queue.messages.begin(); it != queue.messages.end(); ++it)
    {
        if (!Matches(*it, window, filterMin, filterMax))
            continue;
        *message = *it;
        // erase invalidates the iterator, which is harmless only because the message is already
        // copied and the loop is left at once. Without PM_REMOVE the message stays for the next
        // call.
        if ((removeMessage & PM_REMOVE) != 0)
            queue.messages.erase(it);
        return TRUE;
    }
    // WM_QUIT comes once nothing else is queued.
    if (queue.quitPosted && queue.messages.empty())
    {
        *message = MSG{};
        message->message = WM_QUIT;
        message->wParam = static_cast<WPARAM>(queue.quitCode);
        // The window and the filter play no part for WM_QUIT. A look without PM_REMOVE leaves the
        // flag set, so it is reported again.
        if ((removeMessage & PM_REMOVE) != 0)
            queue.quitPosted = false;
        return TRUE;
    }
    return FALSE;
}

BOOL TranslateMessage(const MSG* message)
{
    if (message->message != WM_KEYDOWN)
        return FALSE;
    switch (message->wParam)
    {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE: {
        // The character of a control key comes right after its key-down.
        MSG character = *message;
        character.message = WM_CHAR;
        character.wParam = message->wParam == VK_RETURN ? 13 : message->wParam;
        // Goes to the front, ahead of anything already waiting. The key-down should have been
        // removed from the queue by now, or the character would overtake it.
        Queue().messages.push_front(character);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

LRESULT DispatchMessageW(const MSG* message)
{
    // The window may have gone since the message was taken out, so it is looked up again; a
    // message without a target gives 0.
    HWND__* window = WindowTable::Find(message->hwnd);
    if (window == nullptr || window->proc == nullptr)
        return 0;
    return window->proc(message->hwnd, message->message, message->wParam, message->lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null window is allowed and queues a message that belongs to no window.
    if (window != nullptr && WindowTable::Find(window) == nullptr)
        return FALSE;
    MessageQueue::Post(window, message, wParam, lParam);
    return TRUE;
}

// The procedure runs inside this call and its result is returned, so messages already queued are
// overtaken.
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND__* target = WindowTable::Find(window);
    if (target == nullptr || target->proc == nullptr)
        return 0;
    return target->proc(window, message, wParam, lParam);
}

// Calling it again before WM_QUIT is taken just replaces the exit code.
void PostQuitMessage(int exitCode)
{
    Queue().quitPosted = true;
    Queue().quitCode = exitCode;
}
