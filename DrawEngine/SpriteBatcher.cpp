/*
 * Gathers sprite geometry in CPU arrays and sends each batch to the device as one indexed draw.
 * The quad and mesh methods reserve room, write vertices, then fill the indices just reserved. The
 * state setters flush before they store a new state, so pending geometry is drawn with the state
 * it was added under. Scale and parameters are written into the vertices instead, so changing them
 * needs no flush.
 */
#include "DrawEngine/SpriteBatcher.h"

#include "engine/base/Exception.h"

#include <xmmintrin.h>

#include <cmath>
#include <cstddef>

namespace Vermora::Graphics
{
using namespace Corvane::Graphics;
using Corvane::ptr;

namespace
{
// Store writes at float offsets 4 and 8, which are bytes 16 and 32, and rectangles and colours are
// loaded as four floats at once; a changed field layout must stop the build here.
static_assert(offsetof(BatchVertex, u) == 16 && offsetof(BatchVertex, red) == 32);
static_assert(sizeof(Rect) == 16 && sizeof(Colour) == 16);

// One vertex as three 16-byte stores: (x, y, angle, C), (u, v, A, B) and the colour.
[[gnu::always_inline]] inline void Store(BatchVertex& vertex, __m128 position, __m128 texture, __m128 colour)
{
    float* at = reinterpret_cast<float*>(&vertex);
    _mm_storeu_ps(at, position);
    _mm_storeu_ps(at + 4, texture);
    _mm_storeu_ps(at + 8, colour);
}

// (rect[across], rect[down], tail[0], tail[1]) of a rectangle's lanes (left, top, right, bottom).
template <int across, int down> [[gnu::always_inline]] inline __m128 Corner(__m128 rect, __m128 tail)
{
    // The two low selectors pick from the rectangle and the two high ones from the tail: Corner<2,
    // 3> of (10, 20, 30, 50) gives (30, 50, tail[0], tail[1]).
    return _mm_shuffle_ps(rect, tail, _MM_SHUFFLE(1, 0, down, across));
}
} // namespace

bool SpriteBatcher::debugShading = false;

SpriteBatcher::SpriteBatcher(const ptr<Device>& device, const ptr<Context>& context,
                             const ptr<VertexBuffer>& vertexBuffer, const ptr<IndexBuffer>& indexBuffer,
                             const BlendStates& blendStates, const ShaderTables& shaderTables)
    : device(device), context(context), vertexBuffer(vertexBuffer), indexBuffer(indexBuffer),
      blendStates(blendStates), shaderTables(shaderTables), vertices(MaxVertices), indices(MaxIndices)
{
    // Both shadings start at -1, so these calls pass the no-change test and fetch real shaders;
    // the tables must be filled before a batcher is constructed. The blend state stays empty until
    // the first SetBlendMode.
    SetPixelShading(PixelShading::Plain);
    SetVertexShading(VertexShading::Plain);
}

void SpriteBatcher::SetVertexShading(VertexShading shading)
{
    if (int32_t(shading) == vertexShading)
        return;
    Flush();
    vertexShading = int32_t(shading);
    // The shader pointer is kept here, so replacing a table entry has no effect until a different
    // shading is selected.
    vertexShader = shaderTables.GetVertexShader(shading);
}

void SpriteBatcher::SetPixelShading(PixelShading shading)
{
    // The switch is read only on a request, so turning it on or off takes effect at the next call.
    // Substituting before the comparison keeps repeated requests from flushing while Debug is
    // selected.
    if (debugShading)
        shading = PixelShading::Debug;
    if (int32_t(shading) == pixelShading)
        return;
    Flush();
    pixelShading = int32_t(shading);
    pixelShader = shaderTables.GetPixelShader(shading);
}

void SpriteBatcher::SetBlendMode(BlendMode mode)
{
    if (int32_t(mode) == blendMode)
        return;
    Flush();
    blendMode = int32_t(mode);
    blendState = blendStates.at(size_t(mode));
}

void SpriteBatcher::SetTextures(const TextureSlots& newTextures)
{
    for (size_t slot = 0; slot < textures.size(); ++slot)
    {
        if (!newTextures[slot] || newTextures[slot] == textures[slot])
            continue;
        // The flush must precede the assignment, as it draws with the old textures. If slots 0 and
        // 2 both change, the second flush finds no indices and returns, so there is still at most
        // one draw.
        Flush();
        textures[slot] = newTextures[slot];
    }
}

void SpriteBatcher::MakeRoom(int32_t vertexNumber, int32_t indexNumber)
{
    // Checked before flushing, so an oversized request throws with the pending batch untouched.
    // The limits match for quads: 1024 of them use 4096 vertices and 6144 indices.
    if (vertexNumber > MaxVertices || indexNumber > MaxIndices)
        throw new Corvane::Exception("Sprite batch reservation is too big");
    Flush();
}

void SpriteBatcher::Flush()
{
    if (indexCount == 0)
        return;
    context->SetVertexBufferData(vertexBuffer, vertices.data(), vertexCount * int32_t(sizeof(BatchVertex)));
    context->SetIndexBufferData(indexBuffer, indices.data(), indexCount * int32_t(sizeof(uint16_t)));
    {
        // These objects are named so that they live to the end of the block; as unnamed
        // temporaries they would be destroyed before Draw runs.
        Context::LetVertexBuffer letVertices(*context, 0, vertexBuffer);
        Context::LetIndexBuffer letIndices(*context, indexBuffer);
        Context::LetVertexShader letVertexShader(*context, vertexShader);
        Context::LetPixelShader letPixelShader(*context, pixelShader);
        Context::LetSampler letSampler0(*context, 0, textures[0], nullptr);
        Context::LetSampler letSampler1(*context, 1, textures[1], nullptr);
        Context::LetSampler letSampler2(*context, 2, textures[2], nullptr);
        Context::LetSampler letSampler3(*context, 3, textures[3], nullptr);
        Context::LetDepthTestFunc letDepthTest(*context, Context::DepthTestFunc::Always);
        Context::LetDepthWrite letDepthWrite(*context, false);
        Context::LetCullMode letCull(*context, Context::CullMode::None);
        Context::LetBlendState letBlend(*context, blendState);
        context->Draw(indexCount);
    }
    ++drawCalls;
    vertexCount = 0;
    indexCount = 0;
}

// Geometry still pending is discarded, not drawn, so anything wanted from the last frame must be
// flushed first. Selected shadings, textures and blend mode carry over.
void SpriteBatcher::BeginFrame()
{
    previousDrawCalls = drawCalls;
    drawCalls = 0;
    vertexCount = 0;
    indexCount = 0;
}

SpriteBatcher::VertexParameters SpriteBatcher::Parameters() const
{
    return {globalScale, parameterA, parameterB, parameterC};
}

void SpriteBatcher::Put(BatchVertex& vertex, const VertexParameters& p, float x, float y, float angle, float u, float v,
                        const Colour& colour)
{
    // The scale multiplies the finished position, translation included, so it scales the whole
    // picture about the origin. The angle goes in unscaled.
    Store(vertex, _mm_setr_ps(x * p.scale, y * p.scale, angle, p.c), _mm_setr_ps(u, v, p.a, p.b),
          _mm_loadu_ps(&colour.r));
}

void SpriteBatcher::PutQuadIndices(int32_t first)
{
    // Reserve has already advanced indexCount, so the quad's six entries are the last six. With
    // first = 4 they become 4, 5, 6 and 4, 6, 7, two triangles sharing a diagonal; this relies on
    // corners being stored in order around the quad.
    uint16_t* at = &indices[size_t(indexCount - 6)];
    uint16_t base = uint16_t(first);
    at[0] = base;
    at[1] = uint16_t(base + 1);
    at[2] = uint16_t(base + 2);
    at[3] = base;
    at[4] = uint16_t(base + 2);
    at[5] = uint16_t(base + 3);
}

void SpriteBatcher::AddQuad(const Rect& destination, const Rect& texture, const Colour& colour)
{
    // Read before any vertex is written, so the writes can't alias them.
    const __m128 place = _mm_mul_ps(_mm_loadu_ps(&destination.left), _mm_set1_ps(globalScale));
    const __m128 uv = _mm_loadu_ps(&texture.left);
    const __m128 c = _mm_loadu_ps(&colour.r);
    // Corner takes only the first two lanes of a tail, here an angle of 0 and C; the upper two
    // merely repeat them.
    const __m128 angleAndC = _mm_setr_ps(0, parameterC, 0, parameterC);
    const __m128 ab = _mm_setr_ps(parameterA, parameterB, parameterA, parameterB);
    int32_t first = Reserve(4, 6);
    BatchVertex* v = &vertices[size_t(first)];
    // Corners run left-top, right-top, right-bottom, left-bottom. A destination of (10, 20, 30,
    // 50) at scale 2 puts v[2] at (60, 100).
    Store(v[0], Corner<0, 1>(place, angleAndC), Corner<0, 1>(uv, ab), c);
    Store(v[1], Corner<2, 1>(place, angleAndC), Corner<2, 1>(uv, ab), c);
    Store(v[2], Corner<2, 3>(place, angleAndC), Corner<2, 3>(uv, ab), c);
    Store(v[3], Corner<0, 3>(place, angleAndC), Corner<0, 3>(uv, ab), c);
    PutQuadIndices(first);
}

void SpriteBatcher::AddSpriteQuad(float x, float y, const Sprite& sprite, const Colour& colour)
{
    // With x = 100, a sprite origin of -16 and a width of 32, the quad spans 84 to 116. The
    // sprite's direction is not applied on this path.
    float left = x + sprite.x;
    float top = y + sprite.y;
    AddQuad({left, top, left + sprite.width, top + sprite.height}, {sprite.u0, sprite.v0, sprite.u1, sprite.v1},
            colour);
}

void SpriteBatcher::AddQuadInRect(const Sprite& sprite, const Rect& destination, const Colour& colour)
{
    AddQuad(destination, {sprite.u0, sprite.v0, sprite.u1, sprite.v1}, colour);
}

void SpriteBatcher::AddTurnedQuad(float ax, float ay, const float (&px)[4], const float (&py)[4], float theta,
                                  const Sprite& sprite, const Colour& colour)
{
    // Sine and cosine are taken once for all four corners. A quarter turn has c = 0 and s = 1,
    // taking corner (16, 0) to (ax, ay + 16). Corners must arrive in the order of U and V, and
    // theta is also stored in each vertex.
    float c = std::cos(theta);
    float s = std::sin(theta);
    const float U[] = {sprite.u0, sprite.u1, sprite.u1, sprite.u0};
    const float V[] = {sprite.v0, sprite.v0, sprite.v1, sprite.v1};
    const VertexParameters p = Parameters();
    int32_t first = Reserve(4, 6);
    for (int32_t i = 0; i < 4; ++i)
        Put(vertices[size_t(first + i)], p, px[i] * c - py[i] * s + ax, px[i] * s + py[i] * c + ay, theta, U[i], V[i],
            colour);
    PutQuadIndices(first);
}

void SpriteBatcher::AddRotatedQuad(float x, float y, const Sprite& sprite, float k, float angle,
                                   const Colour& colour)
{
    // Scaling pivot-relative edges keeps the pivot on (x, y): an origin of -8 and a width of 16
    // with k = 2 give edges at -16 and 16.
    float left = sprite.x * k;
    float top = sprite.y * k;
    float right = (sprite.x + sprite.width) * k;
    float bottom = (sprite.y + sprite.height) * k;
    AddTurnedQuad(x, y, {left, right, right, left}, {top, top, bottom, bottom}, sprite.direction + angle, sprite,
                  colour);
}

void SpriteBatcher::AddRotatedQuadInRect(const Sprite& sprite, const Rect& r, float angle, const Colour& colour)
{
    // The pivot keeps its proportional place in the stretched rectangle: offset 8 of width 32 in a
    // rectangle from 100 to 164 gives 116, with edges at -16 and 48 from it. The sprite's width
    // and height must not be zero.
    float pivotX = r.left + sprite.centreOffsetX / sprite.width * (r.right - r.left);
    float pivotY = r.top + sprite.centreOffsetY / sprite.height * (r.bottom - r.top);
    float left = r.left - pivotX;
    float right = r.right - pivotX;
    float top = r.top - pivotY;
    float bottom = r.bottom - pivotY;
    AddTurnedQuad(pivotX, pivotY, {left, right, right, left}, {top, top, bottom, bottom}, sprite.direction + angle,
                  sprite, colour);
}

void SpriteBatcher::AddRotatedMesh(float x, float y, const Sprite& sprite, float k, float angle,
                                   const Colour& colour)
{
    float theta = sprite.direction + angle;
    float c = std::cos(theta);
    float s = std::sin(theta);
    int32_t count = int32_t(sprite.meshVertices.size());
    int32_t indexNumber = int32_t(sprite.meshIndices.size());
    const VertexParameters p = Parameters();
    // The whole mesh must fit in one batch. Reserving comes before any write because it may flush
    // and restart the vertex numbering.
    int32_t first = Reserve(count, indexNumber);
    for (int32_t i = 0; i < count; ++i)
    {
        const MeshVertex& m = sprite.meshVertices[size_t(i)];
        Put(vertices[size_t(first + i)], p, (m.x * c - m.y * s) * k + x, (m.x * s + m.y * c) * k + y, theta, m.u,
            m.v, colour);
    }
    uint16_t* at = &indices[size_t(indexCount - indexNumber)];
    // Mesh indices count from the mesh's own first vertex, so they are shifted to its place in the
    // batch: index 2 with first = 100 becomes 102.
    for (uint16_t index : sprite.meshIndices)
        *at++ = uint16_t(first + index);
}
} // namespace Vermora::Graphics
