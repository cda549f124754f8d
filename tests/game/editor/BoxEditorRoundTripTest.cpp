/*
 * Edits levels at random, then checks that saving, loading and saving again gives the same text.
 * Each of twelve fixed seeds drives Edit on a new 10 x 8 level, and FirstDifference reports the
 * first line that strays. The third save is compared with the first as well, so slow drift over
 * several rounds would show.
 */
#include "game/Box.h"
#include "tests/game/editor/EditorFixture.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace Vermora::Game::Testing
{

namespace
{

// Brushes are picked with random() % count, here 0 to 18, so a new brush is tested only once its
// count is raised.
constexpr int32_t CreatureBrushes = 19;
constexpr int32_t DeviceBrushes = 33;
constexpr int32_t TerrainBrushes = 7;

// The first line that differs, with the line before it, or nothing when the texts are equal.
std::string FirstDifference(const std::string& actual, const std::string& expected)
{
    std::istringstream a(actual);
    std::istringstream e(expected);
    std::string before;
    std::string lineA;
    std::string lineE;
    while (true)
    {
        // Both texts are read in each pass to stay in step, and a text that ends early counts as
        // different. getline drops the line break, so a missing one at the very end goes
        // unnoticed.
        bool moreA = bool(std::getline(a, lineA));
        bool moreE = bool(std::getline(e, lineE));
        if (!moreA && !moreE)
            return "";
        if (!moreA || !moreE || lineA != lineE)
            return "after " + before + "\n" + (moreA ? lineA : "(end)") + "\ninstead of\n" + (moreE ? lineE : "(end)");
        before = lineA;
    }
}

class BoxEditorRoundTripTest : public EditorFixture
{
protected:
    zloat Anywhere(std::mt19937& random, int32_t extent)
    {
        // mt19937 gives the same numbers for a seed on every standard library, and a plain
        // remainder keeps it so. The result is 0 to extent - 1; extent must be above 0.
        return ZloatFromInt(int32_t(random() % uint32_t(extent)));
    }

    // Places, draws, paints, resizes, turns and deletes at random in a 10 x 8 cell map.
    void Edit(std::mt19937& random)
    {
        for (int step = 0; step < 60; ++step)
        {
            zloat x = Anywhere(random, 2400);
            zloat y = Anywhere(random, 1920);
            switch (random() % 6)
            {
            case 0:
            case 1:
                editor.SetTool(ToolCreatures);
                editor.SetBrush(int32_t(random() % CreatureBrushes));
                break;
            case 2:
                editor.SetTool(ToolDevices);
                editor.SetBrush(int32_t(random() % DeviceBrushes));
                break;
            case 3:
                editor.SetTool(ToolTerrain);
                editor.SetBrush(int32_t(random() % TerrainBrushes));
                break;
            case 4:
                editor.SetTool(ToolObjects);
                break;
            default:
                editor.SetTool(ToolObjects);
                editor.MouseDown(x, y);
                editor.MouseUp();
                // One pick in four is deleted; the others get a drag mode. This relies on three
                // modes in a row from DragResize on.
                if (random() % 4 == 0)
                    editor.DeleteSelected();
                else
                    editor.SetDragMode(DragResize + int32_t(random() % 3));
                break;
            }
            editor.MouseDown(x, y);
            // Short and long drags, some back onto the points already drawn.
            for (uint32_t drag = random() % 8; drag > 0; --drag)
            {
                // Each axis moves by -150 to 149, so points can also fall outside the map.
                x = x + Anywhere(random, 300) - Z(150);
                y = y + Anywhere(random, 300) - Z(150);
                editor.DragTo(x, y);
                if (random() % 3 == 0)
                    editor.DragTo(x, y);
            }
            editor.MouseUp();
            editor.EndDragMode();
        }
    }
};

} // namespace

TEST_F(BoxEditorRoundTripTest, WhatTheEditorMakesSavesReloadsAndSavesTheSame)
{
    for (uint32_t seed = 1; seed <= 12; ++seed)
    {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        Open("", "10", "8");
        Edit(random);
        ASSERT_TRUE(editor.Save());
        const std::string first = ReadText("Levels/test.xml");
        Load(first);
        ASSERT_TRUE(editor.Save());
        const std::string second = ReadText("Levels/test.xml");
        EXPECT_EQ(FirstDifference(second, first), "");
        Load(second);
        ASSERT_TRUE(editor.Save());
        EXPECT_EQ(FirstDifference(ReadText("Levels/test.xml"), first), "");
    }
}

} // namespace Vermora::Game::Testing
