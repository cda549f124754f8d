/*
 * Records the colour and alpha blend settings; setting one pair enables blending for both, and the
 * other keeps its values, initially one, zero, add, which pass the source through.
 */
#include "engine/graphics/BlendState.h"

namespace Corvane::Graphics
{
void BlendState::SetColor(ColorSource source, ColorSource destination, Operation operation)
{
    colorSource = source;
    colorDestination = destination;
    colorOperation = operation;
    enabled = true;
    dirty = true;
}

void BlendState::SetAlpha(AlphaSource source, AlphaSource destination, Operation operation)
{
    alphaSource = source;
    alphaDestination = destination;
    alphaOperation = operation;
    enabled = true;
    dirty = true;
}
} // namespace Corvane::Graphics
