#pragma once

#include "common/TaskQueue.h"
#include "core/IDialogue4Core.h"

#include <set>
#include <string>
#include <vector>

namespace Vermora::Virevoru::Testing
{

// The dialogue engine as the Core sees it: states set by the test, calls written into a log as
// "Run <name> fg|bg overlap|follow", "Advance", "Close" and so on.
class FakeDialogues : public IDialogue4Core
{
public:
    void QueueLoadingTasks(Common::TaskQueue& tasks) override
    {
        tasks.Push([this] { log.push_back("task"); });
    }
    bool HasDialogue(const std::string& name) const override { return !unknown.count(name); }
    void Run(const std::string& name, bool foreground, bool overlap) override
    {
        log.push_back("Run " + name + (foreground ? " fg" : " bg") + (overlap ? " overlap" : " follow"));
    }
    void RestartCurrent() override { log.push_back("RestartCurrent"); }
    bool IsActive() const override { return active; }
    bool IsBackground() const override { return background; }
    bool IsModal() const override { return modal; }
    void Advance() override { log.push_back("Advance"); }
    void Close() override { log.push_back("Close"); }
    void Pause() override { log.push_back("Pause"); }
    void Resume() override { log.push_back("Resume"); }
    void LoadLevelDialogues(const std::string& base) override { log.push_back("Load " + base); }
    void ClearLevelDialogues() override { log.push_back("Clear"); }

    bool active = false;
    bool background = false;
    bool modal = false;
    std::set<std::string> unknown;
    std::vector<std::string> log;
};

} // namespace Vermora::Virevoru::Testing
