/*
 * Loads the settings file at start-up and writes a new one when it is missing or was damaged and
 * could be moved away. A successful load returns without saving.
 */
#include "account/SettingsFile.h"

#include "account/UserSettings.h"
#include "common/Exception.h"
#include "common/GameFiles.h"
#include "common/Log.h"
#include "engine/base/StringConversions.h"

#include <windows.h>

namespace Vermora
{
namespace
{
bool MoveAside(const std::string& path, const std::string& target)
{
    // An earlier file of the target name is replaced, so only the latest damaged one is kept.
    return MoveFileExW(Corvane::Utf8ToUtf16(path).c_str(), Corvane::Utf8ToUtf16(target).c_str(), MOVEFILE_REPLACE_EXISTING);
}
} // namespace

void ReadOrCreateSettings(UserSettings& settings, GameFiles& files, const std::string& path)
{
    if (files.Exists(path))
    {
        try
        {
            settings.Load(files, path);
            return;
        }
        catch (const Common::Exception&)
        {
            std::string aside = path + ".damaged";
            if (!MoveAside(path, aside))
            {
                LogMessage("Damaged user settings file '" + path + "' could not be moved aside, defaults are used");
                // Returning here skips the save below, which would write over the damaged file.
                return;
            }
            LogMessage("Damaged user settings file '" + path + "' is kept as '" + aside + "', defaults are used");
        }
    }
    // A failed save is ignored, so start-up goes on.
    static_cast<void>(settings.Save(files, path));
}
} // namespace Vermora
