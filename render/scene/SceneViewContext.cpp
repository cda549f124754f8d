/*
 * Answers size questions for the views and stays usable without a draw engine: the output and
 * sprite sizes then come back as 0.
 */
#include "render/scene/SceneViewContext.h"

#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/SpriteRegistry.h"

namespace Vermora::Render
{
namespace
{
// The one lookup behind the size getters. Ids of 0 or less mean no sprite and never reach the
// registry.
const Graphics::Sprite* Find(const Graphics::DrawEngine* engine, int32_t id)
{
    return engine && id > 0 ? engine->registry->GetSprite(id) : nullptr;
}
} // namespace

// The drawer and batcher are taken from the engine once, here, and are null together with it.
SceneViewContext::SceneViewContext(Graphics::DrawEngine* engine)
    : engine(engine), drawer(engine ? engine->drawer : nullptr), batcher(engine ? &engine->GetBatcher() : nullptr)
{
}

int32_t SceneViewContext::OutputWidth() const { return engine ? engine->GetOutputWidth() : 0; }

int32_t SceneViewContext::OutputHeight() const { return engine ? engine->GetOutputHeight() : 0; }

float SceneViewContext::SpriteWidth(int32_t id) const
{
    const Graphics::Sprite* sprite = Find(engine, id);
    return sprite ? sprite->width : 0.0f;
}

float SceneViewContext::SpriteHeight(int32_t id) const
{
    const Graphics::Sprite* sprite = Find(engine, id);
    return sprite ? sprite->height : 0.0f;
}

float SceneViewContext::TextureWidth(int32_t id) const
{
    const Graphics::Sprite* sprite = Find(engine, id);
    return sprite ? float(sprite->textureWidth) : 0.0f;
}
} // namespace Vermora::Render
