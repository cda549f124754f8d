#pragma once

#include "input/IGamepad.h"

#include <memory>
#include <vector>

namespace Vermora::UserInput
{
// The pads the gamepad part asks, in order: a Steam controller when Steam offers its controller
// interface, then the XInput pad.
std::vector<std::unique_ptr<IGamepad>> MakeGamepads();
} // namespace Vermora::UserInput
