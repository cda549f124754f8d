#pragma once

#include <string>

namespace Vermora
{
class GameFiles;
class UserSettings;

// Start-up's reading of "Settings.xml". A missing file is written with the current values. A file
// that is not a settings document (damaged, truncated, empty) is logged and moved aside to
// path + ".damaged", and the current values stay and are written in its place, so one bad file
// never stops later starts; when it cannot be moved it is left alone.
void ReadOrCreateSettings(UserSettings& settings, GameFiles& files, const std::string& path);
} // namespace Vermora
