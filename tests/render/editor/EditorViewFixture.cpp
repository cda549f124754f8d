/*
 * Builds a working editor view for the tests and takes it down again. It swaps the shared sprite
 * record and sound ids for known ones, picks English, starts the demo level, places the camera and
 * only then creates the view, which uses the level's editor and camera. The helpers drive the
 * editor and the view through the same mouse calls, and the view needs an Update before it shows
 * what the editor has changed.
 */
#include "tests/render/editor/EditorViewFixture.h"

#include "core/Languages.h"
#include "render/WorldFloat.h"
#include "render/sound/SoundCatalogue.h"

namespace Vermora::Render::Testing
{
EditorViewFixture::EditorViewFixture()
    : saved(Preloaded), savedPop(SoundCatalogue::Pop), savedClick(SoundCatalogue::Click)
{
    // Frames are 4 larger than their middles, and the three frame sizes differ. Tests count on the
    // 36 of the object frame when they check how far the object buttons stand apart.
    Preloaded.button_frame = MakeSprite(60, 60);
    Preloaded.button_middle = MakeSprite(56, 56);
    Preloaded.item_frame = MakeSprite(44, 44);
    Preloaded.item_middle = MakeSprite(40, 40);
    Preloaded.object_frame = MakeSprite(36, 36);
    Preloaded.object_middle = MakeSprite(32, 32);
    Preloaded.speed_arrow = MakeSprite(24, 8);
    Preloaded.arrow_small = MakeSprite(12, 16);
    const int32_t icon = MakeSprite(20, 20);
    for (int32_t& id : Preloaded.EditorIconSprites)
        id = icon;
    SoundCatalogue::Pop = PopSound;
    SoundCatalogue::Click = ClickSound;

    LoadLanguages("Texts/languages.xml", archive);
    SetCurrentLanguage(LanguageIndex("eng"));
    constants = std::make_unique<LocalizedConstants>(archive);
    constants->LoadCommon("Texts/Editor/editor");

    player = std::make_unique<Game::Testing::LevelPlayer>("Levels/demo");
    Camera().Resize(Width, Height);
    // Screen and world points have the same numbers after this, and the tests use one for the
    // other until they move the camera.
    Camera().PlaceAt(0, 0, 480.0f / Height);
    // Placing the camera leaves the visible rectangle to the next resize or update.
    Camera().Resize(Width, Height);
    context.screenMetrics[2] = 10;
    view = std::make_unique<EditorView>(Editor(), Camera(), context, ConstantsAccessor(*constants),
                                        [this](const Graphics::Colour& colour, float x, float y, float r) {
                                            circles.push_back({colour, x, y, r});
                                        });
    // The codes of loading the level.
    view->Update(0);
}

EditorViewFixture::~EditorViewFixture()
{
    // The view goes first because it was built on the player's editor and camera. The shared
    // sprites and sounds are put back last, so the next fixture saves the real ones.
    view.reset();
    player.reset();
    Preloaded = saved;
    SoundCatalogue::Pop = savedPop;
    SoundCatalogue::Click = savedClick;
}

// The first press places the object with the brush and the second picks it. The pointer returned
// is the one selected right after placing, so a pick that hits something else does not change it.
Game::Object* EditorViewFixture::PlaceAndSelect(int32_t tool, int32_t brush, float x, float y)
{
    Game::BoxEditor& editor = Editor();
    editor.SetTool(tool);
    editor.SetBrush(brush);
    editor.MouseDown(ToWorld(x), ToWorld(y));
    Game::Object* placed = editor.GetSelected();
    editor.MouseUp();
    editor.SetTool(Game::ToolObjects);
    editor.MouseDown(ToWorld(x), ToWorld(y));
    editor.MouseUp();
    view->Update(0);
    return placed;
}

// Hidden buttons are skipped, so a result of -1 can also mean that the button exists but is not
// shown.
int32_t EditorViewFixture::IndexOf(int32_t id) const
{
    const std::vector<EditorButton>& buttons = view->GetButtons();
    for (size_t index = 0; index < buttons.size(); ++index)
        if (buttons[index].visible && buttons[index].id == id)
            return int32_t(index);
    return -1;
}

void EditorViewFixture::Click(int32_t id)
{
    const int32_t index = IndexOf(id);
    // A failed check leaves only this helper, and the test goes on after the call.
    ASSERT_GE(index, 0) << "no button " << id;
    // A copy, because the press may change the button list before the release uses the position.
    const EditorButton button = view->GetButtons()[size_t(index)];
    view->OnMouseDown(button.x, button.y, true);
    view->OnMouseUp(button.x, button.y, true);
}
} // namespace Vermora::Render::Testing
