#pragma once

#include "DrawEngine/Sprite.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vermora::Graphics
{
// One sprite of a sprite-set file.
struct SpriteDef
{
    std::string name;
    int32_t x = 0, y = 0, width = 0, height = 0;
    float centreOffsetX = 0, centreOffsetY = 0;
    float direction = 0;
    // Three vertices per polygon, in texture pixels, with u = x and v = y.
    std::vector<MeshVertex> mesh;
};

// The sprites of one sprite-set file in file order.
class SpriteSet
{
public:
    void Add(SpriteDef def) { defs.push_back(std::move(def)); }
    bool Contains(const std::string& name) const;
    // The first def of that name; raises Common::Exception "Sprite '<name>' is not found in the sprite set.".
    const SpriteDef& Get(const std::string& name) const;
    const std::vector<SpriteDef>& GetDefs() const { return defs; }

private:
    std::vector<SpriteDef> defs;
};
} // namespace Vermora::Graphics
