#pragma once

#include "tools/art/SpriteDrawing.h"

namespace Vermora::Art
{
// The "dialogues" set: the three persons in four sizes with their faces, markers and the balloon.
SpriteList PaintDialogues();
} // namespace Vermora::Art
