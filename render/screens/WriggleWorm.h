#pragma once

#include "render/screens/WriggleHelper.h"

namespace Vermora::Game
{
class GameEngine;
}

namespace Vermora::Render
{
// What the wriggling hint draws of player 1's worm this frame.
struct WriggleWorm
{
    float screenX = 0, screenY = 0; // the head on the screen, pixels
    float scaledSize = 0;           // bounds base size x size, world units
    float speed = 0;
    float baseSpeed = 0; // the body's top speed
    float jumpSpeed = 0; // the jump's take-off speed
    bool jumpPreparing = false;
    bool forward = false;
};

// Player 1's worm head of the engine's box through its camera: false (nothing read) without a box or
// when player 1's creature is no worm head.
bool ReadWriggleWorm(const Game::GameEngine& engine, WriggleInputs& inputs, WriggleWorm& worm);
} // namespace Vermora::Render
