#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/ConstantsAccessor.h"
#include "render/DottedCircle.h"
#include "render/PreloadedSprites.h"
#include "render/WorldFloat.h"
#include "render/editor/EditorView.h"
#include "tests/game/support/LevelPlayer.h"
#include "tests/render/support/ShippedArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace Vermora::Render::Testing
{
namespace
{
std::string Named(const MeasuredText& text)
{
    return "'" + text.text + "' " + Describe(text.box);
}

// The editor over the demo level with a small worm placed in the middle of the screen and selected, drawn with
// the shipped sprites and fonts at the two sizes in both languages: its buttons, ring and labels stay on the
// screen and apart.
class ShippedEditorTest : public ::testing::TestWithParam<ShippedShotSize>
{
protected:
    ShippedArt art{std::get<0>(GetParam()), std::get<1>(GetParam()), std::get<2>(GetParam())};
    Game::Testing::LevelPlayer player{"Levels/demo"};
};

TEST_P(ShippedEditorTest, ASelectedSmallWormsRingButtonsAndLabelsStayApartOnTheScreen)
{
    Game::Viewport& camera = player.Engine().GetViewport();
    Game::BoxEditor& editor = player.Engine().GetBoxEditor();
    const float width = float(art.width), height = float(art.height);
    camera.Resize(width, height);
    camera.PlaceAt(0, 0, 480.0f / height);
    // Placing the camera leaves the visible rectangle to the next resize.
    camera.Resize(width, height);
    const float zoom = camera.GetZoom();
    const float x = width / 2 / zoom, y = height / 2 / zoom;
    // Brush 15 of the creatures is the small worm; the pick tool selects it, and it becomes player 1's.
    editor.SetTool(Game::ToolCreatures);
    editor.SetBrush(15);
    editor.MouseDown(ToWorld(x), ToWorld(y));
    editor.MouseUp();
    editor.SetTool(Game::ToolObjects);
    editor.MouseDown(ToWorld(x), ToWorld(y));
    editor.MouseUp();
    ASSERT_NE(editor.GetSelected(), nullptr);
    editor.AssignSelectedToPlayer(1);

    const ShippedShot shot = art.Shoot("Editor", [&](ViewContext& context) {
        EditorView view{editor, camera, context, ConstantsAccessor(*art.constants),
                        [&context](const Graphics::Colour& colour, float cx, float cy, float r) {
                            DrawDottedCircle(context.drawer, Preloaded.dash, colour, cx, cy, r);
                        }};
        view.Layout();
        view.Update(0);
        view.Draw();
    });
    const Measures& m = shot.measures;
    // The player's worm is labelled.
    EXPECT_TRUE(m.HasText(art.constants->Get("Editor player 1")));
    const Graphics::Rect screen{0, 0, width, height};
    // The labels of objects beyond the view fall wholly outside it; none may be cut by the edge.
    for (const MeasuredText& text : m.texts)
        EXPECT_TRUE(Inside(text.box, screen) || !Overlap(text.box, screen, 0)) << Named(text) << " cut by the edge";
    for (size_t i = 0; i < m.texts.size(); ++i)
        for (size_t k = i + 1; k < m.texts.size(); ++k)
            EXPECT_FALSE(Overlap(m.texts[i].box, m.texts[k].box))
                << Named(m.texts[i]) << " overlaps " << Named(m.texts[k]);
    // Every button frame drawn on the screen, no two over each other, none under a text but its own caption.
    std::vector<MeasuredQuad> frames;
    for (int32_t sprite : {Preloaded.button_frame, Preloaded.item_frame, Preloaded.object_frame})
        for (const MeasuredQuad& quad : m.OfSprite(sprite))
            if (quad.colour.a >= 0.99f && !(quad.colour.r == 0 && quad.colour.g == 0 && quad.colour.b == 0))
                frames.push_back(quad);
    ASSERT_GE(frames.size(), 7u);
    for (size_t i = 0; i < frames.size(); ++i)
    {
        EXPECT_TRUE(Inside(frames[i].box, screen)) << "a button " << Describe(frames[i].box) << " leaves the screen";
        for (size_t k = i + 1; k < frames.size(); ++k)
            EXPECT_FALSE(Overlap(frames[i].box, frames[k].box))
                << "buttons " << Describe(frames[i].box) << " and " << Describe(frames[k].box);
        for (const MeasuredText& text : m.texts)
            if (!Inside(text.box, frames[i].box, 2))
            {
                EXPECT_FALSE(Overlap(text.box, frames[i].box, 2)) << Named(text) << " over a button "
                                                                  << Describe(frames[i].box);
            }
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, ShippedEditorTest, ShippedSizesAndLanguages(), ShippedShotName);
} // namespace
} // namespace Vermora::Render::Testing
