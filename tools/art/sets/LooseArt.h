#pragma once

#include "tools/art/Image.h"

#include <string>
#include <vector>

namespace Vermora::Art
{
// A texture used whole (no sprite set), by its file name under the output folder.
struct LooseTexture
{
    std::string name;
    Bitmap bitmap;
    bool sRGB = false;
    // Tileable textures get their whole mip chain; screen pictures one level.
    bool mipmapped = true;
};

// The tileable noise, glint, reflection, plate, puddle, glass and wall textures.
std::vector<LooseTexture> PaintLooseTextures();
// The two window cursors (window image format: sRGB), the arrow's tip at (0, 0).
std::vector<LooseTexture> PaintCursors();
// The window icon (window image format): a worm's head, 32 x 32. Not a data-set file: the window
// takes its icon from the program's resources.
LooseTexture PaintWindowIcon();
} // namespace Vermora::Art
