#pragma once

#include "game/editor/BoxEditor.h"
#include "tests/game/LevelFixture.h"

#include <string>
#include <vector>

namespace Vermora::Game::Testing
{

// An editing engine with a small level loaded from the game folder, and the editor.
class EditorFixture : public LevelFixture
{
protected:
    // Loads "Levels/test.xml": a map of the given cells with the given objects.
    BoxEditor& Open(const std::string& frontObjects = "", const std::string& width = "6",
                    const std::string& height = "5");
    // Every queued event, oldest first; the queue is then empty.
    std::vector<int32_t> Events();
    // Clicks with the tool and brush and lets go.
    void Click(int32_t tool, int32_t brush, zloat x, zloat y);
    // Places with the tool and brush at (x, y), drags to (px, py) and lets go; the placed object.
    Object* PlaceAndDrag(int32_t tool, int32_t brush, zloat x, zloat y, zloat px, zloat py);

    BoxEditor& editor = engine.GetBoxEditor();
};

constexpr zloat Z(int32_t value)
{
    return ZloatFromInt(value);
}

inline zloat Bits(uint32_t bits)
{
    return zloat::FromBits(bits);
}

} // namespace Vermora::Game::Testing
