#pragma once

#include "core/IWrigglingHelper.h"
#include "dialogues/IDialogueRenderer.h"

#include <string>

namespace Common
{
class TaskQueue;
}

namespace Vermora::Virevoru
{
// The presentation root's face toward the Core and the level script's service.
class IRenderer4Core
{
public:
    virtual ~IRenderer4Core() = default;
    // Appends the presentation's loading tasks (sprites, terrain, fonts, sounds) to the queue.
    virtual void RegisterLoadingTasks(Common::TaskQueue& tasks) = 0;
    // True once the heads-up display showed the level as won (failed), until the next level.
    virtual bool IsLevelWon() = 0;
    virtual bool IsLevelFailed() = 0;
    virtual Dialogues::ITutorialHint& GetTutorialView() = 0;
    virtual IWrigglingHelper& GetWrigglingHelper() = 0;
    // Reloads the current language's fonts.
    virtual void ReloadFonts() = 0;
    // Shows the player a message over the screen for a while: the key of a localized text.
    virtual void ShowMessage(const std::string& key) = 0;
};
} // namespace Vermora::Virevoru
