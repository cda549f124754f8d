#pragma once

#include "render/editor/EditorTables.h"

#include <array>

namespace Vermora::Game
{
class Object;
}

namespace Vermora::Render
{
// Which object buttons (ids 80 to 90, in id order) the ring around the selected object shows.
using ObjectButtonSet = std::array<bool, EditorIds::ObjectButtons>;

// The rules run in order, a later one overriding an earlier one: the common buttons, then the worm head's,
// then those of eggs, creatures and farms, then those of some kinds.
ObjectButtonSet ObjectButtonsFor(const Game::Object& object);
} // namespace Vermora::Render
