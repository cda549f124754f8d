/*
 * Entries sit in one growing vector, so a pointer from Find holds only until the next Add, which
 * may move them.
 */
#include "DrawEngine/SpriteCollection.h"

#include <cassert>

namespace Vermora::Graphics
{
int32_t SpriteCollection::Add()
{
    sprites.emplace_back();
    return int32_t(sprites.size());
}

Sprite* SpriteCollection::Find(int32_t id)
{
    return id > 0 && id <= int32_t(sprites.size()) ? &sprites[size_t(id - 1)] : nullptr;
}

const Sprite* SpriteCollection::Find(int32_t id) const
{
    return id > 0 && id <= int32_t(sprites.size()) ? &sprites[size_t(id - 1)] : nullptr;
}

void SpriteCollection::Free(int32_t id)
{
    assert(id > 0);
    Sprite* sprite = Find(id);
    if (!sprite || !sprite->textures[0])
        return;
    sprite->frameBuffer = nullptr;
    sprite->textures = {};
    // Other entries made from this name keep the textures they hold; the next load of the name
    // fills the cache anew.
    cache.erase(sprite->name);
}
} // namespace Vermora::Graphics
