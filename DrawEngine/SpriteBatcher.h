#pragma once

#include "DrawEngine/BatchVertex.h"
#include "DrawEngine/BlendMode.h"
#include "DrawEngine/Rect.h"
#include "DrawEngine/ShaderTables.h"
#include "DrawEngine/Shadings.h"
#include "DrawEngine/Sprite.h"
#include "engine/base/ptr.h"
#include "engine/graphics/Context.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/IndexBuffer.h"
#include "engine/graphics/VertexBuffer.h"

#include <cstdint>
#include <vector>

namespace Vermora::Graphics
{
// Collects quads and meshes into one batch and draws it as one indexed call whenever the shading,
// blend mode or a texture changes, the batch is full, or a drawing target flushes it.
class SpriteBatcher
{
public:
    static constexpr int32_t MaxVertices = 4096;
    static constexpr int32_t MaxIndices = 6144;

    // Selects the Plain shadings.
    SpriteBatcher(const Corvane::ptr<Corvane::Graphics::Device>& device,
                  const Corvane::ptr<Corvane::Graphics::Context>& context,
                  const Corvane::ptr<Corvane::Graphics::VertexBuffer>& vertexBuffer,
                  const Corvane::ptr<Corvane::Graphics::IndexBuffer>& indexBuffer, const BlendStates& blendStates,
                  const ShaderTables& shaderTables);

    // Each flushes only on a real change.
    void SetVertexShading(VertexShading shading);
    // Every request is taken as Debug while the debug-shading switch is on.
    void SetPixelShading(PixelShading shading);
    void SetBlendMode(BlendMode mode);
    // Empty arguments leave their slots as they are.
    void SetTextures(const TextureSlots& textures);

    // The pivot-relative quad at (x, y), at the sprite's size.
    void AddSpriteQuad(float x, float y, const Sprite& sprite, const Colour& colour);
    // The quad scaled by k and turned by the sprite's direction plus the angle about (x, y).
    void AddRotatedQuad(float x, float y, const Sprite& sprite, float k, float angle, const Colour& colour);
    void AddQuadInRect(const Sprite& sprite, const Rect& destination, const Colour& colour);
    // Turned about the point of the rectangle that matches the sprite's centre offset.
    void AddRotatedQuadInRect(const Sprite& sprite, const Rect& destination, float angle, const Colour& colour);
    void AddQuad(const Rect& destination, const Rect& uv, const Colour& colour);
    void AddRotatedMesh(float x, float y, const Sprite& sprite, float k, float angle, const Colour& colour);
    // Room for the vertices and indices, flushing first when they don't fit; answers the first vertex index.
    // A reservation larger than a whole batch raises.
    int32_t Reserve(int32_t vertexNumber, int32_t indexNumber)
    {
        if (vertexCount + vertexNumber > MaxVertices || indexCount + indexNumber > MaxIndices)
            MakeRoom(vertexNumber, indexNumber);
        int32_t first = vertexCount;
        vertexCount += vertexNumber;
        indexCount += indexNumber;
        return first;
    }
    void Flush();
    // The counters roll over and the pending batch is dropped (the start of a frame).
    void BeginFrame();

    int32_t GetDrawCalls() const { return drawCalls; }
    int32_t GetPreviousDrawCalls() const { return previousDrawCalls; }
    int32_t GetVertexCount() const { return vertexCount; }
    int32_t GetIndexCount() const { return indexCount; }
    const TextureSlots& GetTextures() const { return textures; }

    // Per-vertex parameters, copied into every vertex added while they hold.
    float parameterA = 0, parameterB = 0, parameterC = 0;
    // Multiplies every vertex position.
    float globalScale = 1.0f;
    // Off at start; nothing in the game turns it on.
    static bool debugShading;

private:
    // Flushes for a reservation that doesn't fit; raises for one larger than a whole batch.
    void MakeRoom(int32_t vertexNumber, int32_t indexNumber);
    // The per-vertex values read once per call, so the vertex writes need not re-read them.
    struct VertexParameters
    {
        float scale, a, b, c;
    };
    VertexParameters Parameters() const;
    static void Put(BatchVertex& vertex, const VertexParameters& p, float x, float y, float angle, float u, float v,
                    const Colour& colour);
    void PutQuadIndices(int32_t first);
    // The rotated corners (px, py) of the quad about (ax, ay).
    void AddTurnedQuad(float ax, float ay, const float (&px)[4], const float (&py)[4], float theta, const Sprite& sprite,
                       const Colour& colour);

    Corvane::ptr<Corvane::Graphics::Device> device;
    Corvane::ptr<Corvane::Graphics::Context> context;
    Corvane::ptr<Corvane::Graphics::VertexBuffer> vertexBuffer;
    Corvane::ptr<Corvane::Graphics::IndexBuffer> indexBuffer;
    const BlendStates& blendStates;
    const ShaderTables& shaderTables;
    int32_t vertexCount = 0;
    int32_t indexCount = 0;
    int32_t drawCalls = 0;
    int32_t previousDrawCalls = 0;
    std::vector<BatchVertex> vertices;
    std::vector<uint16_t> indices;
    int32_t vertexShading = -1;
    Corvane::ptr<Corvane::Graphics::VertexShader> vertexShader;
    int32_t pixelShading = -1;
    Corvane::ptr<Corvane::Graphics::PixelShader> pixelShader;
    TextureSlots textures;
    int32_t blendMode = -1;
    Corvane::ptr<Corvane::Graphics::BlendState> blendState;
};
} // namespace Vermora::Graphics
