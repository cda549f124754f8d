/*
 * Carries one time step through the game's parts, so they advance by the same amount, and draws
 * last to show the state just reached.
 */
#include "app/Frame.h"

#include "app/AppGlobals.h"
#include "app/Steam.h"
#include "core/Core.h"
#include "dialogues/DialogueEngine.h"
#include "engine/input/Frame.h"
#include "engine/input/Win32RawManager.h"
#include "game/GameEngine.h"
#include "input/Input.h"
#include "render/Renderer.h"
#include "zloat/Zloat.h"

#include <bit>
#include <cstdint>

namespace Vermora
{
void TickFrame(FrameState& state)
{
    AppGlobals& globals = *state.globals;
    float dt = state.clock.NextFrameTime();
    RunSteamCallbacks();
    if (Corvane::ptr<Corvane::Input::Frame> events = globals.inputManager->GetCurrentFrame())
    {
        while (events->NextEvent())
            globals.input->OnEvent(events->GetCurrentEvent(), events->GetState());
    }
    globals.input->Update(dt);
    // Asked after the input, so a dialogue changed by this frame's events already counts. The
    // float's bits pass unchanged: 0.1f arrives as 0x3DCCCCCD.
    if (!globals.dialogueEngine->IsModal())
        globals.gameEngine->Tick(zloat::FromBits(std::bit_cast<uint32_t>(dt)));
    // Asked after the world's tick, so a dialogue begun there is updated in the same frame.
    if (globals.dialogueEngine->IsActive())
        globals.dialogueEngine->Update(dt);
    globals.core->Update(dt);
    globals.renderer->Render(dt);
    if (state.clock.CountFrame(dt, globals.fps))
        globals.input->RefreshDefaultDevice();
}
} // namespace Vermora
