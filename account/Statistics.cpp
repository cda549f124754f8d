/*
 * Loads and saves the play statistics, both the overall totals and the record of a single map. The
 * totals find or append their own block under the root, while a map record works directly on the
 * element it is given. In both, values missing from the file leave the members unchanged, and the
 * names used for reading and writing must agree.
 */
#include "account/Statistics.h"

#include "account/SettingsXml.h"
#include "common/XmlHelpers.h"

#include <tinyxml2.h>

namespace Vermora
{
void StatisticsSummary::Read(const tinyxml2::XMLElement* root)
{
    const tinyxml2::XMLElement* block = FindSettingsBlock(root, "statistics-summary");
    if (!block)
        return;
    ReadXmlInt(block, "run-count", runCount);
    // Play time is the one unsigned total: 3000000000 fits here but not in an int32_t, whose limit
    // is 2147483647.
    ReadSettingsUInt(block, "play-time", playTime);
    ReadXmlInt(block, "game-play", gamePlay);
    ReadXmlInt(block, "game-win", gameWin);
    ReadXmlInt(block, "game-def", gameDef);
    ReadXmlInt(block, "tale-grow", taleGrow);
    ReadXmlInt(block, "tale-eat", taleEat);
    ReadXmlInt(block, "worm-kill", wormKill);
    ReadXmlInt(block, "death", death);
    ReadXmlInt(block, "aphids-kill", aphidsKill);
}

void StatisticsSummary::Write(tinyxml2::XMLElement* root) const
{
    tinyxml2::XMLElement* block = AddSettingsBlock(root, "statistics-summary");
    WriteSettingsInt(block, "run-count", runCount);
    WriteSettingsUInt(block, "play-time", playTime);
    WriteSettingsInt(block, "game-play", gamePlay);
    WriteSettingsInt(block, "game-win", gameWin);
    WriteSettingsInt(block, "game-def", gameDef);
    WriteSettingsInt(block, "tale-grow", taleGrow);
    WriteSettingsInt(block, "tale-eat", taleEat);
    WriteSettingsInt(block, "worm-kill", wormKill);
    WriteSettingsInt(block, "death", death);
    WriteSettingsInt(block, "aphids-kill", aphidsKill);
}

void MapStatistics::Read(const tinyxml2::XMLElement* mapStat)
{
    // There is no block lookup or null test, so the caller must pass an existing element.
    ReadXmlFloat(mapStat, "avr-time", avrTime);
    ReadXmlFloat(mapStat, "max-time", maxTime);
    ReadXmlFloat(mapStat, "min-time", minTime);
    ReadXmlInt(mapStat, "game-play", gamePlay);
    ReadXmlInt(mapStat, "game-win", gameWin);
    ReadXmlInt(mapStat, "game-def", gameDef);
}

void MapStatistics::Write(tinyxml2::XMLElement* mapStat) const
{
    // Times are kept with two decimals, so 12.5 is written as 12.50 and finer parts are lost.
    WriteSettingsFloat(mapStat, "avr-time", avrTime);
    WriteSettingsFloat(mapStat, "max-time", maxTime);
    WriteSettingsFloat(mapStat, "min-time", minTime);
    WriteSettingsInt(mapStat, "game-play", gamePlay);
    WriteSettingsInt(mapStat, "game-win", gameWin);
    WriteSettingsInt(mapStat, "game-def", gameDef);
}
} // namespace Vermora
