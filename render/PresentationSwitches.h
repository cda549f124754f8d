#pragma once

namespace Vermora::Render
{
// Debug toggles of the presentation, flipped through the input layer.
struct PresentationSwitches
{
    bool sceneDrawing = true;
    bool objectDrawing = true;
    bool interface = true;
    bool debug[10] = {}; // switches 1 to 9
};
extern PresentationSwitches Switches;
} // namespace Vermora::Render
