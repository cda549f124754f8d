/*
 * Stands in for loadable libraries with a table of named modules, each a list of exported
 * functions. The table starts with user32.dll, and RegisterModule adds more or replaces their
 * exports. LoadLibraryW finds a module by name, and GetProcAddress searches that module's exports.
 */
#include "Win32ShimModules.h"

#include <map>
#include <memory>

struct HINSTANCE__
{
    Win32Shim::ModuleExports exports;
};

namespace
{
// Lowers only ASCII letters, so "User32.DLL" and "user32.dll" share a key. No extension is added:
// "user32" alone isn't found.
std::u16string ModuleKey(std::u16string_view name)
{
    std::u16string key;
    for (char16_t unit : name)
        key.push_back(unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit);
    return key;
}

std::map<std::u16string, std::unique_ptr<HINSTANCE__>> BuiltInModules()
{
    std::map<std::u16string, std::unique_ptr<HINSTANCE__>> modules;
    auto user32 = std::make_unique<HINSTANCE__>();
    user32->exports.emplace_back("GetDpiForWindow", Win32Shim::Export(&GetDpiForWindow));
    modules[u"user32.dll"] = std::move(user32);
    return modules;
}

std::map<std::u16string, std::unique_ptr<HINSTANCE__>>& Modules()
{
    static std::map<std::u16string, std::unique_ptr<HINSTANCE__>> modules = BuiltInModules();
    return modules;
}
} // namespace

namespace Win32Shim
{
void RegisterModule(std::u16string_view name, ModuleExports exports)
{
    // An existing module keeps its object and only its exports change, so handles already given
    // out stay valid.
    auto& module = Modules()[ModuleKey(name)];
    if (module == nullptr)
        module = std::make_unique<HINSTANCE__>();
    module->exports = std::move(exports);
}
} // namespace Win32Shim

HMODULE LoadLibraryW(LPCWSTR name)
{
    // Building a view from a null pointer is undefined, so null becomes an empty name.
    std::u16string_view view = name != nullptr ? std::u16string_view(name) : std::u16string_view();
    auto found = Modules().find(ModuleKey(view));
    if (found == Modules().end())
    {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return found->second.get();
}

HMODULE GetModuleHandleW(LPCWSTR name)
{
    // The program's own handle isn't in the table, so GetProcAddress finds no symbols for it.
    static HINSTANCE__ program;
    return name == nullptr ? &program : LoadLibraryW(name);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    for (auto& entry : Modules())
    {
        // The handle is compared with known modules before its exports are read, so an unknown one
        // ends in ERROR_PROC_NOT_FOUND. Symbol names, unlike module names, must match in case.
        if (entry.second.get() != module || name == nullptr)
            continue;
        for (auto& [symbol, function] : module->exports)
            if (symbol == name)
                return function;
    }
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}
