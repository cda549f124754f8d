/*
 * Takes the drawer, batcher and registry from the engine once, at construction; without an engine
 * those pointers are null and the output size is 0 by 0.
 */
#include "render/SceneViewContext.h"

#include "DrawEngine/DrawEngine.h"

namespace Vermora::Render
{
SceneViewContext::SceneViewContext(Graphics::DrawEngine* engine)
    : engine(engine), drawer(engine ? engine->drawer : nullptr), batcher(engine ? &engine->GetBatcher() : nullptr),
      sprites(engine ? engine->registry : nullptr)
{
}

int32_t SceneViewContext::OutputWidth() const { return engine ? engine->GetOutputWidth() : 0; }

int32_t SceneViewContext::OutputHeight() const { return engine ? engine->GetOutputHeight() : 0; }
} // namespace Vermora::Render
