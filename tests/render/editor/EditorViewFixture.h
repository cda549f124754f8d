#pragma once

#include "core/LocalizedConstants.h"
#include "game/Viewport.h"
#include "game/editor/BoxEditor.h"
#include "render/editor/EditorView.h"
#include "render/PreloadedSprites.h"
#include "tests/game/support/LevelPlayer.h"
#include "tests/render/support/ViewFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace Vermora::Render::Testing
{
// A dotted circle as the view asked for it.
struct DrawnCircle
{
    Graphics::Colour colour;
    float x;
    float y;
    float r;
};

// The editor view over the data set's demo level at 800 x 600 with zoom 1 and the camera at the world origin,
// the data set's English editor texts, sprites of fixed sizes on the recording backend, a circle log and
// distinct ids for the two interface sounds.
class EditorViewFixture : public ViewFixture
{
protected:
    static constexpr int32_t Width = 800;
    static constexpr int32_t Height = 600;
    static constexpr int32_t PopSound = 7;
    static constexpr int32_t ClickSound = 8;

    EditorViewFixture();
    ~EditorViewFixture() override;

    Game::BoxEditor& Editor() { return player->Engine().GetBoxEditor(); }
    Game::Viewport& Camera() { return player->Engine().GetViewport(); }
    // Places the brush's creature (tool 2) or device (tool 3) at the world point and selects it with the
    // pick tool; the view has taken the codes.
    Game::Object* PlaceAndSelect(int32_t tool, int32_t brush, float x, float y);
    // The list index of the first visible button with the id, or -1.
    int32_t IndexOf(int32_t id) const;
    // Press and release over the button's centre.
    void Click(int32_t id);
    std::string Text(const std::string& key) const { return constants->Get(key); }

    // Sprites of the saved record's fields; the record comes back when the test ends.
    PreloadedSprites saved;
    int32_t savedPop;
    int32_t savedClick;
    std::unique_ptr<Game::Testing::LevelPlayer> player;
    GameFiles archive{"", VERMORA_BINARY_DIR "/Vermora.dat"};
    std::unique_ptr<LocalizedConstants> constants;
    std::vector<DrawnCircle> circles;
    std::unique_ptr<EditorView> view;
};
} // namespace Vermora::Render::Testing
