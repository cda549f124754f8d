#pragma once

#include "render/scene/ObjectView.h"

#include <array>

namespace Vermora::Game
{
class WormHead;
class WormSegment;
class LarvaPart;
class Egg;
} // namespace Vermora::Game

namespace Vermora::Render
{
// The worm's head: four jaws about their pivots, then the head; silhouettes into the shadow canvas.
class WormHeadView : public ObjectView
{
public:
    WormHeadView(Game::WormHead& head, SceneViewContext& context);
    void Update() override;
    void Draw(int32_t layer) override;

    // Left big, right big, left small, right small.
    std::array<float, 4> jawAngles{};
    std::array<float, 4> jawX{};
    std::array<float, 4> jawY{};

private:
    // A stain overlay: the sprite level (0 for a record not in use) and its tint.
    struct Stain
    {
        int32_t level;
        Graphics::Colour colour;
    };

    // The bite records as overlays: the three recent ones, then the special one.
    std::array<Stain, 4> Stains() const;
    // The clean sprite of a stain-level row, then each stain's level over it with parameter B at 0.
    void DrawWithStains(float x, float y, const int32_t (&levels)[5], float scale, float angle,
                        const std::array<Stain, 4>& stains) const;

    Game::WormHead& head;
};

class WormSegmentView : public ObjectView
{
public:
    WormSegmentView(Game::WormSegment& segment, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::WormSegment& segment;
};

// A larva's head (the front one, or the rear "tale") or one of its segments.
class LarvaPartView : public ObjectView
{
public:
    LarvaPartView(Game::LarvaPart& part, SceneViewContext& context, bool isHead);
    void Draw(int32_t layer) override;

private:
    Game::LarvaPart& part;
    bool isHead;
};

class EggView : public ObjectView
{
public:
    // colourIndex 0 white, 1 green, 2 red.
    EggView(Game::Egg& egg, SceneViewContext& context, int32_t colourIndex);
    void Draw(int32_t layer) override;

private:
    Game::Egg& egg;
    int32_t colourIndex;
    float parameterC;
};
} // namespace Vermora::Render
