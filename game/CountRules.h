#pragma once

namespace Vermora::Game
{

class ObjectFactory;

// The level script's counting rules of GetCountOf: living worms only, eggs by colour until
// they crack, big bugs on request, blobs outside mouths.
void RegisterCountRules(ObjectFactory& factory);

} // namespace Vermora::Game
