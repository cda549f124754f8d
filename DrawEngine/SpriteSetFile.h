#pragma once

#include "DrawEngine/SpriteSet.h"

#include <string>

namespace Vermora
{
class GameFiles;
}

namespace Vermora::Graphics
{
// The sprite-set XML file of that name. Any failure raises Common::Exception
// "Can't read sprite set file '<name>'.".
SpriteSet ReadSpriteSetFile(GameFiles& files, const std::string& name);
} // namespace Vermora::Graphics
