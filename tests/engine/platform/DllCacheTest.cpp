/*
 * Checks loading modules by name through DllCache and looking up their functions, against modules
 * registered with the Win32 shim. Registrations and cached results last for the whole program, so
 * each test uses names of its own.
 */
#include "engine/platform/DllCache.h"

#include "engine/base/Exception.h"

#include <Win32ShimModules.h>

#include <gtest/gtest.h>

#include <sstream>

namespace Corvane::Platform
{
namespace
{
// Counts the calls of FakeEntry, which shows that the exported pointer really reaches it.
int fakeCalls = 0;

int FakeEntry()
{
    return ++fakeCalls;
}

// Gives the text of the exception, or "loaded" when there was none, so both outcomes can be
// compared as strings.
std::string LoadError(const std::string& name)
{
    try
    {
        DllCache::Load(name);
    }
    catch (Exception* error)
    {
        ptr<Exception> held = ptr<Exception>::FromRaw(error);
        std::ostringstream text;
        error->PrintStack(text);
        return text.str();
    }
    return "loaded";
}

// What counts is whether the first Load comes before the registration: never-there.dll fails
// first, and that failure is kept even after it is registered.
TEST(DllCache, MissingDllFailsOnEveryCallEvenOnceRegistered)
{
    // Not a Direct3D name: the Direct3D tests of this program register those.
    EXPECT_EQ(LoadError("nobody-registers.dll"), "Can't load dll nobody-registers.dll");
    Win32Shim::RegisterModule(u"missing-then-registered.dll", {});
    EXPECT_EQ(LoadError("missing-then-registered.dll"), "loaded");
    EXPECT_EQ(LoadError("never-there.dll"), "Can't load dll never-there.dll");
    Win32Shim::RegisterModule(u"never-there.dll", {});
    EXPECT_EQ(LoadError("never-there.dll"), "Can't load dll never-there.dll");
}

TEST(DllCache, RegisteredModulesExportTheirFunctions)
{
    Win32Shim::RegisterModule(u"Fake.DLL", {{"FakeEntry", Win32Shim::Export(&FakeEntry)}});
    // Registered as "Fake.DLL" and found as "fake.dll": case doesn't matter in module names.
    HMODULE module = DllCache::Load("fake.dll");
    EXPECT_EQ(DllCache::Load("fake.dll"), module);
    FARPROC entry = GetProcAddress(module, "FakeEntry");
    ASSERT_NE(entry, nullptr);
    int callsBefore = fakeCalls;
    EXPECT_EQ(reinterpret_cast<int (*)()>(reinterpret_cast<void (*)()>(entry))(), callsBefore + 1);
    EXPECT_EQ(GetProcAddress(module, "Other"), nullptr);
    EXPECT_NE(GetProcAddress(DllCache::Load("user32.dll"), "GetDpiForWindow"), nullptr);
}
} // namespace
} // namespace Corvane::Platform
