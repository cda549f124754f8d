#pragma once

namespace Vermora::Game
{
class BoxEditor;
class Viewport;
} // namespace Vermora::Game

namespace Vermora::Render
{
class ConstantsAccessor;
struct ViewContext;

// Labels the objects of the edited layer's visible cells, each once: the player creatures' "Editor player 1"
// and "Editor player 2" texts and the objects' names (joined by ": " when both exist), centred above the
// object under the viewport's current camera, shadowed, in white.
void DrawEditorObjectLabels(const ViewContext& context, const ConstantsAccessor& constants,
                            const Game::BoxEditor& editor, const Game::Viewport& viewport);
} // namespace Vermora::Render
