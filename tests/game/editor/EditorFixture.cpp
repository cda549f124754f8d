/*
 * Drives the editor through the calls a user's mouse would cause. Tool and brush are set before
 * the press, because the press is what places an object, and the release ends the drag.
 */
#include "tests/game/editor/EditorFixture.h"

namespace Vermora::Game::Testing
{

BoxEditor& EditorFixture::Open(const std::string& frontObjects, const std::string& width, const std::string& height)
{
    Load(MapXml(width, height, Objects(frontObjects)));
    return editor;
}

std::vector<int32_t> EditorFixture::Events()
{
    std::vector<int32_t> events;
    for (int32_t event = editor.PopEvent(); event != EditorNoEvent; event = editor.PopEvent())
        events.push_back(event);
    return events;
}

void EditorFixture::Click(int32_t tool, int32_t brush, zloat x, zloat y)
{
    editor.SetTool(tool);
    editor.SetBrush(brush);
    editor.MouseDown(x, y);
    editor.MouseUp();
}

Object* EditorFixture::PlaceAndDrag(int32_t tool, int32_t brush, zloat x, zloat y, zloat px, zloat py)
{
    editor.SetTool(tool);
    editor.SetBrush(brush);
    editor.MouseDown(x, y);
    // Taken while the button is down, so the result is the object placed by the press, whatever
    // the drag does to the selection.
    Object* placed = editor.GetSelected();
    editor.DragTo(px, py);
    editor.MouseUp();
    return placed;
}

} // namespace Vermora::Game::Testing
