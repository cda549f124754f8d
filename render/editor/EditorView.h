#pragma once

#include "DrawEngine/Rect.h"
#include "render/ConstantsAccessor.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vermora::Game
{
class BoxEditor;
class Object;
class Viewport;
} // namespace Vermora::Game

namespace Vermora::Render
{
struct ViewContext;

// A button of the editor view, centred on (x, y).
struct EditorButton
{
    enum Style : int32_t
    {
        Tool = 0,
        Item = 1,
        ObjectAction = 2,
    };

    int32_t id = 0;
    int32_t x = 0;
    int32_t y = 0;
    bool visible = false;
    int32_t style = Tool;
};

// The level editor's face: tool buttons, the palette of the current tool, zoom and layer buttons, a ring of
// object buttons around the selected object, the grid cursor, the selection's marks, a hint and the
// "Map saved" (or "Map not saved") message. Turns the mouse into the editor model's operations and follows the model by taking
// its change codes once per frame.
class EditorView
{
public:
    // A dotted circle of the colour about the screen point (cx, cy) with radius r in pixels.
    using CircleDrawer = std::function<void(const Graphics::Colour&, float cx, float cy, float r)>;

    EditorView(Game::BoxEditor& editor, Game::Viewport& viewport, const ViewContext& context,
               ConstantsAccessor constants, CircleDrawer drawCircle);

    void Update(float dt);
    void Draw();
    // Rebuilds the button list for the output size and the open lists.
    void Layout();

    // Each answers whether the pointer is over a visible button; the button flag is not read.
    bool OnMouseMove(int32_t x, int32_t y);
    bool OnMouseDown(int32_t x, int32_t y, bool left);
    bool OnMouseUp(int32_t x, int32_t y, bool left);

    const std::vector<EditorButton>& GetButtons() const { return buttons; }
    // The button's rectangle as drawn: its frame sprite centred on it.
    Graphics::Rect ButtonBox(const EditorButton& button) const;
    int32_t GetHovered() const { return hovered; }
    int32_t GetPressed() const { return pressed; }
    int32_t GetModeId() const { return modeId; }
    int32_t GetBrushId() const { return brushId; }
    bool IsModeListOpen() const { return modeListOpen; }
    bool IsPaletteOpen() const { return paletteOpen; }
    const std::optional<std::string>& GetHint() const { return hint; }
    float GetSavedAlpha() const { return savedAlpha; }
    // "Map saved", or "Map not saved" after a failed save.
    const std::string& GetSavedKey() const { return savedKey; }

private:
    void OnToolChanged();
    void OnBrushChanged();
    void OnSubModeChanged();
    void OnLayerChanged();
    void Append(int32_t id, int32_t x, int32_t y, int32_t style, bool visible = true);
    void AppendButtons();
    // The index of the visible button with that one's id and place in the new list, or -1.
    int32_t FindSame(const EditorButton& button) const;

    int32_t HitTest(int32_t x, int32_t y) const;
    void OnButtonPressed(int32_t index);
    void OnButtonReleased(int32_t index);
    // The world point under the pointer in the edited layer's view.
    void ToolPoint(int32_t x, int32_t y, float& px, float& py) const;

    static int32_t FrameSprite(int32_t style);
    static int32_t FillSprite(int32_t style);
    float ScreenX(float x) const;
    float ScreenY(float y) const;
    void DrawGridCursor() const;
    // Draws the selection marks and places the ring; returns the ring's top edge (infinity without a ring).
    float DrawSelection(const Game::Object& object);
    // Places the shown object buttons around (cx, cy); returns the radius used, grown so they fit.
    float PlaceObjectButtons(float cx, float cy, float ringRadius);
    void DrawRenaming(const Game::Object& object, float cx) const;
    void DrawArrows() const;
    void DrawButton(const EditorButton& button, bool isHovered, bool isPressed) const;
    // The boxes of the visible tool and palette buttons, which the object labels keep clear of.
    std::vector<Graphics::Rect> FixedButtonBoxes() const;

    Game::BoxEditor& editor;
    Game::Viewport& viewport;
    const ViewContext& context;
    ConstantsAccessor constants;
    CircleDrawer drawCircle;
    // The edited layer's world point under the pointer at the last mouse move: the tool's point.
    float mouseX = 0;
    float mouseY = 0;
    float savedAlpha = 0;
    std::string savedKey = "Map saved";
    int32_t modeSelector = -1;
    int32_t brushSelector = -1;
    int32_t modeId = 0;
    int32_t brushId = 26;
    int32_t hovered = -1;
    int32_t pressed = -1;
    std::vector<EditorButton> buttons;
    bool modeListOpen = false;
    bool paletteTool = false;
    bool paletteOpen = false;
    bool frontEditing = true;
    std::optional<std::string> hint;
};
} // namespace Vermora::Render
