#pragma once

#include "DrawEngine/Rect.h"

#include <vector>

namespace Vermora::Game
{
class BoxEditor;
class Object;
class Viewport;
} // namespace Vermora::Game

namespace Vermora::Render
{
class ConstantsAccessor;
struct ViewContext;

// Labels the objects of the edited layer's visible cells, each once: the player creatures' "Editor player 1"
// and "Editor player 2" texts and the objects' names (joined by ": " when both exist), centred above the
// object under the viewport's current camera, shadowed, in white. The ringed object's label ends above its ring;
// a label that would meet one of the kept-clear boxes (the fixed buttons) moves the least way past them that
// stays on screen.
struct LabelRing
{
    const Game::Object* object = nullptr;
    float top = 0;
};
void DrawEditorObjectLabels(const ViewContext& context, const ConstantsAccessor& constants,
                            const Game::BoxEditor& editor, const Game::Viewport& viewport, const LabelRing& ring,
                            const std::vector<Graphics::Rect>& keepClear);
} // namespace Vermora::Render
