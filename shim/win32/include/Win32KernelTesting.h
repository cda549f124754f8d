#pragma once

// Test hooks of the kernel layer: what a test can't set up on this system (hidden files, failing
// disks). Harmless when unused.

#include <windows.h>

#include <string>

namespace Win32Shim::Testing
{
// Listings report the file at this path (as the W calls see it, '/' separated) as hidden.
void SetHidden(const std::string& path, bool hidden);

enum class FileCall
{
    Open,
    Read,
    Write,
    Map,
};
// The next call of that kind fails with the code; CreateFileW for Open, CreateFileMappingW for Map.
void FailNextFileCall(FileCall call, DWORD code);
} // namespace Win32Shim::Testing
