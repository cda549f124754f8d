/*
 * Writes what views and the viewer hear into the log and counts views as they come and go.
 */
#include "tests/game/support/FakeViewer.h"

#include "game/Object.h"

namespace Vermora::Game::Testing {

std::string LogName(const Object* object)
{
    return object ? object->GetName() : "-";
}

void FakeView::OnEvent(const std::string& event, Object* other)
{
    log.push_back("view " + event + " " + LogName(other));
}

void FakeViewer::OnObjectEvent(Object* source, const std::string& event, Object* other)
{
    log.push_back("viewer " + event + " " + LogName(source) + " " + LogName(other));
}

IObjectView* FakeViewer::CreateObjectView(Object&)
{
    ++createdViews;
    // The caller holds the view until it passes it to DestroyObjectView; the view itself keeps
    // liveViews current.
    return new FakeView(log, liveViews);
}

void FakeViewer::DestroyObjectView(IObjectView* view)
{
    // A null view is not counted, and deleting null does nothing.
    if (view)
        ++destroyedViews;
    delete view;
}

} // namespace Vermora::Game::Testing
