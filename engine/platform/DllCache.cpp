/*
 * Loads each DLL name once and answers later requests from a map. A null module is stored as well,
 * so a failed name raises again without another LoadLibraryW call.
 */
#include "engine/platform/DllCache.h"

#include "engine/base/Exception.h"
#include "engine/base/StringConversions.h"

#include <unordered_map>

namespace Corvane::Platform
{
namespace
{
std::unordered_map<std::string, HMODULE> modules;
} // namespace

HMODULE DllCache::Load(const std::string& name)
{
    auto found = modules.find(name);
    if (found == modules.end())
        found = modules.emplace(name, LoadLibraryW(Utf8ToUtf16(name).c_str())).first;
    if (found->second == nullptr)
        throw new Exception("Can't load dll " + name);
    return found->second;
}
} // namespace Corvane::Platform
