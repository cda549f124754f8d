#pragma once

#include <string>

namespace Common
{
class TaskQueue;
}

namespace Vermora::Virevoru
{
// The dialogue engine's face toward the Core and the level script's service.
class IDialogue4Core
{
public:
    virtual ~IDialogue4Core() = default;
    // Per language the welcome and the credits file, then the card files.
    virtual void QueueLoadingTasks(Common::TaskQueue& tasks) = 0;
    // The current language's common or level dialogues hold the title.
    virtual bool HasDialogue(const std::string& name) const = 0;
    // Without overlap a playing dialogue fades out first and this one follows; with overlap it
    // replaces the playing one at once, which must exist. Unknown names raise Common::Exception.
    virtual void Run(const std::string& name, bool foreground, bool overlap) = 0;
    // Plays the current dialogue again from its start (after a language change).
    virtual void RestartCurrent() = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsBackground() const = 0;
    virtual bool IsModal() const = 0;
    virtual void Advance() = 0;
    virtual void Close() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    // Reads base + "_" + code + ".xml" of every language into the level dialogues at once.
    virtual void LoadLevelDialogues(const std::string& base) = 0;
    virtual void ClearLevelDialogues() = 0;
};
} // namespace Vermora::Virevoru
