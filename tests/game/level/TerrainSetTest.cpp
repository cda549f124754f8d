/*
 * Tests the loading of terrain sets and the search for the terrain between two others. The tests
 * put their XML into a TerrainFolder, load it through that folder's GameFiles and look up records
 * by index. Records point to the terrain below them, and a tile's variation slots hold the regular
 * variations first, then the unique ones.
 */
#include "game/level/TerrainSet.h"

#include "common/Exception.h"
#include "common/GameFiles.h"
#include "tests/game/level/TerrainFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Vermora::Game::Testing {
namespace {

TEST(TerrainSet, ReadsTheShippedTerrains)
{
    std::ifstream shipped(std::filesystem::path(VERMORA_SOURCE_DIR) / "data" / "Levels" / "terrain.xml");
    TerrainFolder folder(std::string(std::istreambuf_iterator<char>(shipped), {}));
    TerrainSet set;
    set.Load(folder.Files(), "Levels/terrain.xml");

    // Each entry is the index of the terrain below, -1 for none: 2 lies on 1, which lies on 0.
    const int lower[] = {-1, 0, 1, 0, 3, 0, 5};
    ASSERT_EQ(set.Records().size(), 7u);
    for (int index = 0; index <= 6; ++index) {
        const TerrainRecord& record = set.GetByIndex(index);
        EXPECT_EQ(record.lowerTerrain ? record.lowerTerrain->index : -1, lower[index]) << index;
        for (int tile = 0; tile < TerrainTileCount; ++tile)
            EXPECT_GE(record.variationCounts[tile], 1) << index << " " << tile;
    }
    EXPECT_EQ(set.GetByIndex(6).name, "grass");
    EXPECT_TRUE(set.GetByIndex(2).transparent[3][0]);
    EXPECT_TRUE(set.GetByIndex(1).blinks[15][1]);
    EXPECT_FALSE(set.GetByIndex(1).blinks[14][0]);
}

TEST(TerrainSet, CountsVariationsAndPutsUniqueOnesAfterTheRegularOnes)
{
    TerrainFolder folder(TerrainDocument(TerrainElement(0, "zero", -1, FullTiles(2, 1)) +
                                         "<other index=\"4\" name=\"four\" lower-terrain=\"0\">" + FullTiles() +
                                         "</other>"));
    TerrainSet set;
    set.Load(folder.Files(), "Levels/terrain.xml");
    const TerrainRecord& zero = set.GetByIndex(0);
    EXPECT_EQ(zero.variationCounts[15], 2);
    EXPECT_EQ(zero.uniqueVariationCounts[15], 1);
    // Unique variation 0 lands in slot 2 + 0 = 2, right after the two regular ones.
    EXPECT_TRUE(zero.transparent[15][2]);
    EXPECT_FALSE(zero.transparent[15][1]);
    // A sibling of another name is a terrain too.
    EXPECT_EQ(set.GetByIndex(4).lowerTerrain, &zero);
    EXPECT_THROW(set.GetByIndex(5), Common::Exception);
}

TEST(TerrainSet, FindsTheTerrainBetweenTwoOthers)
{
    struct Case {
        int a, b;
        TransitionResult result;
    };
    // The chains are 7 on 3 on 0 and 8 on 3 on 0, with 9 alone. Between 7 and 0 the answer is 3
    // either way round, and only firstAtDivergence tells the direction. 7 and 8 part at 3, so the
    // answer is the terrain just above it on the second one's side, 8. 7 and 9 share nothing, and
    // the answer is 3, right below 7.
    const Case cases[] = {
        {7, 7, {7, true, true}}, {7, 0, {3, false, true}}, {0, 7, {3, true, true}},
        {7, 8, {8, true, false}}, {8, 7, {7, true, false}}, {7, 9, {3, false, false}},
    };
    TerrainFolder folder(PaintingTerrains());
    TerrainSet set;
    set.Load(folder.Files(), "Levels/terrain.xml");
    for (const Case& c : cases) {
        const TransitionResult r = set.FindTransition(c.a, c.b);
        EXPECT_EQ(r.terrain, c.result.terrain) << c.a << " " << c.b;
        EXPECT_EQ(r.firstAtDivergence, c.result.firstAtDivergence) << c.a << " " << c.b;
        EXPECT_EQ(r.sameBranch, c.result.sameBranch) << c.a << " " << c.b;
    }
}

TEST(TerrainSet, RefusesFilesItCannotHold)
{
    // Tiles 0..14 are made valid so that tile 15 is the only thing that can be wrong.
    auto tiles = [](const std::string& tile15) {
        std::string text;
        for (int tile = 0; tile < 15; ++tile)
            text += "<tile index=\"" + std::to_string(tile) + "\"><variation index=\"0\"/></tile>";
        return text + tile15;
    };
    // Repeating slot 0 lets a count of 13 pass the limit of 12 while the slot itself stays in
    // range.
    auto variations = [](int count, bool distinct) {
        std::string text;
        for (int v = 0; v < count; ++v)
            text += "<variation index=\"" + std::to_string(distinct ? v : 0) + "\"/>";
        return text;
    };
    struct Case {
        std::string document;
        const char* message;
    };
    // A terrain must come after the one it lies on, hence the failure when 3 precedes 0. Slots run
    // from 0 to 11; a unique variation is moved up by the regular count, so 3 + 9 = 12 is the
    // first slot too far.
    const Case cases[] = {
        {"<other/>", "wrong format"},
        {"<terrains><terrain index=\"0\" name=\"a\" lower-terrain=\"</terrains>", "wrong format"},
        {TerrainDocument(TerrainElement(3, "three", 0) + TerrainElement(0, "zero", -1)), "not found: 0"},
        {TerrainDocument("<terrain index=\"0\" lower-terrain=\"-1\">" + FullTiles() + "</terrain>"), "without"},
        {TerrainDocument(TerrainElement(0, "a", -1, FullTiles() + "<tile index=\"16\"/>")), "outside 0..15"},
        {TerrainDocument(TerrainElement(0, "a", -1, FullTiles() + "<tile index=\"-1\"/>")), "outside 0..15"},
        {TerrainDocument(TerrainElement(0, "a", -1, tiles("<tile index=\"15\"><variation index=\"12\"/></tile>"))),
         "slot 12"},
        {TerrainDocument(TerrainElement(0, "a", -1,
                                        tiles("<tile index=\"15\">" + variations(3, true) +
                                              "<unique-variation index=\"9\"/></tile>"))),
         "slot 12"},
        {TerrainDocument(TerrainElement(0, "a", -1, tiles("<tile index=\"15\">" + variations(13, false) + "</tile>"))),
         "more than 12"},
        {TerrainDocument(TerrainElement(0, "a", -1, tiles("<tile index=\"15\"><unique-variation index=\"0\"/></tile>"))),
         "no regular variation of tile 15"},
        {TerrainDocument(TerrainElement(0, "a", -1, tiles(""))), "no regular variation of tile 15"},
    };
    for (const Case& c : cases) {
        TerrainFolder folder(c.document);
        TerrainSet set;
        // The message is matched as well as the type, because a file could be refused for a reason
        // other than the one meant.
        try {
            set.Load(folder.Files(), "Levels/terrain.xml");
            ADD_FAILURE() << "accepted " << c.document;
        } catch (const Common::Exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Vermora::Game::Testing
