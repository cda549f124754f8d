/*
 * Keeps the mouse and keyboard target windows and hands raw input to them through the message
 * queue. RegisterRawInputDevices sets the targets; RawInput::Post stores a record in the ring and
 * posts its id as the lParam of WM_INPUT; GetRawInputData takes that id back as the HRAWINPUT and
 * copies the record out. One static state object is shared by all three.
 */
#include "RawInput.h"

#include "MessageQueue.h"
#include "WindowTable.h"

#include <array>

namespace
{
constexpr USHORT GenericDesktopPage = 1;
constexpr USHORT MouseUsage = 2;
constexpr USHORT KeyboardUsage = 6;

// Records live in a ring: a message not read before the ring comes round reads nothing.
constexpr size_t PoolSize = 4096;

struct RawInputState
{
    HWND mouseTarget = nullptr;
    HWND keyboardTarget = nullptr;
    std::array<RAWINPUT, PoolSize> records{};
    // The id last stored in each slot; it tells a current record from one since overwritten.
    std::array<uintptr_t, PoolSize> ids{};
    uintptr_t nextId = 1;
};

RawInputState& State()
{
    static RawInputState state;
    return state;
}
} // namespace

namespace RawInput
{
HWND Target(DWORD type)
{
    HWND target = type == RIM_TYPEMOUSE ? State().mouseTarget : State().keyboardTarget;
    // A target destroyed since its registration counts as none, so no message goes to a dead
    // handle.
    return target != nullptr && WindowTable::Find(target) != nullptr ? target : nullptr;
}

void Post(const RAWINPUT& record)
{
    HWND target = Target(record.header.dwType);
    if (target == nullptr)
        return;
    RawInputState& state = State();
    // Ids start at 1 and pick the slot by remainder: ids 1 and 4097 share slot 1, so after 4097 is
    // stored a read of id 1 fails.
    uintptr_t id = state.nextId++;
    state.records[id % PoolSize] = record;
    state.records[id % PoolSize].header.dwSize = sizeof(RAWINPUT);
    state.ids[id % PoolSize] = id;
    MessageQueue::Post(target, WM_INPUT, 0, static_cast<LPARAM>(id));
}
} // namespace RawInput

BOOL RegisterRawInputDevices(const RAWINPUTDEVICE* devices, UINT count, UINT size)
{
    if (size != sizeof(RAWINPUTDEVICE) || devices == nullptr || count == 0)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Every entry is checked before a target changes, so one bad entry leaves the earlier
    // registrations as they were.
    for (UINT i = 0; i < count; ++i)
    {
        const RAWINPUTDEVICE& device = devices[i];
        bool known = device.usUsagePage == GenericDesktopPage &&
                     (device.usUsage == MouseUsage || device.usUsage == KeyboardUsage);
        if (!known || WindowTable::Find(device.hwndTarget) == nullptr)
        {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    for (UINT i = 0; i < count; ++i)
    {
        HWND& target = devices[i].usUsage == MouseUsage ? State().mouseTarget : State().keyboardTarget;
        target = devices[i].hwndTarget;
    }
    return TRUE;
}

UINT GetRawInputData(HRAWINPUT input, UINT command, void* data, UINT* size, UINT headerSize)
{
    constexpr UINT Failure = static_cast<UINT>(-1);
    RawInputState& state = State();
    auto id = reinterpret_cast<uintptr_t>(input);
    // Id 0 needs its own test, because an unused slot also holds 0 and would match.
    if (command != RID_INPUT || headerSize != sizeof(RAWINPUTHEADER) || size == nullptr || id == 0 ||
        state.ids[id % PoolSize] != id)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return Failure;
    }
    // Without a buffer the call only tells the size needed and returns 0; reading does not use up
    // the record.
    if (data == nullptr)
    {
        *size = sizeof(RAWINPUT);
        return 0;
    }
    if (*size < sizeof(RAWINPUT))
    {
        *size = sizeof(RAWINPUT);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return Failure;
    }
    *static_cast<RAWINPUT*>(data) = state.records[id % PoolSize];
    return sizeof(RAWINPUT);
}
