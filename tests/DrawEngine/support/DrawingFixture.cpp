/*
 * Sets up an engine with the test font loaded and the bindings a flush needs, and hands tests the
 * vertices of what they have just drawn.
 */
#include "tests/DrawEngine/support/DrawingFixture.h"

namespace Vermora::Graphics::Testing
{
using Corvane::Graphics::Context;

DrawingFixture::DrawingFixture()
{
    folder.Write("font.fnt", TestFontDescriptor());
    folder.Write("font.png", TextureFile(64, 32));
    MakeEngine();
    font = engine->registry->LoadFont(nullptr, "font.fnt", "font.png");
    engine->metrics->SetTextFont(font);
    letFrameBuffer = std::make_unique<Context::LetFrameBuffer>(engine->GetContext(), engine->GetSceneTarget().frameBuffer);
    letBinding = std::make_unique<Context::LetAttributeBinding>(engine->GetContext(), engine->GetAttributeBinding());
}

std::vector<BatchVertex> DrawingFixture::FlushedVertices()
{
    // The count must be read before the flush, which starts the batch again. It trims the upload
    // to this batch, and a count of 0 returns early because the last recorded draw would then
    // belong to an earlier batch.
    int32_t count = engine->GetBatcher().GetVertexCount();
    engine->GetBatcher().Flush();
    if (count == 0)
        return {};
    std::vector<BatchVertex> vertices = UploadedVertices();
    vertices.resize(size_t(count));
    return vertices;
}
} // namespace Vermora::Graphics::Testing
