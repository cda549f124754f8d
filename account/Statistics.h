#pragma once

#include <cstdint>

namespace tinyxml2
{
class XMLElement;
}

namespace Vermora
{
// Totals over every run; the game keeps them as read and writes them back.
struct StatisticsSummary
{
    int32_t runCount = 0;
    uint32_t playTime = 0;
    int32_t gamePlay = 0;
    int32_t gameWin = 0;
    int32_t gameDef = 0;
    int32_t taleGrow = 0;
    int32_t taleEat = 0;
    int32_t wormKill = 0;
    int32_t death = 0;
    int32_t aphidsKill = 0;

    // Reads the "statistics-summary" block of the root "user"; absent values stay.
    void Read(const tinyxml2::XMLElement* root);
    void Write(tinyxml2::XMLElement* root) const;
};

// One level's record, stored under its "filename" in "statistics-by-maps".
struct MapStatistics
{
    int32_t gamePlay = 0;
    int32_t gameWin = 0;
    int32_t gameDef = 0;
    float maxTime = 0;
    float minTime = 0;
    float avrTime = 0;

    // Reads and writes one "map-stat" element (the key attribute is the caller's).
    void Read(const tinyxml2::XMLElement* mapStat);
    void Write(tinyxml2::XMLElement* mapStat) const;
};
} // namespace Vermora
