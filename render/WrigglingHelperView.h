#pragma once

#include "game/objects/IEventWatcher.h"
#include "render/WriggleHelper.h"

namespace Vermora::Render
{
struct ViewContext;

// Owns the wriggling lesson's state, advances it with the game's time and plays the sides' sounds.
class WrigglingHelperView : public Game::IEventWatcher
{
public:
    explicit WrigglingHelperView(const ViewContext& context);

    // Only while the hint is visible and player 1's creature is a worm head (null inputs otherwise); the hint
    // slows with the game: slow motion 1 runs it at 0.15 of dt.
    void Update(float dt, float slowMotion, const WriggleInputs* worm);
    void OnEvent(const std::string& name) override;

    WriggleHelper& GetHelper() { return helper; }

private:
    const ViewContext& context;
    WriggleHelper helper;
};
} // namespace Vermora::Render
