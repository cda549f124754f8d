#pragma once

#include <cstdint>

namespace Vermora::Render
{
// The dialogue view's working table: per person (prof, jeka, shpilka) the body and the five emotions
// in the two sizes of the screen class (0 the smaller).
struct DialoguePersonSprites
{
    int32_t body[3][2];
    int32_t emotions[3][5][2];
};
extern DialoguePersonSprites DialoguePersons;

// Sizes k and k + 1 of the preloaded person sprites (k = 0: 10% and 13%, 1: 13% and 18%, 2: 18% and 22%).
void SelectDialoguePersonSprites(int32_t k);
} // namespace Vermora::Render
