/*
 * Gives the presentation fakes their behaviour over time and their reaction to engine events.
 * Requests to the fader only set targets; Update moves the levels and then runs the stored
 * continuation once the cover is full. The renderer turns engine events into won and failed flags,
 * which hold until a new box is set.
 */
#include "tests/core/support/FakePresentation.h"

#include "common/TaskQueue.h"
#include "game/IObjectView.h"

#include <algorithm>
#include <utility>

namespace Vermora::Virevoru::Testing
{
namespace
{
void Step(FakeFader::Channel& channel, float dt)
{
    float step = dt * 2.0f;
    // The clamp lands exactly on 0 or 1, which the header's == tests on the level depend on.
    channel.level = channel.target ? std::min(channel.level + step, 1.0f) : std::max(channel.level - step, 0.0f);
}
} // namespace

void FakeFader::CoverThen(std::function<void()> then)
{
    cover.target = true;
    continuation = std::move(then);
}

void FakeFader::Update(float dt)
{
    Step(cover, dt);
    Step(glass, dt);
    Step(transition, dt);
    // The member is emptied before the call, so a continuation that itself calls CoverThen keeps
    // its new one.
    if (continuation && IsCovered())
        std::exchange(continuation, nullptr)();
}

void FakeRenderer::RegisterLoadingTasks(Common::TaskQueue& tasks)
{
    for (int i = 0; i < taskCount; ++i)
        tasks.Push([this] { log.push_back("renderer task"); });
}

void FakeRenderer::SetBox(Game::Box*)
{
    ++boxesShown;
    won = false;
    failed = false;
}

void FakeRenderer::OnObjectEvent(Game::Object* source, const std::string& event, Game::Object*)
{
    // An event with a source object belongs to that object and does not decide the level.
    if (source)
        return;
    if (event == "win")
        won = true;
    else if (event == "fail")
        failed = true;
}

void FakeRenderer::DestroyObjectView(Game::IObjectView* view)
{
    delete view;
}

FakeDrawEngine::FakeDrawEngine() : presenter(new FakePresenter()) {}

} // namespace Vermora::Virevoru::Testing
