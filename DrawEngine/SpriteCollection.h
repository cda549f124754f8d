#pragma once

#include "DrawEngine/Sprite.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vermora::Graphics
{
// The loaded textures of one texture name, shared by every entry made from it.
struct CachedTexture
{
    TextureSlots textures;
    int32_t width = 0, height = 0;
};

// The registry's entries: id N is element N - 1, and ids are never reused.
class SpriteCollection
{
public:
    // Appends an empty entry and answers its id.
    int32_t Add();
    // Null for an id that names no entry.
    Sprite* Find(int32_t id);
    const Sprite* Find(int32_t id) const;
    // Releases the entry's frame buffer and textures and forgets its name's cached textures; the entry keeps
    // its place. The id must be greater than 0.
    void Free(int32_t id);
    CachedTexture& Cached(const std::string& name) { return cache[name]; }
    int32_t GetCount() const { return int32_t(sprites.size()); }

private:
    std::vector<Sprite> sprites;
    std::map<std::string, CachedTexture> cache;
};
} // namespace Vermora::Graphics
