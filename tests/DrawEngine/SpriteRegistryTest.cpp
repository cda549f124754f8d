/*
 * Checks how the sprite registry turns texture and sprite set files into entries for drawing, and
 * how it reports input it cannot use. Each test writes its files into the fixture's data folder
 * and then goes through Registry(), which makes the registry on first use from the fixture's
 * device and files, without a draw engine. Calls that add something return an id, and Entry()
 * looks up the sprite behind it. SpriteXml() and MeshXml() build the XML text, and ErrorOf()
 * catches the expected messages.
 */
#include "common/Exception.h"
#include "tests/DrawEngine/support/EngineFixture.h"
#include "tests/support/graphics/RecordingResources.h"

#include <cmath>
#include <stdexcept>

namespace Vermora::Graphics
{
namespace
{
using namespace Corvane::Graphics;
using Corvane::ptr;
using Testing::ErrorOf;

class SpriteRegistryTest : public Testing::EngineFixture
{
protected:
    SpriteRegistry& Registry()
    {
        if (!registry)
            registry = std::make_unique<SpriteRegistry>(device, system->CreateContext(device), files, outputWidth,
                                                        outputHeight);
        return *registry;
    }

    const Sprite& Entry(int32_t id) { return *Registry().GetSprite(id); }

    // The canvas scale test changes these after the registry is made and expects the new size to
    // count, so the registry has to refer to them and not to copies. They are declared before the
    // registry so that they outlive it.
    int32_t outputWidth = 1920;
    int32_t outputHeight = 1080;
    std::unique_ptr<SpriteRegistry> registry;
};

std::string SpriteXml(const std::string& sprites)
{
    return "<sprites>" + sprites + "</sprites>";
}

TEST_F(SpriteRegistryTest, SpriteSetFilesAreReadAsTheGameWritesThem)
{
    folder.Write("Sprites/set.xml",
                 SpriteXml("<sprite name='a' x=' +12px' y='-3' width='30' height='40' center-offset-x='1.5' "
                           "center-offset-y='2'/>"
                           "<other name='b' x='1' y='2' width='3' height='4' center-offset-x='0' center-offset-y='0' "
                           "direction='0.5'/>"));
    // A set is asked for by the name of its texture; the registry reads the .xml file of the same
    // path.
    SpriteSet set = Registry().ReadSpriteSet("Sprites/set.png");
    ASSERT_EQ(set.GetDefs().size(), 2u) << "every element after the first sprite is a sprite";
    const SpriteDef& a = set.Get("a");
    // ' +12px' reads as 12: the leading space, the plus sign and the trailing letters are passed
    // over.
    EXPECT_EQ(a.x, 12);
    EXPECT_EQ(a.y, -3);
    EXPECT_EQ(a.centreOffsetX, 1.5f);
    // The direction may be left out and is then 0, unlike the height, whose absence is an error
    // below.
    EXPECT_EQ(a.direction, 0.0f);
    EXPECT_EQ(set.Get("b").direction, 0.5f);
    EXPECT_TRUE(set.Contains("b"));
    EXPECT_FALSE(set.Contains("c"));
    EXPECT_EQ(ErrorOf([&] { set.Get("c"); }), "Sprite 'c' is not found in the sprite set.");

    // Each text fails at a different point: no height, a root other than sprites, an unclosed tag,
    // and a third corner without y3. The message is the same for all of them and names the .xml
    // file, not the texture asked for.
    const std::pair<const char*, std::string> Broken[] = {
        {"missing attribute", SpriteXml("<sprite name='a' x='1' y='2' width='3' center-offset-x='0' "
                                        "center-offset-y='0'/>")},
        {"missing root", "<sprite name='a'/>"},
        {"not XML", "<sprites"},
        {"polygon without a corner", SpriteXml("<sprite name='a' x='1' y='2' width='3' height='4' "
                                               "center-offset-x='0' center-offset-y='0'><mesh><polygon x1='0' "
                                               "y1='0' x2='1' y2='1' x3='2'/></mesh></sprite>")},
    };
    for (const auto& [label, text] : Broken)
    {
        folder.Write("Sprites/broken.xml", text);
        EXPECT_EQ(ErrorOf([&] { Registry().ReadSpriteSet("Sprites/broken.png"); }),
                  "Can't read sprite set file 'Sprites/broken.xml'.")
            << label;
    }
    EXPECT_EQ(ErrorOf([&] { Registry().ReadSpriteSet("Sprites/absent.png"); }),
              "Can't read sprite set file 'Sprites/absent.xml'.");
}

// Polygons over a grid of distinct corners: vertex and index counts as the caller asks.
std::string MeshXml(int32_t vertices, int32_t polygons)
{
    std::string mesh;
    for (int32_t p = 0; p < polygons; ++p)
    {
        auto corner = [&](int32_t k)
        {
            // Corners count up through the vertices and wrap round, and v splits into x = v %
            // 1000, y = v / 1000, so each v has its own position: 4096 becomes (96, 4). For all
            // vertices to occur, polygons x 3 must be at least the vertex count, which must not be
            // 0. With 4097 vertices and 1366 polygons the last of the 4098 corners is vertex 0
            // again.
            int32_t v = (p * 3 + k) % vertices;
            return "x" + std::to_string(k + 1) + "='" + std::to_string(v % 1000) + "' y" + std::to_string(k + 1) +
                   "='" + std::to_string(v / 1000) + "' ";
        };
        mesh += "<polygon " + corner(0) + corner(1) + corner(2) + "/>";
    }
    return "<mesh>" + mesh + "</mesh>";
}

TEST_F(SpriteRegistryTest, SpritesTheDrawingCodeCannotDrawAreRefusedWhenTheSetIsRead)
{
    // The tag is left open so that a mesh can follow. The name hides the Sprite type for the rest
    // of this test, which is why the type is written Graphics::Sprite further down.
    const std::string Sprite = "<sprite name='fish' x='0' y='0' width='4' height='4' center-offset-x='0' "
                               "center-offset-y='0'>";
    const std::string Prefix = "Can't read sprite set file 'Sprites/bad.xml'. Sprite 'fish' ";
    // The first y does not fit 32 bits; in the second case x fits, but x + width = 2147483648 does
    // not. The mesh cases pass the vertex limit by one, then pass what 16-bit indices can address,
    // then pass only the index limit with 2049 x 3 = 6147.
    const std::pair<std::string, std::string> Cases[] = {
        {"<sprite name='fish' x='0' y='99999999999' width='4' height='4' center-offset-x='0' center-offset-y='0'/>",
         "reaches past the largest texture position."},
        {"<sprite name='fish' x='2147483647' y='0' width='1' height='4' center-offset-x='0' center-offset-y='0'/>",
         "reaches past the largest texture position."},
        {"<sprite name='fish' x='0' y='0' width='0' height='4' center-offset-x='0' center-offset-y='0'/>",
         "has a width or height below 1."},
        {"<sprite name='fish' x='0' y='0' width='4' height='-2' center-offset-x='0' center-offset-y='0'/>",
         "has a width or height below 1."},
        {Sprite + MeshXml(4097, 1366) + "</sprite>",
         "has a mesh of 4097 vertices and 4098 indices; a mesh holds at most 4096 vertices and 6144 indices."},
        {Sprite + MeshXml(70000, 23334) + "</sprite>",
         "has a mesh of 70000 vertices and 70002 indices; a mesh holds at most 4096 vertices and 6144 indices."},
        {Sprite + MeshXml(3, 2049) + "</sprite>",
         "has a mesh of 3 vertices and 6147 indices; a mesh holds at most 4096 vertices and 6144 indices."},
    };
    for (const auto& [sprite, error] : Cases)
    {
        // The same file name holds new text in each round and must give that round's message, so
        // the result of an earlier read cannot stand in for this one.
        folder.Write("Sprites/bad.xml", SpriteXml(sprite));
        EXPECT_EQ(ErrorOf([&] { Registry().ReadSpriteSet("Sprites/bad.png"); }), Prefix + error);
        // A set that is refused raises its error here too; LoadSprite does not fall back to the
        // whole texture as it does for an unknown name. No bad.png exists, so the set's error must
        // also win over the missing texture.
        EXPECT_EQ(ErrorOf([&] { Registry().LoadSprite("Sprites/bad.png", "fish"); }), Prefix + error);
    }

    // 2048 x 3 = 6144 corners over 4096 vertices meet both limits exactly, the same size as a
    // batch of 1024 quads.
    folder.Write("Sprites/full.xml", SpriteXml(Sprite + MeshXml(4096, 2048) + "</sprite>"));
    folder.Write("Sprites/full.png", Testing::TextureFile(8, 8));
    const Graphics::Sprite& full = Entry(Registry().LoadSprite("Sprites/full.png", "fish"));
    EXPECT_EQ(full.meshVertices.size(), 4096u) << "a mesh that fills one batch is kept";
    EXPECT_EQ(full.meshIndices.size(), 6144u);
}

TEST_F(SpriteRegistryTest, SpritesTakeTextureUnitsAndPivotRelativeMeshes)
{
    folder.Write("atlas.png", Testing::TextureFile(256, 128));
    int32_t texture = Registry().AddTexture("atlas.png");
    SpriteDef def{"s", 10, 20, 30, 40, 15, 20, 0.25f, {}};
    // Two triangles sharing an edge; the shared corners keep their first u, v.
    def.mesh = {{10, 20, 10, 20}, {40, 20, 40, 20}, {40, 60, 40, 60},
                {10, 20, 99, 99}, {40, 60, 99, 99}, {10, 60, 10, 60}};
    const Sprite& sprite = Entry(Registry().CreateSprite(texture, def));
    // Texture positions become fractions of the 256 x 128 atlas, so the right edge is (10 + 30) /
    // 256 and the bottom edge (20 + 40) / 128.
    EXPECT_FLOAT_EQ(sprite.u0, 10.0f / 256);
    EXPECT_FLOAT_EQ(sprite.v0, 20.0f / 128);
    EXPECT_FLOAT_EQ(sprite.u1, 40.0f / 256);
    EXPECT_FLOAT_EQ(sprite.v1, 60.0f / 128);
    EXPECT_EQ(sprite.x, -15);
    EXPECT_EQ(sprite.y, -20);
    EXPECT_EQ(sprite.direction, 0.25f);
    EXPECT_FALSE(sprite.wholeTexture);
    ASSERT_EQ(sprite.meshVertices.size(), 4u);
    // Corners are merged by position alone: (10, 20) and (40, 60) come back with 99, 99 as u, v
    // and still map to vertices 0 and 2.
    EXPECT_EQ(sprite.meshIndices, (std::vector<uint16_t>{0, 1, 2, 0, 2, 3}));
    // Mesh positions are taken from the atlas to the pivot: 10 - 10 - 15 = -15 on the left and 40
    // - 10 - 15 = 15 on the right. Their u, v stay relative to the atlas.
    EXPECT_EQ(sprite.meshVertices[0].x, -15);
    EXPECT_EQ(sprite.meshVertices[0].y, -20);
    EXPECT_FLOAT_EQ(sprite.meshVertices[0].u, 10.0f / 256);
    EXPECT_EQ(sprite.meshVertices[2].x, 15);
    EXPECT_EQ(sprite.textures[0], Entry(texture).textures[0]);
}

TEST_F(SpriteRegistryTest, TexturesLoadOncePerNameUntilFreed)
{
    folder.Write("t.png", Testing::TextureFile(8, 4));
    int32_t first = Registry().AddTexture("t.png");
    int32_t second = Registry().AddTexture("t.png");
    // Both entries share one texture. The log's count only grows, so the 2 expected further down
    // means a single new load after the frees.
    EXPECT_EQ(system->GetLog()->Made("Texture"), 1);
    EXPECT_EQ(Entry(first).textures[0], Entry(second).textures[0]);
    EXPECT_EQ(Entry(first).width, 8);
    EXPECT_EQ(Entry(first).v1, 1);
    Registry().Free(first);
    Registry().Free(second);
    // A freed id can still be looked up, but its entry no longer holds the texture.
    EXPECT_EQ(Entry(first).textures[0], nullptr);
    int32_t third = Registry().AddTexture("t.png");
    EXPECT_EQ(third, second + 1) << "ids are never reused";
    EXPECT_EQ(system->GetLog()->Made("Texture"), 2) << "a freed name is read again";
    EXPECT_EQ(ErrorOf([&] { Registry().AddTexture("missing.png"); }), "Failed to load file missing.png");
}

TEST_F(SpriteRegistryTest, MultiMapTexturesFillTheSlotsTheirFilesExistFor)
{
    folder.Write("Sprites/creatures.png", Testing::TextureFile(4, 4));
    folder.Write("Sprites/creatures_3.png", Testing::TextureFile(4, 4));
    // The '*' stands for a family of files: the plain name fills slot 0 and the suffix _3 fills
    // slot 2. The missing second file leaves slot 1 null and does not end the search.
    const Sprite& sprite = Entry(Registry().AddTexture("Sprites/creatures*"));
    EXPECT_NE(sprite.textures[0], nullptr);
    EXPECT_EQ(sprite.textures[1], nullptr);
    EXPECT_NE(sprite.textures[2], nullptr);
    EXPECT_EQ(sprite.textures[3], nullptr);
}

TEST_F(SpriteRegistryTest, LoadSpriteFallsBackToTheWholeTexture)
{
    folder.Write("Sprites/light.png", Testing::TextureFile(16, 8));
    folder.Write("Sprites/light.xml", SpriteXml("<sprite name='light' x='2' y='2' width='4' height='4' "
                                                "center-offset-x='2' center-offset-y='2'/>"));
    const Sprite& named = Entry(Registry().LoadSprite("Sprites/light.png", "light"));
    EXPECT_EQ(named.width, 4);
    EXPECT_FALSE(named.wholeTexture);
    // The set has no 'glow', so the entry covers the full 16 x 8 texture and is marked as whole,
    // where 'light' keeps its own 4 x 4 part.
    const Sprite& whole = Entry(Registry().LoadSprite("Sprites/light.png", "glow"));
    EXPECT_TRUE(whole.wholeTexture);
    EXPECT_EQ(whole.width, 16);
    EXPECT_EQ(whole.height, 8);
    EXPECT_EQ(whole.u1, 1);
    EXPECT_EQ(ErrorOf([&] { Registry().AddTexture(""); }), "invalid string position");
}

TEST_F(SpriteRegistryTest, CanvasScaleFollowsTheOutputsLongerSide)
{
    // A scale of -1 asks for one worked out from the output: canvas width over output width while
    // the output is wider than high. Any scale given, such as 0.3, is kept.
    EXPECT_FLOAT_EQ(Entry(Registry().CreateRenderTarget(512, 256, -1)).scale, 512.0f / 1920);
    EXPECT_FLOAT_EQ(Entry(Registry().CreateRenderTarget(512, 256, 0.3f)).scale, 0.3f);
    outputWidth = 1080;
    outputHeight = 1920;
    const Sprite& canvas = Entry(Registry().CreateRenderTarget(512, 256, -1));
    // The output is now higher than wide, so the heights are compared: 256 / 1920 in place of 512
    // / 1920.
    EXPECT_FLOAT_EQ(canvas.scale, 256.0f / 1920);
    EXPECT_NE(canvas.frameBuffer, nullptr);
    // The canvas entry samples the very texture its frame buffer draws into, and v runs from 0 to
    // 1 without a flip.
    EXPECT_EQ(canvas.frameBuffer->GetColorBuffer(0)->GetTexture(), canvas.textures[0]);
    EXPECT_EQ(canvas.v0, 0.0f);
    EXPECT_EQ(canvas.v1, 1.0f);
}

TEST_F(SpriteRegistryTest, SoftTextureHasSoftRows)
{
    const Sprite& soft = Entry(Registry().CreateSoftTexture());
    EXPECT_EQ(soft.width, 8);
    EXPECT_EQ(soft.centreOffsetY, 2);
    ptr<RecordingTexture> texture = soft.textures[0].DynamicCast<RecordingTexture>();
    const uint8_t* pixels = static_cast<const uint8_t*>(texture->GetPixels()->GetData());
    const uint8_t Alpha[] = {50, 100, 200, 255, 255, 200, 100, 50};
    for (int row = 0; row < 8; ++row)
    {
        // A row is 8 pixels x 4 bytes = 32 bytes. Offset 3 is the alpha of its first pixel, and
        // offset 28 the first colour byte of its last pixel, so the alpha fades by row while that
        // colour stays full.
        EXPECT_EQ(pixels[row * 32 + 3], Alpha[row]) << row;
        EXPECT_EQ(pixels[row * 32 + 28], 255) << row;
    }
}
} // namespace
} // namespace Vermora::Graphics
