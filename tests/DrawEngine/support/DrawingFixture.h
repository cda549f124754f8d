#pragma once

#include "tests/DrawEngine/support/EngineFixture.h"
#include "tests/DrawEngine/support/TestFont.h"

namespace Vermora::Graphics::Testing
{
// The engine over a 320 x 240 window with the test font (index 0) and the frame buffer and attribute binding
// that drawing targets bind, so the batcher can flush outside a frame.
class DrawingFixture : public EngineFixture
{
protected:
    DrawingFixture();

    // The quads of the pending batch, flushed: each as its four vertices.
    std::vector<BatchVertex> FlushedVertices();

    int32_t font = 0;
    std::unique_ptr<Corvane::Graphics::Context::LetFrameBuffer> letFrameBuffer;
    std::unique_ptr<Corvane::Graphics::Context::LetAttributeBinding> letBinding;
};
} // namespace Vermora::Graphics::Testing
