/*
 * Declares the views for puddles, stains, drops, dust and berry roots; each holds a reference to
 * its game object, which must therefore outlive the view.
 */
#pragma once

#include "render/scene/ObjectView.h"

namespace Vermora::Game
{
class Puddle;
class Stain;
class Drop;
class Dust;
class BerryRoot;
} // namespace Vermora::Game

namespace Vermora::Render
{
// Drawn only into the puddle canvas.
class PuddleView : public ObjectView
{
public:
    PuddleView(Game::Puddle& puddle, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::Puddle& puddle;
};

// Coloured stains are blended additively, the others darken what lies under them.
class StainView : public ObjectView
{
public:
    StainView(Game::Stain& stain, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::Stain& stain;
};

// Its shadow in layer 18, its body in layer 15.
class DropView : public ObjectView
{
public:
    DropView(Game::Drop& drop, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::Drop& drop;
};

// The sprite variant comes from the creator and is clamped to 0..3 when drawn.
class DustView : public ObjectView
{
public:
    DustView(Game::Dust& dust, SceneViewContext& context, int32_t variant);
    void Draw(int32_t layer) override;

private:
    Game::Dust& dust;
    int32_t variant;
};

// Two sets of leaves, each with its shadow, all drawn in one call.
class BerryRootView : public ObjectView
{
public:
    BerryRootView(Game::BerryRoot& root, SceneViewContext& context);
    void Draw(int32_t layer) override;

private:
    Game::BerryRoot& root;
};
} // namespace Vermora::Render
