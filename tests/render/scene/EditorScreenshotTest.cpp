/*
 * Draws the level editor's interface over a loaded level and checks where it changes the picture.
 * Load builds the texts, level, fonts, drawing context and view in that order, since each later
 * part is made from earlier ones. A test then drives the view with mouse calls and takes two
 * frames, one without the view and one with it. ChangedShare compares the two inside a rectangle
 * where an element should stand, or where none should.
 */
#include "DrawEngine/Drawing.h"
#include "DrawEngine/SpriteDrawer.h"
#include "DrawEngine/SpriteMetrics.h"
#include "account/UserSettings.h"
#include "core/Languages.h"
#include "core/LocalizedConstants.h"
#include "game/Box.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/editor/EditorView.h"
#include "render/FontSet.h"
#include "render/ViewContext.h"
#include "render/WorldFloat.h"
#include "tests/render/scene/support/MesaScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace Vermora::Render
{
namespace
{
using Pixels = std::vector<uint8_t>;

// The editor view over the first level of the data set, drawn on Mesa with the data set's sprites, fonts and
// English texts; checked by region against the same frame without the view.
class EditorScreenshotTest : public ::testing::Test, protected Testing::MesaScene
{
protected:
    // The fonts and metrics are globals shared with other tests in the process, so they are copied
    // here and put back by the destructor.
    EditorScreenshotTest() : MesaScene("Editor"), savedFonts(Fonts)
    {
        std::memcpy(savedMetrics, ScreenMetrics, sizeof savedMetrics);
    }

    ~EditorScreenshotTest() override
    {
        Fonts = savedFonts;
        std::memcpy(ScreenMetrics, savedMetrics, sizeof savedMetrics);
    }

    void Load(const std::string& level)
    {
        LoadLanguages("Texts/languages.xml", files);
        // The language index is looked up by name in the list loaded just above, so the two calls
        // cannot be swapped.
        SetCurrentLanguage(LanguageIndex("eng"));
        texts = std::make_unique<LocalizedConstants>(files);
        texts->LoadCommon("Texts/Editor/editor");
        MesaScene::Load(level);

        Game::GameEngine& world = player->Engine();
        settings.common.language = "eng";
        // The screen class is applied before the context is filled below, because the context
        // takes its fonts and metrics from the globals at that moment.
        FontSet fontSet(settings, *mesa.engine->registry, world.GetViewport(), files);
        fontSet.ApplyScreenClass();

        context =
            std::make_unique<ViewContext>(ViewContext{*mesa.engine->drawer, *mesa.engine->metrics,
                                                      *mesa.engine->registry, world.GetViewport(), nullptr, nullptr});
        context->fonts = {Fonts.HugeFont, Fonts.LargeFont, Fonts.MediumFont, Fonts.SmallFont, Fonts.TextFont,
                          Fonts.LargeTextFont};
        // The count of 20 matches savedMetrics, which sets how much of the global array is saved
        // and restored.
        for (int metric = 0; metric < 20; ++metric)
            context->screenMetrics[size_t(metric)] = ScreenMetrics[metric];
        view = std::make_unique<EditorView>(world.GetBoxEditor(), world.GetViewport(), *context,
                                            ConstantsAccessor(*texts),
                                            [this](const Graphics::Colour& colour, float x, float y, float r) {
                                                DrawDashes(colour, x, y, r);
                                            });
        view->Update(0);
    }

    void DrawDashes(const Graphics::Colour& colour, float cx, float cy, float r)
    {
        // A step of 6 / r radians keeps the dashes 6 pixels apart along the arc whatever the
        // radius: r = 60 steps by 0.1 and draws 63 dashes. Each dash is turned by its own angle.
        for (float a = 0; a < 6.2831855f; a += 6 / r)
            mesa.engine->drawer->DrawSpriteRotated(cx + r * std::cos(a), cy + r * std::sin(a), Preloaded.dash, 1, a,
                                                   colour, Graphics::BlendMode::Alpha);
    }

    Pixels Frame(bool withView)
    {
        {
            // The inner block ends the drawing before the pixels are read. Nothing moves the world
            // on between two calls, so a pair of frames differs by what the view draws.
            Graphics::SceneDrawing frame(*mesa.engine);
            scene->DrawFrontLayer(false);
            if (withView)
                view->Draw();
        }
        return ReadScene();
    }

    // The share of the region's pixels that differ between the two frames by more than a small tolerance.
    static float ChangedShare(const Pixels& a, const Pixels& b, const Graphics::Rect& region)
    {
        // The region is clipped to the frame and its fractional edges are truncated. A region with
        // no pixels left gives 0 instead of a division by zero.
        int32_t changed = 0, total = 0;
        for (auto y = std::max(int32_t(region.top), 0); y < std::min(int32_t(region.bottom), Height); ++y)
            for (auto x = std::max(int32_t(region.left), 0); x < std::min(int32_t(region.right), Width); ++x)
            {
                const size_t at = size_t((y * Width + x) * 4);
                ++total;
                // The bytes are promoted to int, so the differences can be negative before abs.
                // Changes of 8 in each of the three channels sum to 24 and do not count; 9, 8 and
                // 8 do. The fourth byte is ignored.
                if (std::abs(a[at] - b[at]) + std::abs(a[at + 1] - b[at + 1]) + std::abs(a[at + 2] - b[at + 2]) > 24)
                    ++changed;
            }
        return total ? float(changed) / float(total) : 0;
    }

    void Click(int32_t x, int32_t y)
    {
        view->OnMouseDown(x, y, true);
        view->OnMouseUp(x, y, true);
    }

    // Every visible button changed the frame where it stands.
    void ExpectButtonsShown(const Pixels& scene, const Pixels& shown)
    {
        // Counting the buttons keeps the test from passing when the loop finds none to check; at
        // least six are needed.
        int32_t checked = 0;
        for (const EditorButton& button : view->GetButtons())
            if (button.visible && button.x >= 0 && button.y >= 0 && button.x < Width && button.y < Height)
            {
                EXPECT_GT(ChangedShare(scene, shown, view->ButtonBox(button)), 0.3f) << "button " << button.id;
                ++checked;
            }
        EXPECT_GT(checked, 5);
    }

    RoleFonts savedFonts;
    float savedMetrics[20];
    UserSettings settings;
    // Members are destroyed in reverse order, so the view goes first, then the context and the
    // texts it was built from.
    std::unique_ptr<LocalizedConstants> texts;
    std::unique_ptr<ViewContext> context;
    std::unique_ptr<EditorView> view;
};

TEST_F(EditorScreenshotTest, ThePlayersWormSelectedWithTheToolListAndTheSavedMessage)
{
    Load("level1");
    Game::BoxEditor& editor = player->Engine().GetBoxEditor();
    Game::Object* worm = editor.GetPlayer1Creature();
    ASSERT_NE(worm, nullptr);
    const Game::Viewport& camera = player->Engine().GetViewport();
    const float zoom = camera.GetZoom();
    // World to screen: the distance from the camera's corner times the zoom. An object 100 units
    // right of the left edge at zoom 0.5 is at pixel 50.
    const auto wormX = int32_t((ToFloat(worm->GetX()) - camera.GetLeft()) * zoom);
    const auto wormY = int32_t((ToFloat(worm->GetY()) - camera.GetTop()) * zoom);
    Click(wormX, wormY);
    ASSERT_EQ(editor.GetSelected(), worm);
    Click(40, 40); // the tool list
    ASSERT_TRUE(editor.Save());
    view->Update(0);
    // The hover comes after the click on the tool list, as the last mouse event before the frames,
    // so its hint is the one standing when they are drawn.
    view->OnMouseMove(40, 280); // the terrain tool's hint
    ASSERT_TRUE(view->GetHint());

    const Pixels scene = Frame(false);
    const Pixels shown = Frame(true);
    WritePng("editor-level1-selection", shown);
    ExpectButtonsShown(scene, shown);
    // The hint is expected in the bottom left corner. Its box is measured with the same font and
    // text the view should use, so it follows changes of wording or font size.
    const float margin = context->Metric(2);
    const float line = context->LineHeight(context->fonts.text);
    const float hintWidth = context->TextWidth(context->fonts.text, *view->GetHint());
    EXPECT_GT(ChangedShare(scene, shown, {margin, Height - margin - line, margin + hintWidth, Height - margin}), 0.1f)
        << "the hint";
    const std::string saved = texts->Get("Map saved");
    const float savedWidth = context->TextWidth(context->fonts.large, saved);
    const float savedLine = context->LineHeight(context->fonts.large);
    // The message is expected in the middle of the frame, so half its measured width and height go
    // to each side of the centre.
    EXPECT_GT(ChangedShare(scene, shown,
                           {Width / 2 - savedWidth / 2, Height / 2 - savedLine / 2, Width / 2 + savedWidth / 2,
                            Height / 2 + savedLine / 2}),
              0.1f)
        << "the saved message";
    const auto radius = ToFloat(worm->GetRadius()) * zoom;
    // A window of about 6 by 6 pixels around the circle's rightmost point. DrawDashes starts at
    // angle 0, which is that point, so a dash falls there for any radius.
    EXPECT_GT(ChangedShare(scene, shown, {wormX + radius - 3, wormY - 3.0f, wormX + radius + 3, wormY + 3.0f}), 0.1f)
        << "the selection circle";
    EXPECT_LT(ChangedShare(scene, shown, {150, 450, 300, 520}), 0.01f) << "nothing where no element stands";
}

TEST_F(EditorScreenshotTest, TheDevicePaletteWithAnItemHovered)
{
    Load("level1");
    Game::BoxEditor& editor = player->Engine().GetBoxEditor();
    editor.SetTool(Game::ToolDevices);
    // Setting the tool changes only the editor; the view is updated afterwards so that the palette
    // is open before the mouse moves over it.
    view->Update(0);
    ASSERT_TRUE(view->IsPaletteOpen());
    view->OnMouseMove(180, 140); // the floor tube's hint, hovered
    const Pixels scene = Frame(false);
    const Pixels shown = Frame(true);
    WritePng("editor-level1-palette", shown);
    ExpectButtonsShown(scene, shown);
    EXPECT_LT(ChangedShare(scene, shown, {600, 400, 800, 550}), 0.01f) << "nothing where no element stands";
}
} // namespace
} // namespace Vermora::Render
