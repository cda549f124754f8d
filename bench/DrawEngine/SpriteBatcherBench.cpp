/*
 * Measures the CPU cost of SpriteBatcher on a context that discards its work. BatchSprites takes
 * the best case of one unbroken state, MixedFrame adds state changes, and MemcpySpriteBytes copies
 * buffers of the same layout without a batcher. BatcherScene builds the batcher for the first two,
 * and its context counts draw calls over all iterations, so the counters divide by the iteration
 * count.
 */
#include "DrawEngine/SpriteBatcher.h"

#include "engine/graphics/Context.h"
#include "engine/graphics/Texture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
using namespace Vermora::Graphics;
using Corvane::ptr;

// A context that takes the uploads and draws and does nothing with them, so only the batcher is measured.
class NullContext : public Corvane::Graphics::Context
{
public:
    void ClearColor(int32_t, const std::array<float, 4>&) override {}
    void ClearDepth(float) override {}
    void ClearStencil(uint8_t) override {}
    void ClearDepthStencil(float, uint8_t) override {}
    void SetUniformBufferData(const ptr<Corvane::Graphics::UniformBuffer>&, const void*, int32_t) override {}
    void SetVertexBufferData(const ptr<Corvane::Graphics::VertexBuffer>&, const void*, int32_t) override {}
    void SetIndexBufferData(const ptr<Corvane::Graphics::IndexBuffer>&, const void*, int32_t) override {}
    // Both kinds of draw add to one count, which is never reset during a benchmark.
    void Draw(int32_t) override { ++draws; }
    void DrawInstanced(int32_t, int32_t) override { ++draws; }
    int64_t draws = 0;
};

// Adds nothing to the base class; the benchmark only needs separate texture objects to switch
// between.
class BenchTexture : public Corvane::Graphics::Texture
{
};

struct BatcherScene
{
    BatcherScene() : context(new NullContext())
    {
        // The tables are reset before the batcher is built on them.
        tables.Reset();
        batcher = std::make_unique<SpriteBatcher>(nullptr, context, nullptr, nullptr, blendStates, tables);
        // A 16 by 16 sprite centred on its position: it starts at -8 and ends at 8 on both axes.
        sprite.x = -8;
        sprite.y = -8;
        sprite.width = sprite.height = 16;
        sprite.u1 = sprite.v1 = 1;
    }

    ptr<NullContext> context;
    BlendStates blendStates = BlendStates(BlendModeCount);
    ShaderTables tables;
    // Declared after the context, blend states and tables it is built from, so it is destroyed
    // before them.
    std::unique_ptr<SpriteBatcher> batcher;
    Sprite sprite;
};

// N sprites of one state, flushed once at the end.
void BatchSprites(benchmark::State& state)
{
    BatcherScene scene;
    int64_t sprites = state.range(0);
    const Colour white;
    for (auto _ : state)
    {
        // Starts again at 0, so each iteration adds the same sprites at the same places.
        float x = 0;
        for (int64_t i = 0; i < sprites; ++i, x += 1.0f)
            scene.batcher->AddSpriteQuad(x, x, scene.sprite, white);
        // Flushed inside the timed loop, so its cost is measured and no sprites are left over for
        // the next iteration.
        scene.batcher->Flush();
    }
    // Reports sprites per second: 10 iterations of 1000 sprites count as 10000 items.
    state.SetItemsProcessed(state.iterations() * sprites);
    state.counters["draws_per_iteration"] =
        benchmark::Counter(double(scene.context->draws) / double(state.iterations()));
}
BENCHMARK(BatchSprites)->Arg(100)->Arg(1000)->Arg(10000);

// The same vertex and index bytes written with memcpy: the floor the batcher is compared with.
void MemcpySpriteBytes(benchmark::State& state)
{
    int64_t sprites = state.range(0);
    // Room for 1024 quads, at four vertices and six indices each.
    std::vector<BatchVertex> source(4 * 1024);
    std::vector<uint16_t> sourceIndices(6 * 1024);
    std::vector<BatchVertex> target(4 * 1024);
    std::vector<uint16_t> targetIndices(6 * 1024);
    for (auto _ : state)
    {
        for (int64_t done = 0; done < sprites; done += 1024)
        {
            // The last round copies only what is left: 10000 sprites take nine full rounds, 9216
            // quads, and then 784.
            size_t quads = size_t(std::min<int64_t>(1024, sprites - done));
            std::memcpy(target.data(), source.data(), quads * 4 * sizeof(BatchVertex));
            std::memcpy(targetIndices.data(), sourceIndices.data(), quads * 6 * sizeof(uint16_t));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * sprites);
}
// The same counts as BatchSprites, so the two can be compared size by size.
BENCHMARK(MemcpySpriteBytes)->Arg(100)->Arg(1000)->Arg(10000);

// A frame of 1000 sprites as the views draw them: runs of 50 per texture over three textures, a blend change
// every 200 and a shading change every 500.
void MixedFrame(benchmark::State& state)
{
    BatcherScene scene;
    std::vector<TextureSlots> textures;
    // Three separate textures, each in the first slot with the other slots empty.
    for (int i = 0; i < 3; ++i)
        textures.push_back({new BenchTexture(), nullptr, nullptr, nullptr});
    for (auto _ : state)
    {
        for (int i = 0; i < 1000; ++i)
        {
            // Plain for sprites 0 to 499 and lit from 500; sprite 0 of the next frame sets it back
            // to plain.
            if (i % 500 == 0)
                scene.batcher->SetPixelShading(i == 0 ? PixelShading::Plain : PixelShading::Lit);
            // Alternates from alpha: additive at 200, alpha at 400, additive at 600, alpha at 800.
            if (i % 200 == 0)
                scene.batcher->SetBlendMode(i % 400 == 0 ? BlendMode::Alpha : BlendMode::Additive);
            // Sprite 150 begins run 3, which is texture 0 again. The blend and shading changes
            // also fall on multiples of 50, so a frame has 20 runs of unchanged state.
            if (i % 50 == 0)
                scene.batcher->SetTextures(textures[size_t(i / 50 % 3)]);
            scene.batcher->AddSpriteQuad(float(i), float(i), scene.sprite, Colour());
        }
        scene.batcher->Flush();
    }
    state.counters["draw_calls_per_1000_sprites"] =
        benchmark::Counter(double(scene.context->draws) / double(state.iterations()));
}
BENCHMARK(MixedFrame);
} // namespace
