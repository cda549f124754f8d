#pragma once

#include "game/IObjectView.h"
#include "game/IViewer.h"

#include <string>
#include <vector>

namespace Vermora::Game::Testing {

// A view that writes the events it hears into a shared log.
class FakeView : public IObjectView {
public:
    FakeView(std::vector<std::string>& log, int& live) : log(log), live(live) { ++live; }
    ~FakeView() override { --live; }
    void OnEvent(const std::string& event, Object* other) override;

private:
    std::vector<std::string>& log;
    int& live;
};

// Records what the engine tells the presentation: "viewer <event> <source> <other>" lines
// in a log that fakes of the script and rules may share.
class FakeViewer : public IViewer {
public:
    explicit FakeViewer(std::vector<std::string>& log) : log(log) {}

    void SetBox(Box* box) override { shownBox = box; }
    void OnObjectEvent(Object* source, const std::string& event, Object* other) override;
    IObjectView* CreateObjectView(Object& object) override;
    void DestroyObjectView(IObjectView* view) override;

    std::vector<std::string>& log;
    Box* shownBox = nullptr;
    int liveViews = 0;
    int createdViews = 0;
    int destroyedViews = 0;
};

// Name of an object in logs: its name, or "-" for none.
std::string LogName(const Object* object);

} // namespace Vermora::Game::Testing
