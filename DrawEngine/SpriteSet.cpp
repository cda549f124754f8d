/*
 * Looks sprites up by exact name with a linear scan in the order they were added, so among defs
 * sharing a name the first one wins.
 */
#include "DrawEngine/SpriteSet.h"

#include "common/Exception.h"

#include <algorithm>

namespace Vermora::Graphics
{
bool SpriteSet::Contains(const std::string& name) const
{
    return std::any_of(defs.begin(), defs.end(), [&](const SpriteDef& def) { return def.name == name; });
}

const SpriteDef& SpriteSet::Get(const std::string& name) const
{
    for (const SpriteDef& def : defs)
        if (def.name == name)
            return def;
    throw Common::Exception("Sprite '" + name + "' is not found in the sprite set.");
}
} // namespace Vermora::Graphics
