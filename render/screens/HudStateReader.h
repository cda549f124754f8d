#pragma once

#include "render/screens/HudState.h"

#include <cstdint>

namespace Vermora
{
class InputDeviceIndicator;
class LevelSet;
namespace Dialogues
{
class DialogueEngine;
}
namespace Game
{
class GameEngine;
class WormHead;
} // namespace Game
namespace Graphics
{
class SpriteBatcher;
}
} // namespace Vermora

namespace Vermora::Render
{
class FadeView;
class ICore4Renderer;

// Reads what the HUD shows from the world, the level, the game flow and the frame.
class HudStateReader
{
public:
    struct Sources
    {
        Game::GameEngine& engine;
        ICore4Renderer& core;
        const LevelSet& levels;
        const Dialogues::DialogueEngine& dialogues;
        const FadeView& fader;
        const InputDeviceIndicator& indicator;
        const Graphics::SpriteBatcher& batcher;
        // The frames of the last whole second, published by the main loop.
        const int32_t& framesPerSecond;
    };

    explicit HudStateReader(const Sources& sources) : sources(sources) {}

    HudState Read() const;
    // Player 1's worm head as the panel and the statistics show it.
    static HudWorm ReadWorm(const Game::WormHead& head, float growMultiplier);

private:
    void ReadBox(HudState& state) const;

    Sources sources;
};
} // namespace Vermora::Render
