/*
 * Ties the life of a system handle to the object wrapping it.
 */
#include "engine/platform/Win32Handle.h"

namespace Corvane::Platform
{
Win32Handle::~Win32Handle()
{
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
}
} // namespace Corvane::Platform
