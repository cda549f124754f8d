#pragma once

#include "engine/base/Object.h"

#include <windows.h>

namespace Corvane::Platform
{
// Owns one system handle; closes it unless it is null or INVALID_HANDLE_VALUE.
class Win32Handle : public Object
{
public:
    explicit Win32Handle(HANDLE handle) : handle(handle) {}
    ~Win32Handle() override;

    HANDLE Get() const { return handle; }

private:
    HANDLE handle;
};
} // namespace Corvane::Platform
