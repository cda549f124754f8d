#include "app/PlainPresentation.h"

#include "engine/graphics/Context.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/FrameBuffer.h"
#include "engine/graphics/MonitorMode.h"
#include "engine/graphics/Presenter.h"
#include "engine/graphics/System.h"
#include "engine/platform/Window.h"

namespace Vermora
{
PlainPresentation::PlainPresentation(Corvane::Graphics::System& system,
                                     const Corvane::ptr<Corvane::Graphics::Device>& device,
                                     const Corvane::ptr<Corvane::Platform::Window>& window)
    : context(system.CreateContext(device)), presenter(device->CreatePresenter(window, nullptr))
{
}

PlainPresentation::~PlainPresentation() = default;

void PlainPresentation::Render()
{
    {
        Corvane::Graphics::Context::LetFrameBuffer target(*context, presenter->GetFrameBuffer());
        context->ClearColor(0, {0.0f, 0.0f, 0.0f, 1.0f});
    }
    presenter->Present();
}
} // namespace Vermora
