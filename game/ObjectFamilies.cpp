#include "game/ObjectFactory.h"

namespace Vermora::Game {

// Each object family adds one call here to its own registration function.
void RegisterObjectFamilies(ObjectFactory&)
{
}

} // namespace Vermora::Game
