#include "app/Frame.h"

#include "app/AppGlobals.h"
#include "app/PlainPresentation.h"
#include "app/Steam.h"
#include "dialogues/DialogueEngine.h"
#include "game/GameEngine.h"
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
    // Here the input layer takes each event of the input manager's current frame, then updates its mouse
    // with dt and polls the pads.
    if (!globals.dialogueEngine->IsModal())
        globals.gameEngine->Tick(zloat::FromBits(std::bit_cast<uint32_t>(dt)));
    if (globals.dialogueEngine->IsActive())
        globals.dialogueEngine->Update(dt);
    // Here the Core runs the current mode's logic; the renderer will draw and present the frame.
    if (globals.presentation)
        globals.presentation->Render();
    // On the frames that complete a second the input layer's pads also refresh the default control device.
    state.clock.CountFrame(dt, globals.fps);
}
} // namespace Vermora
