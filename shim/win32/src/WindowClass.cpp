/*
 * Keeps the registered window classes by name for CreateWindowExW to look up. RegisterClassExW
 * checks and adds a class, and FindWindowClass returns a pointer into the same map.
 */
#include "WindowClass.h"

#include "SdlVideo.h"

#include <map>
#include <string>

namespace
{
// Folds only A-Z, so "Main" and "MAIN" share the key "main". A null name gives an empty key, which
// registration refuses.
std::u16string ClassKey(LPCWSTR name)
{
    std::u16string key;
    for (; name != nullptr && *name != 0; ++name)
        key.push_back(*name >= u'A' && *name <= u'Z' ? static_cast<char16_t>(*name - u'A' + u'a') : *name);
    return key;
}

// Map entries do not move when others are added and nothing here erases them, so pointers from
// FindWindowClass stay valid.
std::map<std::u16string, std::pair<ATOM, WindowClass>>& Classes()
{
    static std::map<std::u16string, std::pair<ATOM, WindowClass>> classes;
    return classes;
}
} // namespace

const WindowClass* FindWindowClass(LPCWSTR name)
{
    auto found = Classes().find(ClassKey(name));
    return found == Classes().end() ? nullptr : &found->second.second;
}

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass)
{
    if (windowClass == nullptr || windowClass->cbSize != sizeof(WNDCLASSEXW) || windowClass->lpfnWndProc == nullptr ||
        ClassKey(windowClass->lpszClassName).empty())
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!EnsureSdlVideo())
        return 0;
    std::u16string key = ClassKey(windowClass->lpszClassName);
    if (Classes().count(key) != 0)
    {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    // Atoms count up from 0xC000: the first class gets 0xC000, the second 0xC001.
    auto atom = static_cast<ATOM>(0xC000 + Classes().size());
    Classes()[key] = {atom, WindowClass{windowClass->style, windowClass->lpfnWndProc, windowClass->hCursor}};
    return atom;
}
