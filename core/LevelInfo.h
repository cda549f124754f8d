#pragma once

#include <string>

namespace Vermora
{

// One level of the level list: its keys and the files derived from its base path.
struct LevelInfo
{
    std::string key;
    std::string titleKey;
    std::string descriptionKey;
    std::string number;       // as written in the list
    std::string nextLevelKey; // after a win; the level's own key when the list gives none
    std::string nextLevelKeyOnLoss;
    std::string mapPath;       // base + ".xml"
    std::string scriptPath;    // base + ".lua"
    std::string infoBase;      // base + "_info", a localized text set
    std::string dialoguesBase; // base + "_dialogues"
    std::string constantsBase; // base + "_consts", a localized text set
};

} // namespace Vermora
