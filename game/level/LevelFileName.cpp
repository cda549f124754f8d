/*
 * Derives a level's script path and checks typed level names, part by part between slashes.
 */
#include "game/level/LevelFileName.h"

#include "common/Exception.h"
#include "game/level/LevelFormat.h"

namespace Vermora::Game {

std::string ScriptPathOf(const std::string& boxPath)
{
    // Paths under three characters keep nothing, since the unsigned subtraction would wrap.
    // "a.box" becomes "a.lua".
    size_t kept = boxPath.size() < 3 ? 0 : boxPath.size() - 3;
    return boxPath.substr(0, kept) + LevelFormat::ScriptExtension;
}

bool IsSafeLevelFileName(std::string_view name)
{
    if (name.empty() || name.front() == '/')
        return false;
    // The unsigned cast lets bytes from 0x80 up, as in UTF-8 names, pass the control character
    // test.
    for (char c : name)
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    size_t start = 0;
    // The <= lets "a/" yield its empty last part, which is refused.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos)
            end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

void CheckLevelFileName(std::string_view name)
{
    if (!IsSafeLevelFileName(name))
        throw Common::Exception("The level file name '" + std::string(name) + "' is not allowed: it must stay inside the levels folder");
}

} // namespace Vermora::Game
