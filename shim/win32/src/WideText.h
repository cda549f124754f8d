#pragma once

#include <windows.h>

#include <string>

// UTF-16 text for SDL; lone surrogates become U+FFFD.
std::string Utf16ToUtf8Lenient(LPCWSTR text);
