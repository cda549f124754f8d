/*
 * Checks which device calls a draw makes after state setters have come and gone. A scoped setter
 * puts itself into a cell of the context when it is built and restores the previous one when it is
 * destroyed; a draw sends the cells whose current setter differs from the applied one. The
 * recording backend logs the calls and keeps the resulting device state, and Draw on it returns
 * the calls of that draw. Many tests therefore draw once first, so that the base values are out of
 * the way and later lists show just the change under test.
 */
#include "engine/graphics/Context.h"
#include "engine/graphics/ContextStateCell.h"
#include "engine/graphics/ScopedStateSetter.h"
#include "tests/engine/graphics/RecordingBackend.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Graphics
{
namespace
{
using Strings = std::vector<std::string>;
using Testing::ErrorOf;

// MarkApplied takes the place of a draw here: it makes the current setter the applied one, and
// IsChanged then compares the two pointers.
TEST(ContextStateCell, PushAndPopFollowTheStackAndPoppingTheAppliedSetterForgetsIt)
{
    ContextStateCell<int> cell;
    EXPECT_EQ(cell.GetCurrent(), nullptr);
    EXPECT_FALSE(cell.IsChanged());
    {
        ScopedStateSetter<int> outer(cell, 1);
        EXPECT_EQ(cell.GetCurrent(), &outer);
        EXPECT_TRUE(cell.IsChanged());
        cell.MarkApplied();
        {
            ScopedStateSetter<int> same(cell, 1);
            EXPECT_TRUE(cell.IsChanged()) << "identities are compared, not values";
        }
        // Popping brings back outer, which is still the applied setter, so nothing has to be sent.
        EXPECT_EQ(cell.GetApplied(), &outer);
        EXPECT_FALSE(cell.IsChanged()) << "a setter pushed and popped between draws leaves no trace";
        {
            ScopedStateSetter<int> inner(cell, 2);
            cell.MarkApplied();
        }
        EXPECT_EQ(cell.GetCurrent(), &outer);
        // The applied setter is gone, so the cell drops its pointer. Keeping it would let a later
        // setter built at the same address pass for one already applied.
        EXPECT_EQ(cell.GetApplied(), nullptr);
        EXPECT_TRUE(cell.IsChanged()) << "the restored value is sent again";
    }
    EXPECT_EQ(cell.GetCurrent(), nullptr);
}

// The slots that get a setter and the expected range, with both ends included, or nullopt when
// nothing changed.
struct SlotCase
{
    std::vector<int> changed;
    std::optional<std::pair<int32_t, int32_t>> range;
};

TEST(ContextStateCell, ChangedSlotsSpanFromTheLowestToTheHighest)
{
    const SlotCase Cases[] = {
        {{}, std::nullopt}, {{0}, {{0, 0}}}, {{2, 5}, {{2, 5}}}, {{7}, {{7, 7}}}, {{0, 3, 7}, {{0, 7}}},
    };
    for (const SlotCase& c : Cases)
    {
        // The cells are declared before the setters, so they are destroyed after them and each
        // setter can still pop itself from a living cell.
        std::array<ContextStateCell<int>, 8> cells;
        // A cell points at its setter, so the setters must not move. The vector has its full size
        // from the start, and emplace builds each setter in place.
        std::vector<std::optional<ScopedStateSetter<int>>> setters(8);
        for (int slot : c.changed)
            setters[static_cast<size_t>(slot)].emplace(cells[static_cast<size_t>(slot)], slot);
        int32_t lo = -1;
        int32_t hi = -1;
        // One range covers all changes: slots 2 and 5 give 2 to 5, although 3 and 4 between them
        // are unchanged.
        bool found = FindChangedSlots(cells, lo, hi);
        EXPECT_EQ(found, c.range.has_value());
        if (found)
        {
            EXPECT_EQ(std::make_pair(lo, hi), *c.range);
        }
    }
}

// GoogleTest builds a new fixture for each test, so each one starts with a context that has sent
// nothing. The reference is declared after the backend because it is bound to the backend's
// context.
class ContextStateTest : public testing::Test
{
protected:
    RecordingBackend backend;
    RecordingContext& context = *backend.context;
};

TEST_F(ContextStateTest, AFreshContextSendsItsBaseValuesWithTheFirstDraw)
{
    Context::LetFrameBuffer target(context, backend.frameBuffer);
    Context::LetAttributeBinding binding(context, backend.binding);
    Context::LetVertexBuffer vertices(context, 0, backend.vertices);
    // The order of the calls is part of the expectation. States without a setter, such as the
    // shaders and the index buffer, are sent with their base values, while the viewport, the
    // samplers and the uniform buffers are absent because nothing set them. Draw without a count
    // takes the 4096 vertices of the bound buffer.
    EXPECT_EQ(backend.Draw(), (Strings{"FrameBuffer", "VertexShader", "PixelShader", "AttributeBinding",
                                       "VertexBuffers 0..0", "IndexBuffer", "FillMode", "CullMode", "DepthTestFunc",
                                       "DepthWrite", "BlendState", "Draw 4096"}));
    const RecordingContext::DeviceState& state = context.GetDeviceState();
    EXPECT_EQ(state.frameBuffer, backend.frameBuffer);
    EXPECT_EQ(state.vertexShader, nullptr);
    EXPECT_EQ(state.pixelShader, nullptr);
    EXPECT_EQ(state.indexBuffer, nullptr);
    EXPECT_EQ(state.fillMode, Context::FillMode::Solid);
    EXPECT_EQ(state.cullMode, Context::CullMode::Back);
    EXPECT_EQ(state.depthTestFunc, Context::DepthTestFunc::Less);
    EXPECT_TRUE(state.depthWrite);
    EXPECT_EQ(state.blendState, nullptr);
    EXPECT_FALSE(context.GetDraws().back().blending);
    EXPECT_FALSE(backend.frameBuffer->IsDirty()) << "binding clears the dirty flag";

    EXPECT_EQ(backend.Draw(6), Strings{"Draw 6"}) << "nothing changed, nothing is sent";
}

TEST_F(ContextStateTest, PoppingTheAppliedBlendSetterSendsTheBaseValueAgain)
{
    Context::LetFrameBuffer target(context, backend.frameBuffer);
    Context::LetAttributeBinding binding(context, backend.binding);
    backend.Draw(3);
    ptr<BlendState> blend = backend.device->CreateBlendState();
    blend->SetColor(BlendState::ColorSource::SourceAlpha, BlendState::ColorSource::OneMinusSourceAlpha,
                    BlendState::Operation::Add);
    {
        Context::LetBlendState blending(context, blend);
        // The blend state's contents are uploaded before it is bound, hence two calls.
        EXPECT_EQ(backend.Draw(3), (Strings{"UpdateBlendState", "BlendState", "Draw 3"}));
        EXPECT_TRUE(context.GetDraws().back().blending);
    }
    // The popped setter was the applied one, so the base value, a null blend state, has to be
    // sent. It has no contents, so no update comes with it.
    EXPECT_EQ(backend.Draw(3), (Strings{"BlendState", "Draw 3"}));
    EXPECT_EQ(context.GetDeviceState().blendState, nullptr);
    EXPECT_FALSE(context.GetDraws().back().blending);
}

TEST_F(ContextStateTest, ASetterPushedAndPoppedBetweenDrawsSendsNothing)
{
    Context::LetFrameBuffer target(context, backend.frameBuffer);
    Context::LetAttributeBinding binding(context, backend.binding);
    backend.Draw(3);
    ptr<Texture> texture = backend.device->CreateRenderBuffer(4, 4, PixelFormat(), SamplerSettings())->GetTexture();
    {
        Context::LetSampler sampler(context, 3, texture, nullptr);
        Context::LetFillMode wireframe(context, Context::FillMode::Wireframe);
    }
    // Neither setter was current during a draw, so the applied values still match and the draw is
    // the single call.
    EXPECT_EQ(backend.Draw(3), Strings{"Draw 3"});
}

TEST_F(ContextStateTest, NestedViewportsLeaveTheDeviceViewportOnceBothArePopped)
{
    Context::LetFrameBuffer target(context, backend.frameBuffer);
    Context::LetAttributeBinding binding(context, backend.binding);
    {
        Context::LetViewport outer(context, 640, 480);
        {
            Context::LetViewport inner(context, 320, 200);
            // This is the first draw, so the frame buffer leads a full list of base values; the
            // viewport is checked through the device state instead.
            EXPECT_EQ(backend.Draw(3).front(), "FrameBuffer");
            EXPECT_EQ(context.GetDeviceState().viewport.width, 320);
        }
        // The inner viewport was applied and then popped, which leaves no applied setter, so the
        // outer one is sent although it was in place all along.
        EXPECT_EQ(backend.Draw(3), (Strings{"Viewport", "Draw 3"}));
        EXPECT_EQ(context.GetDeviceState().viewport.width, 640);
    }
    EXPECT_EQ(context.viewportCell.GetCurrent(), nullptr);
    // With both setters gone, the current and the applied setter are null and count as unchanged.
    // The viewport has no base value to go back to, so the device keeps 640 by 480.
    EXPECT_EQ(backend.Draw(3), Strings{"Draw 3"});
    EXPECT_EQ(context.GetDeviceState().viewport.height, 480);
}

TEST_F(ContextStateTest, ChangedSamplerSlotsGoInOneCallAndTheRangeBetweenIsResent)
{
    Context::LetFrameBuffer target(context, backend.frameBuffer);
    Context::LetAttributeBinding binding(context, backend.binding);
    ptr<Texture> first = backend.device->CreateRenderBuffer(4, 4, PixelFormat(), SamplerSettings())->GetTexture();
    ptr<Texture> second = backend.device->CreateRenderBuffer(4, 4, PixelFormat(), SamplerSettings())->GetTexture();
    ptr<SamplerState> clamp = backend.device->CreateSamplerState(SamplerSettings{.wrapU = 2, .wrapV = 2});
    Context::LetSampler middle(context, 3, first, nullptr);
    // This draw applies slot 3, so slots 2 and 5 are the changed ones in the next draw.
    backend.Draw(3);
    Context::LetSampler low(context, 2, first, clamp);
    Context::LetSampler high(context, 5, second, nullptr);
    // Slots 2 and 5 changed, so 2 to 5 go out in one call. Slot 3 is sent again with the value it
    // had, and slot 4, which has no setter, is sent as null.
    EXPECT_EQ(backend.Draw(3), (Strings{"Samplers 2..5", "Draw 3"}));
    const auto& samplers = context.GetDeviceState().samplers;
    EXPECT_EQ(samplers[2].texture, first);
    EXPECT_EQ(samplers[2].samplerState, clamp);
    EXPECT_EQ(samplers[3].texture, first);
    EXPECT_EQ(samplers[4].texture, nullptr);
    EXPECT_EQ(samplers[5].texture, second);
}

TEST_F(ContextStateTest, SlotsOutsideTheCellsAreRefusedAndLeaveTheirNeighboursAlone)
{
    Context::LetFrameBuffer target(context, backend.frameBuffer);
    Context::LetAttributeBinding binding(context, backend.binding);
    ptr<Texture> texture = backend.device->CreateRenderBuffer(4, 4, PixelFormat(), SamplerSettings())->GetTexture();
    ptr<UniformBuffer> uniforms = backend.device->CreateUniformBuffer(16);
    ptr<VertexBuffer> vertices = backend.vertices;
    // Each case uses a slot just outside its range: 16 and -1 for the 16 samplers, 8 for the 8
    // uniform buffers and 2 for the 2 vertex buffers. The setters are temporaries, so an accepted
    // one would be popped again at once; the error text is what shows the refusal.
    const std::pair<std::function<void()>, const char*> Cases[] = {
        {[&] { Context::LetSampler(context, 16, texture, nullptr); }, "Sampler slot 16 is not within 0 to 15"},
        {[&] { Context::LetSampler(context, -1, texture, nullptr); }, "Sampler slot -1 is not within 0 to 15"},
        {[&] { Context::LetUniformBuffer(context, 8, uniforms); }, "Uniform buffer slot 8 is not within 0 to 7"},
        {[&] { Context::LetVertexBuffer(context, 2, vertices); }, "Vertex buffer slot 2 is not within 0 to 1"},
    };
    for (const auto& [call, error] : Cases)
        EXPECT_EQ(ErrorOf(call), error);
    // The draw sends whatever the refused setters might have left in the cells, so the device
    // state below would show a stray write.
    backend.Draw(3);
    const RecordingContext::DeviceState& state = context.GetDeviceState();
    EXPECT_EQ(state.samplers[15].texture, nullptr);
    EXPECT_EQ(state.uniformBuffers[0], nullptr) << "the cell after the samplers";
    EXPECT_EQ(state.uniformBuffers[7], nullptr);
    EXPECT_EQ(state.vertexBuffers[1], nullptr);
}

TEST_F(ContextStateTest, ReferenceSettersHoldTheirValuesWhileTheyLive)
{
    ptr<BlendState> blend = backend.device->CreateBlendState();
    {
        Context::LetBlendState blending(context, blend);
        // One reference is the local pointer, the other belongs to the setter and is given back
        // when the scope ends.
        EXPECT_EQ(blend->GetReferenceCount(), 2);
    }
    EXPECT_EQ(blend->GetReferenceCount(), 1);
}

TEST_F(ContextStateTest, ABlendStateChangeReachesTheDeviceOnlyWhenItIsBoundAgain)
{
    Context::LetFrameBuffer target(context, backend.frameBuffer);
    Context::LetAttributeBinding binding(context, backend.binding);
    backend.Draw(3);
    ptr<BlendState> blend = backend.device->CreateBlendState();
    {
        Context::LetBlendState blending(context, blend);
        EXPECT_EQ(backend.Draw(3), (Strings{"UpdateBlendState", "BlendState", "Draw 3"}));
        EXPECT_FALSE(context.GetDraws().back().blending) << "a new blend state does not blend";
        blend->SetAlpha(BlendState::AlphaSource::One, BlendState::AlphaSource::One, BlendState::Operation::Maximum);
        // The cell compares setters, not the contents of what they hold, so changing the blend
        // state while its setter stays applied causes no call.
        EXPECT_EQ(backend.Draw(3), Strings{"Draw 3"});
    }
    Context::LetBlendState again(context, blend);
    // The new setter differs from the applied one, so the blend state is bound again, and its
    // pending change is uploaded first.
    EXPECT_EQ(backend.Draw(3), (Strings{"UpdateBlendState", "BlendState", "Draw 3"}));
    // Setting the alpha part alone is enough to make the state blend.
    EXPECT_TRUE(context.GetDraws().back().blending);
}

TEST_F(ContextStateTest, DrawingAllResolvesToTheIndexOrVertexCount)
{
    Context::LetFrameBuffer target(context, backend.frameBuffer);
    Context::LetAttributeBinding binding(context, backend.binding);
    Context::LetVertexBuffer vertices(context, 0, backend.vertices);
    EXPECT_EQ(backend.Draw().back(), "Draw 4096");
    {
        Context::LetIndexBuffer indices(context, backend.device->CreateDynamicIndexBuffer(12288, 2));
        // A bound index buffer decides the count: 12288 bytes at 2 bytes per index are 6144
        // indices.
        EXPECT_EQ(backend.Draw(), (Strings{"IndexBuffer", "DrawIndexed 6144"}));
        // Emptying the log here leaves the instanced draw as the one entry checked below.
        backend.log->TakeCalls();
        context.DrawInstanced(5, 6);
        EXPECT_EQ(backend.log->TakeCalls(), Strings{"DrawIndexed instanced 5 6"});
    }
    // Popping the index buffer sends the null base value, and the count comes from the vertex
    // buffer again.
    EXPECT_EQ(backend.Draw(), (Strings{"IndexBuffer", "Draw 4096"}));
}

TEST_F(ContextStateTest, UploadsStayWithinTheBufferAndDrawsSeeTheUniformBytes)
{
    Context::LetFrameBuffer target(context, backend.frameBuffer);
    Context::LetAttributeBinding binding(context, backend.binding);
    ptr<UniformBuffer> uniforms = backend.device->CreateUniformBuffer(8);
    const float values[] = {0.5f, 2.0f, 3.0f};
    // Three floats are 12 bytes and the buffer holds 8, so the upload is refused; the next one
    // fills the buffer exactly.
    EXPECT_EQ(ErrorOf([&] { context.SetUniformBufferData(uniforms, values, 12); }),
              "Size of data to set into buffer is too big");
    context.SetUniformBufferData(uniforms, values, 8);
    Context::LetUniformBuffer uniformSlot(context, 1, uniforms);
    backend.Draw(3);
    std::vector<uint8_t> expected(8);
    std::memcpy(expected.data(), values, 8);
    // The recorded draw keeps the bytes by slot, so slot 1 must hold the first two floats, 0.5 and
    // 2.
    EXPECT_EQ(context.GetDraws().back().uniformData[1], expected);

    ptr<IndexBuffer> indices = backend.device->CreateDynamicIndexBuffer(12, 2);
    const uint16_t quad[] = {0, 1, 2, 2, 1, 3, 4};
    // Seven 16-bit indices are 14 bytes, one index more than the 12-byte buffer holds. The vertex
    // buffer has room for the same 14 bytes and takes them.
    EXPECT_EQ(ErrorOf([&] { context.SetIndexBufferData(indices, quad, 14); }),
              "Size of data to set into buffer is too big");
    EXPECT_EQ(ErrorOf([&] { context.SetVertexBufferData(backend.vertices, quad, 14); }), "");
}

TEST_F(ContextStateTest, ClearsAndDrawsNeedTheirTargets)
{
    EXPECT_EQ(ErrorOf([&] { context.ClearColor(0, {0, 0, 0, 1}); }), "Clear needs a frame buffer");
    Context::LetFrameBuffer target(context, backend.frameBuffer);
    // The frame buffer is bound by now, so the missing attribute binding alone is enough to refuse
    // the draw.
    EXPECT_EQ(ErrorOf([&] { context.Draw(3); }), "Draw needs a frame buffer and an attribute binding");
    // Discards what was logged so far, so that the list below holds the two clears alone.
    backend.log->TakeCalls();
    context.ClearColor(0, {0.25f, 0, 0, 1});
    context.ClearDepthStencil(1, 7);
    EXPECT_EQ(backend.log->TakeCalls(), (Strings{"ClearColor 0 0.25 0 0 1", "ClearDepthStencil 1 7"}));
}
} // namespace
} // namespace Corvane::Graphics
