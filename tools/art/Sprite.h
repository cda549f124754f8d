#pragma once

#include "tools/art/Image.h"
#include "tools/art/Shape.h"

#include <string>
#include <vector>

namespace Vermora::Art
{
// One named picture of a sprite set: its maps (colour first, all of one size) and its pivot in pixels.
struct SpriteArt
{
    std::string name;
    std::vector<Image> maps;
    Vec pivot;
};

// Where a sprite landed in its atlas, in pixels of the page.
struct Placement
{
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    Vec pivot;
};
} // namespace Vermora::Art
