/*
 * Puts the core in its start mode, then gives the window's Run a handler that calls TickFrame on
 * one FrameState kept for the whole run.
 */
#include "app/AppGlobals.h"
#include "app/AppMain.h"
#include "app/AppWindow.h"
#include "app/Frame.h"
#include "core/Core.h"
#include "engine/base/Handler.h"
#include "engine/platform/Window.h"

namespace Vermora
{
void RunMainLoop(AppGlobals& globals)
{
    globals.core->SetMode(Virevoru::ModeStart);
    FrameState state{FrameClock(), &globals};
    // Holds state by reference, so the handler must not be called after this function returns.
    auto tick = [&state] { TickFrame(state); };
    Corvane::ptr<Corvane::Handler> frame(new Corvane::Handler::CallDelegate<decltype(tick)>(tick));
    globals.window->GetWindow()->Run(frame.get());
}
} // namespace Vermora
