/*
 * Copies what the wriggling hint needs from player 1's worm head into two plain structs, one for
 * the lesson's state and one for drawing, so neither has to touch the game objects. Both stay
 * untouched when it returns false.
 */
#include "render/screens/WriggleWorm.h"

#include "game/GameEngine.h"
#include "game/Viewport.h"
#include "game/objects/worm/WormBody.h"
#include "game/objects/worm/WormHead.h"
#include "game/objects/worm/WormJump.h"
#include "render/WorldFloat.h"

namespace Vermora::Render
{
bool ReadWriggleWorm(const Game::GameEngine& engine, WriggleInputs& inputs, WriggleWorm& worm)
{
    const Game::Object* creature = engine.GetBox() ? engine.GetPlayerCreature() : nullptr;
    if (!creature || !creature->HasFlag(Game::FlagWormHead))
        return false;
    // The flag test above is what makes this unchecked cast valid.
    const auto& head = static_cast<const Game::WormHead&>(*creature);
    inputs.forward = head.GetInput1();
    inputs.left = head.GetInput2();
    inputs.right = head.GetInput3();
    inputs.turnDirection = head.GetTurnDirection();
    const Game::Viewport& viewport = engine.GetViewport();
    // World to screen: with the camera's left at 100 and zoom 2, a head at 150 lands on pixel 100.
    worm.screenX = (ToFloat(head.GetX()) - viewport.GetLeft()) * viewport.GetZoom();
    worm.screenY = (ToFloat(head.GetY()) - viewport.GetTop()) * viewport.GetZoom();
    worm.scaledSize = ToFloat(head.GetBoundsBaseSize()) * ToFloat(head.GetSize());
    worm.speed = ToFloat(head.GetSpeed());
    worm.baseSpeed = ToFloat(head.GetBody().GetTopSpeed());
    worm.jumpSpeed = ToFloat(head.GetJump().GetTakeOffSpeed());
    worm.jumpPreparing = head.GetJump().IsCharging();
    worm.forward = inputs.forward;
    return true;
}
} // namespace Vermora::Render
