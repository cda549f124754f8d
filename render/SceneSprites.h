#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace Vermora::Graphics
{
class SpriteRegistry;
}

namespace Vermora::Render
{
// The one place where the views turn sprite and texture names into sprite ids; every id is looked up
// once and kept. Without a registry every name answers 0, which draws nothing.
class SceneSprites
{
public:
    explicit SceneSprites(Graphics::SpriteRegistry* registry) : registry(registry) {}

    // The named sprite of the sprite set "Sprites/<sheet>.png".
    int32_t Get(const std::string& sheet, const std::string& name);
    // A loose whole texture, "Sprites/<name>.png".
    int32_t Texture(const std::string& name);
    // The width in pixels of a loose texture, 0 when it is missing.
    float TextureWidth(const std::string& name);
    // A sprite's width in pixels, 0 for an id that names nothing.
    float Width(int32_t id) const;
    float Height(int32_t id) const;

private:
    Graphics::SpriteRegistry* registry;
    std::map<std::string, int32_t> ids;
};
} // namespace Vermora::Render
