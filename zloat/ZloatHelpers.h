#pragma once

#include "zloat/Zloat.h"

// Angle and easing helpers shared by game objects. Angles are radians; a turn is ZloatPi * 2.

zloat Distance(zloat x1, zloat y1, zloat x2, zloat y2);
// Direction from (x1, y1) to (x2, y2), minus ZloatPi.
zloat Angle(zloat x1, zloat y1, zloat x2, zloat y2);
// Into [0, 2pi] by whole turns; 2pi itself is kept.
zloat NormalizeAngle(zloat a);
// How far a lies past b, in [0, 2pi).
zloat AngleDelta(zloat a, zloat b);
// Halfway between a and b along AngleDelta; not normalised.
zloat MidAngle(zloat a, zloat b);

zloat EaseOutQuad(zloat t);
zloat Hump(zloat t);
zloat CosineHump(zloat t);
zloat Dip(zloat t);

// Moves value by step toward target; true, with value set to target, once it gets there.
bool ApproachUp(zloat& value, zloat step, zloat target);
bool ApproachDown(zloat& value, zloat step, zloat target);
