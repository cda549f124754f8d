#pragma once

#include "common/TaskQueue.h"
#include "game/IConstants4Script.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vermora
{

class GameFiles;

// The localized texts of every language at once: common sets, which stay for the whole run,
// and the current level's sets. Text files are named base + "_" + language code + ".xml".
class LocalizedConstants : public Game::IConstants4Script
{
public:
    using TextMap = std::map<std::string, std::string>;

    // One common and one level map per language of the list, which must be loaded before;
    // each map answers the empty key with the empty text.
    explicit LocalizedConstants(GameFiles& files);

    // The common text of the key in the current language, else the level's; raises
    // Common::Exception "There is no constant '<key>'" when neither has it.
    std::string Get(const std::string& key) const override;

    void LoadCommon(const std::string& base);
    void LoadLevel(const std::string& base);
    // Appends one loading task per language, in list order.
    void QueueCommon(Common::TaskQueue& queue, const std::string& base);
    void LoadCommonForLanguage(uint32_t language, const std::string& base);
    // Empties every level map, the empty-key entry included.
    void ClearLevel();
    // Reads one text file into the map; a later value replaces an earlier one of the same key.
    void LoadItems(TextMap& map, const std::string& path);

private:
    std::string PathOf(const std::string& base, uint32_t language) const;

    std::vector<TextMap> common;
    std::vector<TextMap> level;
    GameFiles& files;
};

} // namespace Vermora
