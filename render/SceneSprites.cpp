/*
 * Answers sprite ids from one map and asks the registry only on a first request, keeping whatever
 * id comes back, the 0 given without a registry included.
 */
#include "render/SceneSprites.h"

#include "DrawEngine/SpriteRegistry.h"

namespace Vermora::Render
{
int32_t SceneSprites::Get(const std::string& sheet, const std::string& name)
{
    const std::string key = sheet + "/" + name;
    auto found = ids.find(key);
    if (found != ids.end())
        return found->second;
    const int32_t id = registry ? registry->LoadSprite("Sprites/" + sheet + ".png", name) : 0;
    ids.emplace(key, id);
    return id;
}

int32_t SceneSprites::Texture(const std::string& name)
{
    // The leading slash keeps textures apart from the sheet/name keys of Get in the shared map,
    // given a sheet name that is not empty.
    const std::string key = "/" + name;
    auto found = ids.find(key);
    if (found != ids.end())
        return found->second;
    const int32_t id = registry ? registry->AddTexture("Sprites/" + name + ".png") : 0;
    ids.emplace(key, id);
    return id;
}

float SceneSprites::TextureWidth(const std::string& name)
{
    // Going through Texture means that asking for a width also adds the texture when it is new.
    const Graphics::Sprite* sprite = registry ? registry->GetSprite(Texture(name)) : nullptr;
    return sprite ? float(sprite->textureWidth) : 0.0f;
}
float SceneSprites::Width(int32_t id) const
{
    const Graphics::Sprite* sprite = registry ? registry->GetSprite(id) : nullptr;
    return sprite ? sprite->width : 0.0f;
}
float SceneSprites::Height(int32_t id) const
{
    const Graphics::Sprite* sprite = registry ? registry->GetSprite(id) : nullptr;
    return sprite ? sprite->height : 0.0f;
}
} // namespace Vermora::Render
