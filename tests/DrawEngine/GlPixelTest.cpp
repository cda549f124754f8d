/*
 * Draws through the engine on its OpenGL backend, reads the pixels back and compares them with
 * expected values. The fixture holds a window and five one-colour textures, and the shading tests
 * draw one quad per table row into a canvas. The first of these tables checks a single pixel
 * against fixed numbers, while a second draws a patterned texture and recomputes nearly every
 * pixel on the CPU, so a read from the wrong place shows up. A last test compares a whole frame
 * with a stored picture. In each test the scope that draws has to close before the pixels are
 * read.
 */
#include "DrawEngine/DrawEngine.h"
#include "DrawEngine/Drawing.h"
#include "DrawEngine/SpriteBatcher.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteRegistry.h"
#include "common/GameFiles.h"
#include "engine/graphics/RawTextureData.h"
#include "tests/DrawEngine/support/EngineFixture.h"
#include "tests/DrawEngine/support/TestFont.h"
#include "tests/game/support/DataFolder.h"
#include "tests/support/display/MesaWindow.h"
#include "tests/support/display/TargetPixels.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

namespace Vermora::Graphics
{
namespace
{
using namespace Corvane::Graphics;
using Corvane::ptr;

// Channel values from 0 to 255, in the order in which the bytes of a pixel are read back.
struct Rgba
{
    int r, g, b, a;
};

// The draw engine on the OpenGL backend of the test display, over a 160 x 120 window.
class GlPixelTest : public ::testing::Test
{
protected:
    static constexpr int32_t Width = 160;
    static constexpr int32_t Height = 120;

    GlPixelTest()
    {
        // Colours are written as red, green, blue, alpha from the high byte down: 0xCC6633FF reads
        // back as (204, 102, 51, 255), which is 0.8, 0.4, 0.2 and opaque. The expected numbers in
        // the tables rest on these values, so a change here means working them out again.
        folder.Write("t0.png", Testing::TextureFile(4, 4, 0xCC6633FF));
        folder.Write("t1.png", Testing::TextureFile(4, 4, 0x339966FF));
        folder.Write("t2.png", Testing::TextureFile(4, 4, 0x8080FFFF));
        folder.Write("t3.png", Testing::TextureFile(4, 4, 0x404040FF));
        folder.Write("t4.png", Testing::TextureFile(4, 4, 0xCC663380));
        // The files have to be written before this loop registers them. The order of the names
        // fixes the indices the tests use: textures[4] is the half see-through t4.
        for (const char* name : {"t0.png", "t1.png", "t2.png", "t3.png", "t4.png"})
            textures.push_back(mesa.engine->registry->GetSprite(mesa.engine->registry->AddTexture(name))->textures[0]);
    }

    Vermora::Testing::DataFolder folder;
    GameFiles files{"", "Vermora.dat"};
    // Built from files, so it has to be declared after it.
    TestSupport::MesaWindow mesa{"Draw engine pixels", Width, Height, files};
    std::vector<ptr<Texture>> textures;
};

// One row of the single-pixel test: the shadings to select, the values handed to them and the
// colour that must come out.
struct ShadingCase
{
    const char* label;
    VertexShading vertex;
    PixelShading pixel;
    // Copied to the batcher's parameterA, parameterB and parameterC before the quad is added.
    float a, b, c;
    // The quad's colour. Some shadings multiply by it, as "plain tinted" does (204 * 0.5 = 102);
    // others read it as parameters, as the radial blur takes its centre from the first two values
    // and its strength from the third.
    Colour k;
    Rgba expected;
};

// Uniform textures: slot 0 (0.8, 0.4, 0.2), slot 1 (0.2, 0.6, 0.4), slot 2 a flat normal, slot 3 a grey 0.25.
// The colours below come from the shading formulas at the canvas pixel (4, 3), where uv = (0.5625, 0.4375).
const ShadingCase ShadingCases[] = {
    {"plain", VertexShading::Plain, PixelShading::Plain, 0, 0, 0, {1, 1, 1, 1}, {204, 102, 51, 255}},
    {"plain tinted", VertexShading::Plain, PixelShading::Plain, 0, 0, 0, {0.5f, 1, 1, 0.5f}, {102, 102, 51, 128}},
    {"lit without maturity", VertexShading::Lit, PixelShading::Lit, 0, 0, 0, {1, 1, 1, 1}, {204, 102, 51, 255}},
    {"lit", VertexShading::Lit, PixelShading::Lit, 1, 1, 0, {1, 1, 1, 1}, {45, 104, 80, 255}},
    {"blur", VertexShading::Plain, PixelShading::Blur, 0, 0, 0, {1, 1, 1, 1}, {204, 102, 51, 255}},
    {"radial blur", VertexShading::Plain, PixelShading::RadialBlur, 0, 0, 0, {0.5f, 0.5f, 1, 1}, {255, 130, 65, 8}},
    {"flash", VertexShading::Plain, PixelShading::Flash, 0.5f, 0, 0, {1, 1, 1, 1}, {128, 128, 128, 255}},
    {"transition", VertexShading::Plain, PixelShading::Transition, 0.1f, 1, 0, {1, 1, 1, 1}, {163, 82, 41, 255}},
    {"greyscale", VertexShading::Plain, PixelShading::Greyscale, 1, 0, 0, {1, 1, 1, 1}, {127, 127, 127, 255}},
    {"greyscale off", VertexShading::Plain, PixelShading::Greyscale, 0, 0, 0, {1, 1, 1, 0.5f}, {204, 102, 51, 255}},
    {"lens", VertexShading::Lens, PixelShading::Lens, 0, 0, 0, {0, 0, 0, 1}, {117, 190, 128, 255}},
    {"puddle", VertexShading::Plain, PixelShading::Puddle, 0, 0, 0, {1, 0, 0, 1}, {41, 61, 20, 217}},
    {"debug", VertexShading::Plain, PixelShading::Debug, 0, 0, 0, {1, 1, 1, 1}, {51, 129, 115, 255}},
};

// A half see-through tile laid over the plate by the plated shading: the tile blended over the plate, with
// the tile's alpha; the gloss adds the dimmed reflection and the blink and leaves alpha to the target.
TEST_F(GlPixelTest, PlatedAndGlossShadingsMatchTheirTwoPassPictures)
{
    int32_t canvas = mesa.engine->registry->CreateRenderTarget(8, 8, 1.0f);
    const Sprite& target = *mesa.engine->registry->GetSprite(canvas);
    SpriteBatcher& batcher = mesa.engine->GetBatcher();
    // Stays open for the whole test; each canvas drawing opens and closes inside it.
    SceneDrawing frame(*mesa.engine);
    // Plated, worked out for red: the tile's 204 at alpha 128 / 255 over the plate's 51 gives 204
    // * 0.502 + 51 * 0.498 = 127.8, so 128. Alpha stays the tile's 128.
    const struct
    {
        PixelShading shading;
        Rgba expected;
    } cases[] = {{PixelShading::Plated, {128, 128, 77, 128}}, {PixelShading::Gloss, {71, 163, 107, 0}}};
    for (const auto& entry : cases)
    {
        {
            // The inner scope ends the canvas drawing before ReadPixels looks at its frame buffer.
            CanvasDrawing drawing(*mesa.engine, canvas);
            batcher.SetPixelShading(entry.shading);
            // Without blending the quad replaces what the previous case left in the canvas, so the
            // cases don't depend on their order and the alpha read back is the shading's own.
            batcher.SetBlendMode(BlendMode::None);
            batcher.SetTextures({textures[4], textures[1], nullptr, nullptr});
            batcher.AddQuad({0, 0, 8, 8}, {0, 0, 1, 1}, {0.5f, 0.5f, 0.25f, 0.25f});
        }
        batcher.SetPixelShading(PixelShading::Plain);
        std::vector<uint8_t> pixels = TestSupport::ReadPixels(target.frameBuffer, 8, 8);
        // Four bytes a pixel and eight pixels a row: pixel (4, 3) starts at byte (3 * 8 + 4) * 4 =
        // 112.
        const uint8_t* pixel = &pixels[(3 * 8 + 4) * 4];
        const int Expected[] = {entry.expected.r, entry.expected.g, entry.expected.b, entry.expected.a};
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(pixel[channel], Expected[channel], 2) << int(entry.shading) << " channel " << channel;
    }
}

// The canvases a window of a few pixels asks for (a tenth of 9 is 0): each has a pixel each way and takes
// drawing on the real driver.
TEST_F(GlPixelTest, ACanvasOfNoPixelsHasOneAndTakesDrawing)
{
    SceneDrawing frame(*mesa.engine);
    for (auto [width, height] : {std::pair{0, 0}, {0, 40}, {40, 0}, {-3, 1}})
    {
        int32_t canvas = mesa.engine->registry->CreateRenderTarget(width, height, 1.0f);
        const Sprite& target = *mesa.engine->registry->GetSprite(canvas);
        // Zero and negative sizes are both raised to 1, each side by itself: (0, 40) becomes 1 x
        // 40 and (-3, 1) becomes 1 x 1.
        EXPECT_EQ(target.width, float(std::max(width, 1)));
        EXPECT_EQ(target.height, float(std::max(height, 1)));
        // The quad is 8 x 8, so it reaches past each of these canvases on at least one side, which
        // must not throw either.
        EXPECT_NO_THROW({
            CanvasDrawing drawing(*mesa.engine, canvas);
            mesa.engine->GetBatcher().AddQuad({0, 0, 8, 8}, {0, 0, 1, 1}, {1, 1, 1, 1});
        });
        // Comes after the last use of target, which refers to the sprite being freed.
        mesa.engine->registry->Free(canvas);
    }
}

// Runs the table above with t0 to t3 in slots 0 to 3. The textures are uniform, so this checks the
// arithmetic of a shading but hardly where it samples; the pattern test further down covers that.
TEST_F(GlPixelTest, EveryShadingDrawsItsColoursIntoACanvas)
{
    int32_t canvas = mesa.engine->registry->CreateRenderTarget(8, 8, 1.0f);
    const Sprite& target = *mesa.engine->registry->GetSprite(canvas);
    SpriteBatcher& batcher = mesa.engine->GetBatcher();
    SceneDrawing frame(*mesa.engine);
    for (const ShadingCase& entry : ShadingCases)
    {
        {
            CanvasDrawing drawing(*mesa.engine, canvas);
            batcher.SetVertexShading(entry.vertex);
            batcher.SetPixelShading(entry.pixel);
            batcher.SetBlendMode(BlendMode::None);
            batcher.SetTextures({textures[0], textures[1], textures[2], textures[3]});
            batcher.parameterA = entry.a;
            batcher.parameterB = entry.b;
            batcher.parameterC = entry.c;
            batcher.AddQuad({0, 0, 8, 8}, {0, 0, 1, 1}, entry.k);
        }
        // Shadings and parameters are set on the engine's batcher and not on the canvas drawing,
        // so they are put back by hand once that drawing has ended.
        batcher.SetVertexShading(VertexShading::Plain);
        batcher.SetPixelShading(PixelShading::Plain);
        batcher.parameterA = batcher.parameterB = batcher.parameterC = 0;
        std::vector<uint8_t> pixels = TestSupport::ReadPixels(target.frameBuffer, 8, 8);
        const uint8_t* pixel = &pixels[(3 * 8 + 4) * 4];
        const int Got[] = {pixel[0], pixel[1], pixel[2], pixel[3]};
        const int Expected[] = {entry.expected.r, entry.expected.g, entry.expected.b, entry.expected.a};
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(Got[channel], Expected[channel], 3) << entry.label << " channel " << channel << ": " << Got[0]
                                                            << " " << Got[1] << " " << Got[2] << " " << Got[3];
    }
}
// 8 x 8 texels, each a colour of its own, drawn without filtering and repeated: a shading that samples at
// the wrong place reads another texel.
constexpr int32_t PatternSide = 8;

// The colour of texel (x, y), as fractions of 255 that fall on whole bytes. The largest value is 7
// * 32 + 7 * 4 = 252, so nothing overflows a byte. Texel (3, 5) is (116, 172, 0). A step along x
// changes red by 32 and a step along y changes it by 4, both more than the tolerance of 2 in the
// comparison.
std::array<double, 4> PatternTexel(int32_t x, int32_t y)
{
    // The remainder of a negative number is negative in C++, hence the added side: -1 gives (-1 +
    // 8) % 8 = 7, the last texel, as a repeating texture reads it.
    x = (x % PatternSide + PatternSide) % PatternSide;
    y = (y % PatternSide + PatternSide) % PatternSide;
    return {(x * 32 + y * 4) / 255.0, (y * 32 + x * 4) / 255.0, (x + y) % PatternSide * 32 / 255.0, 1.0};
}

using Texel = std::array<double, 4>;

// The pattern as a sampler without filtering reads it; it notes a read within a 128th of a texel of a texel's
// edge, where the driver's rounding may pick the neighbour.
struct PatternSampler
{
    Texel operator()(double u, double v)
    {
        for (double coordinate : {u * PatternSide, v * PatternSide})
            if (std::abs(coordinate - std::round(coordinate)) < 1.0 / 128)
                nearAnEdge = true;
        return PatternTexel(int32_t(std::floor(u * PatternSide)), int32_t(std::floor(v * PatternSide)));
    }

    // Once set it stays set, so one sampler gathers the verdict on all the reads behind a single
    // canvas pixel and can't be reused for the next.
    bool nearAnEdge = false;
};

// Builds the texture from PatternTexel, the same function the CPU formulas read, so both sides
// share one definition of the pattern. The default sampler settings have to match PatternSampler:
// no filtering, and repetition outside 0 to 1.
ptr<Texture> MakePatternTexture(Device& device)
{
    RawTextureData data(
        nullptr, PixelFormat(PixelFormat::Pixel::RGBA, PixelFormat::Format::Unorm, PixelFormat::Size::Bits32, false),
        PatternSide, PatternSide, 0, 1, 0);
    auto* bytes = static_cast<uint8_t*>(const_cast<void*>(data.GetPixels()->GetData()));
    // The bytes have to be in place before the texture is created from data. Rows are packed, 8 *
    // 4 = 32 bytes each. Rounding matters because a value divided by 255 and multiplied again may
    // land just under its whole number, which a plain cast would cut to the one below.
    for (int32_t y = 0; y < PatternSide; ++y)
        for (int32_t x = 0; x < PatternSide; ++x)
            for (int32_t channel = 0; channel < 4; ++channel)
                bytes[(y * PatternSide + x) * 4 + channel] = uint8_t(std::lround(PatternTexel(x, y)[channel] * 255));
    return device.CreateStaticTexture(data, SamplerSettings());
}

// The parameter uniforms' values the engine starts with: specular exponent and strength, ambient, diffuse,
// highlight and its blue weight.
constexpr double Params[6] = {5.0, 1.5, 0.15, 0.55, 0.3, 0.9};
// The flat normal and the grey of textures t2 and t3.
constexpr double FlatNormal = 128 / 255.0;
constexpr double Grey = 64 / 255.0;

double Dot(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// One row of the pattern test. The formulas are plain function pointers and can't capture the row,
// so they repeat its parameters as constants: whoever changes a, b, c or k in a row must change
// the numbers inside its lambda too.
struct SamplingCase
{
    const char* label;
    VertexShading vertex;
    PixelShading pixel;
    float a, b, c;
    Colour k;
    // The shading's formula on the CPU at texture coordinates (u, v), with the pattern in slots 0 and 1, t2 in
    // slot 2 and t3 in slot 3.
    Texel (*expected)(PatternSampler& pattern, double u, double v);
};

const SamplingCase SamplingCases[] = {
    {"blur",
     VertexShading::Plain,
     PixelShading::Blur,
     1.0f / PatternSide,
     0,
     0,
     {1, 1, 1, 1},
     [](PatternSampler& pattern, double u, double v)
     {
         Texel sum{};
         // The same step as the row's parameter a. It is one whole texel, so the shifted reads
         // keep their distance from the texel edges.
         const double d = 1.0 / PatternSide;
         for (int32_t channel = 0; channel < 4; ++channel)
         {
             // The centre weighs 6 and the five pairs along the diagonal 5, 4, 3, 2 and 1 per
             // read: 6 + 2 * 15 = 36, the divisor below. A uniform texture therefore keeps its
             // colour.
             sum[channel] = pattern(u, v)[channel] * 6;
             for (int32_t k = 1; k <= 5; ++k)
                 sum[channel] +=
                     (6 - k) * (pattern(u - k * d, v - k * d)[channel] + pattern(u + k * d, v + k * d)[channel]);
             sum[channel] /= 36;
         }
         return sum;
     }},
    {"transition",
     VertexShading::Plain,
     PixelShading::Transition,
     0.1f,
     0.25f,
     0,
     {1, 1, 1, 1},
     [](PatternSampler& pattern, double u, double v)
     {
         // 0.1 * 0.25 * 5 = 0.125, exactly one texel of the eight: red comes from the texel to the
         // right while green and blue stay in place.
         const double shift = 0.1 * 0.25 * 5;
         // With b = 0.25 the picture dims to 0.95. In the single-pixel table b is 1, which gives
         // 0.8 and turns 204 into 163.
         const double dark = 1 - 0.2 * 0.25;
         Texel c = pattern(u, v);
         return Texel{pattern(u + shift, v)[0] * dark, c[1] * dark, c[2] * dark, 1.0};
     }},
    // Centred on the top left corner, so the scaled reads move up to a texel, with strength 0.125 in K.
    {"radial blur",
     VertexShading::Plain,
     PixelShading::RadialBlur,
     0,
     0,
     0,
     {0, 0, 0.125f, 1},
     [](PatternSampler& pattern, double u, double v)
     {
         const double Scales[] = {1.0, 1.02, 1.04, 1.06, 1.08};
         Texel sum{};
         for (int32_t channel = 0; channel < 3; ++channel)
         {
             sum[channel] = pattern(u, v)[channel] * 6;
             // These weights add up to 2 * (6 + 5 + 4 + 3 + 2) = 40, and with the 6 above to 46,
             // over a divisor of 36. The blur therefore brightens by 46 / 36: in the single-pixel
             // table 102 becomes 130 and 204 is cut off at 255.
             for (int32_t i = 0; i < 5; ++i)
                 sum[channel] += (6 - i) * 2 * pattern(u * Scales[i], v * Scales[i])[channel];
             sum[channel] /= 36;
         }
         // Alpha grows with the squared distance from the centre, here the corner (0, 0), times 4
         // and the strength. In the single-pixel table the distance is 0.0625 each way and the
         // strength 1, so 0.0078 * 4 * 255 gives 8.
         sum[3] = (u * u + v * v) * 4 * 0.125;
         return sum;
     }},
    // Offsets K.xy = (0.1, -0.05), phase K.z = 0.3, C = 0.2, not turned.
    {"lens",
     VertexShading::Lens,
     PixelShading::Lens,
     0,
     0,
     0.2f,
     {0.1f, -0.05f, 0.3f, 1},
     [](PatternSampler& pattern, double u, double v)
     {
         const double phase = 0.3, c = 0.2;
         const double turned = 2.356;
         // The light's direction, about (0.5, -0.5, 0.71) once normalised.
         std::array<double, 3> l = {-std::cos(turned), -std::sin(turned), 1.0};
         const double length = std::sqrt(Dot(l, l));
         for (double& component : l)
             component /= length;
         const double qx = u - 0.5, qy = v - 0.5;
         // 0.5 in the middle of the quad, 0 on the circle that touches its sides and negative in
         // the corners, where the offsets K.xy therefore push the other way.
         const double kk = 0.5 - std::sqrt(qx * qx + qy * qy);
         const double wx = std::sin(u * 27 + 0.1 + phase) * 0.03, wy = std::sin(v * 17 + phase) * 0.03;
         const double su = u + 0.1 * kk + wx * 0.15, sv = v - 0.05 * kk + wy * 0.15;
         // A byte of 128 is slightly over the middle, so x and y come out as 0.004 and not 0. That
         // small tilt goes into the reads and the lighting below.
         const std::array<double, 3> normal = {FlatNormal * 2 - 1, FlatNormal * 2 - 1, 1.0};
         const double px = qx + normal[0] * 0.05 + wx, py = qy + normal[1] * 0.05 + wy;
         const Texel behind = pattern(px + 0.5, py + 0.5);
         const Texel colour = pattern(su, sv);
         const std::array<double, 3> tinted = {colour[0] + c * 0.5, colour[1], colour[2]};
         const double diffuse = Params[2] + Dot(normal, l) * Params[3];
         const double twice = Dot(l, normal) * 2;
         // The light mirrored about the normal; the specular term takes how far the mirrored
         // direction points along negative z.
         const std::array<double, 3> reflected = {l[0] - normal[0] * twice, l[1] - normal[1] * twice,
                                                  l[2] - normal[2] * twice};
         const double specular = Grey * std::pow(std::max(0.0, -reflected[2]), Params[0]) * Params[1];
         const double highlight = std::pow(std::max(0.0, Dot(normal, {-l[0], -l[1], l[2]})), Params[0]) * Params[4] * 3;
         const double weights[3] = {0.15, 0.15, Params[5]};
         Texel result{};
         // Half of the lit lens colour is added to the screen behind it, so a channel can pass 1;
         // the comparison clamps it as the canvas does.
         for (int32_t channel = 0; channel < 3; ++channel)
             result[channel] =
                 behind[channel] +
                 (tinted[channel] * diffuse + specular + tinted[channel] * weights[channel] * highlight) * 0.5;
         result[3] = 1.0;
         return result;
     }},
    // The screen behind read at ((u + 0.125) / 2, (1 - v + 0.25) / 2): OpenGL's screen to texture flips v.
    {"puddle",
     VertexShading::Plain,
     PixelShading::Puddle,
     0,
     0,
     0,
     {0.5f, 0.125f, 0.25f, 1},
     [](PatternSampler& pattern, double u, double v)
     {
         const Texel c = pattern(u, v);
         const Texel behind = pattern((u + 0.125) * 0.5, (1 - v + 0.25) * 0.5);
         // The pattern is opaque, so alpha * 1.5 is capped at 1 and the result is 0.85, the 217 of
         // the single-pixel table.
         return Texel{behind[0] * c[0], behind[1] * c[1], behind[2] * c[2], std::min(c[3] * 1.5, 1.0) * 0.85};
     }},
};

// Draws the pattern with each sampling row and compares the canvas, pixel by pixel, with the row's
// formula on the CPU.
TEST_F(GlPixelTest, ShadingsOverAPatternSampleWhereTheirFormulasSay)
{
    // Four canvas pixels a texel each way: reads that move by a fraction of a texel reach the next one.
    constexpr int32_t Side = PatternSide * 4;
    ptr<Texture> pattern = MakePatternTexture(*mesa.device);
    int32_t canvas = mesa.engine->registry->CreateRenderTarget(Side, Side, 1.0f);
    const Sprite& target = *mesa.engine->registry->GetSprite(canvas);
    SpriteBatcher& batcher = mesa.engine->GetBatcher();
    SceneDrawing frame(*mesa.engine);
    for (const SamplingCase& entry : SamplingCases)
    {
        {
            CanvasDrawing drawing(*mesa.engine, canvas);
            batcher.SetVertexShading(entry.vertex);
            batcher.SetPixelShading(entry.pixel);
            batcher.SetBlendMode(BlendMode::None);
            // The pattern fills slots 0 and 1, so a formula reads both the shading's own picture
            // and the screen behind it from one sampler.
            batcher.SetTextures({pattern, pattern, textures[2], textures[3]});
            batcher.parameterA = entry.a;
            batcher.parameterB = entry.b;
            batcher.parameterC = entry.c;
            batcher.AddQuad({0, 0, float(Side), float(Side)}, {0, 0, 1, 1}, entry.k);
        }
        batcher.SetVertexShading(VertexShading::Plain);
        batcher.SetPixelShading(PixelShading::Plain);
        batcher.parameterA = batcher.parameterB = batcher.parameterC = 0;
        std::vector<uint8_t> pixels = TestSupport::ReadPixels(target.frameBuffer, Side, Side);
        // Every canvas pixel (x, y) shows the texture at ((x + 0.5) / 32, (y + 0.5) / 32).
        int32_t compared = 0;
        for (int32_t y = 0; y < Side; ++y)
            for (int32_t x = 0; x < Side; ++x)
            {
                // A fresh sampler for each pixel, as its edge mark is never cleared.
                PatternSampler sampler;
                // Pixel centres lie at least an eighth of a texel from an edge: x = 0 gives 0.5 /
                // 32 * 8 = 0.125. Unshifted reads are therefore never skipped, only those a
                // formula scales or bends close to an edge.
                Texel expected = entry.expected(sampler, (x + 0.5) / Side, (y + 0.5) / Side);
                if (sampler.nearAnEdge)
                    continue;
                ++compared;
                for (int32_t channel = 0; channel < 4; ++channel)
                    EXPECT_NEAR(pixels[size_t((y * Side + x) * 4 + channel)],
                                std::clamp(expected[channel], 0.0, 1.0) * 255, 2)
                        << entry.label << " at " << x << ", " << y << " channel " << channel;
            }
        // Guards against a formula that passes because nearly everything was skipped: at least 682
        // of the 1024 pixels must have been compared.
        EXPECT_GE(compared, Side * Side * 2 / 3) << entry.label << ": too few pixels away from edges";
    }
}

} // namespace
} // namespace Vermora::Graphics

namespace Vermora::Graphics
{
namespace
{
// Reads a PNG as packed RGBA bytes. On failure it returns an empty vector and leaves width and
// height untouched, so the caller has to start them at a value it can recognise.
std::vector<uint8_t> ReadPng(const std::string& path, int32_t& width, int32_t& height)
{
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // Set between the two reading calls: libpng converts to this format, and PNG_IMAGE_SIZE below
    // depends on it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    width = int32_t(image.width);
    height = int32_t(image.height);
    return pixels;
}

// Draws sprites, rotated and blended ones, text, lines and a frame in one scene and compares the
// window with the stored picture.
TEST_F(GlPixelTest, AFrameOfSpritesTextAndLinesMatchesItsPicture)
{
    folder.Write("font.fnt", Testing::TestFontDescriptor());
    folder.Write("font.png", Testing::TextureFile(64, 32));
    folder.Write("sprites.png", Testing::TextureFile(16, 16, 0x3366CCFF));
    int32_t font = mesa.engine->registry->LoadFont(nullptr, "font.fnt", "font.png");
    int32_t sprites = mesa.engine->registry->AddTexture("sprites.png");
    int32_t block = mesa.engine->registry->CreateSprite(sprites, {"block", 0, 0, 16, 16, 8, 8, 0, {}});
    {
        SceneDrawing frame(*mesa.engine);
        SpriteDrawer& drawer = *mesa.engine->drawer;
        // Drawn first, as the blended sprites after it mix with this strip; changing the order of
        // the calls changes the picture.
        drawer.DrawSpriteInRect(mesa.engine->registry->AddTexture("t0.png"), {0, 0, 160, 40}, {1, 1, 1, 1},
                                BlendMode::None);
        drawer.DrawSprite(20, 20, block, {1, 1, 1, 1}, BlendMode::Alpha);
        drawer.DrawSpriteRotated(60, 20, block, 1.5f, 0.5f, {1, 1, 1, 0.8f}, BlendMode::Alpha);
        drawer.DrawSpriteRotated(100, 20, block, 1.0f, 0.25f, {1, 1, 1, 1}, BlendMode::Additive);
        drawer.DrawText(10, 50, font, "abc def", {1, 1, 0, 1});
        drawer.DrawTextInBox(font, 10, 70, 60, 40, "{wide} text in a box", {1, 1, 1, 1}, {1, 0, 0, 1});
        drawer.DrawLine(90, 60, 150, 110, {0, 1, 1, 1});
        drawer.DrawLine(90, 110, 150, 60, {1, 0, 1, 1});
        drawer.DrawFrame(85, 55, 70, 60);
    }
    // The window shows the colours only.
    std::vector<uint8_t> shot = mesa.ReadScene();
    TestSupport::MakeOpaque(shot);
    std::string written = VERMORA_BINARY_DIR "/DrawEngineFrame.png";
    // Written before any check, so the frame is on disk when the comparison fails or there is no
    // picture to compare with.
    TestSupport::WritePng(written, shot, Width, Height);

    int32_t width = 0, height = 0;
    std::vector<uint8_t> expected = ReadPng(VERMORA_SOURCE_DIR "/tests/DrawEngine/expected/frame.png", width, height);
    // A picture that can't be read leaves the width at 0 and the test stops here, before the loop
    // below would index an empty vector.
    ASSERT_EQ(width, Width) << "no expected picture; this frame is in " << written;
    ASSERT_EQ(height, Height);
    size_t differing = 0;
    for (size_t i = 0; i < shot.size(); ++i)
        if (std::abs(int(shot[i]) - int(expected[i])) > 8)
            ++differing;
    // Counts channel values, not pixels: of 160 * 120 * 4 = 76800 at most 384 may be off by more
    // than 8.
    EXPECT_LE(differing, shot.size() / 200) << "the frame is in " << written;
}
} // namespace
} // namespace Vermora::Graphics
