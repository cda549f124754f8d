#pragma once

#include "tools/art/SpriteDrawing.h"

namespace Vermora::Art
{
class TypeFace;

// The "editor_gui" set: button and item frames, the speed arrow and every tool and palette icon.
SpriteList PaintEditorGui(TypeFace& face);
} // namespace Vermora::Art
