#pragma once

#include "core/LevelInfo.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace tinyxml2
{
class XMLElement;
}

namespace Vermora
{

class GameFiles;

// The game's levels from the level list, and the level being played, edited or shown.
class LevelSet
{
public:
    // Appends the levels of the file: service levels, then single levels. A file without the
    // root "levels" raises Common::Exception; a missing file raises the file service's error.
    void Load(GameFiles& files, const std::string& path);
    static LevelInfo ReadLevel(const tinyxml2::XMLElement* element);
    // The first level with exactly this key, or null.
    LevelInfo* Find(const std::string& key);

    LevelInfo* GetCurrentLevel() const { return currentLevel; }
    void SetCurrentLevel(LevelInfo* level) { currentLevel = level; }
    // In file order; references stay valid while levels are appended.
    const std::deque<LevelInfo>& GetLevels() const { return levels; }
    // Indices into the levels of the single levels, in file order.
    const std::vector<uint32_t>& GetSingleLevels() const { return singleLevels; }

private:
    LevelInfo* currentLevel = nullptr;
    std::deque<LevelInfo> levels;
    std::vector<uint32_t> singleLevels;
};

} // namespace Vermora
