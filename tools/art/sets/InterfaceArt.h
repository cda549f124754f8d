#pragma once

#include "tools/art/SpriteDrawing.h"

namespace Vermora::Art
{
class TypeFace;

// The "gui" set: gauges, frames, egg and timer icons in three sizes, input device pictures, markers.
SpriteList PaintGui();
// The "launching" set: the launch screen's blocks, bullets and the seven language flags.
SpriteList PaintLaunching();
// The "loading" set: spinner worm, shadow, logos and titles in both languages.
SpriteList PaintLoading(TypeFace& face);
SpriteList PaintLoadingLamp();
SpriteList PaintLoadingDarkness();
// The "table" and "chairs" sets of the dialogue scenes.
SpriteList PaintTable();
SpriteList PaintChairs();

// The GUI sizes: one drawing at three zooms.
struct SizeStep
{
    const char* suffix;
    float zoom;
};
inline constexpr SizeStep SizeSteps[] = {{"small", 1.0f}, {"medium", 1.35f}, {"big", 1.8f}};

void WhitePixel(SpriteList& list);
void Bullet(Painter& p, Vec c, float r, bool smooth);
void Block(Painter& p, Vec c, float half, bool empty);
void EggIcon(Painter& p, Vec c, float rx, float ry, bool cracked);
} // namespace Vermora::Art
