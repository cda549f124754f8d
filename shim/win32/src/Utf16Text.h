#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// UTF-8 for the system calls as UTF-16; invalid bytes become U+FFFD.
std::u16string Utf8ToUtf16Lenient(std::string_view text);
// A path of a W call for POSIX: UTF-8 with '/' for every '\\'.
std::string PosixPath(LPCWSTR path);
