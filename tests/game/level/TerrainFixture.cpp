/*
 * Builds terrain XML from small pieces and puts it into a throwaway game folder. The text helpers
 * nest: variations go into tiles, tiles into a terrain and terrains into a document, which
 * TerrainFolder writes to disk and opens through GameFiles. The folder changes the working
 * directory of the whole process, so folders whose lives overlap must be destroyed in reverse
 * order.
 */
#include "tests/game/level/TerrainFixture.h"

#include "common/GameFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace Vermora::Game::Testing {

namespace {

std::string Variation(const char* element, int index, bool transparent)
{
    return "<" + std::string(element) + " index=\"" + std::to_string(index) + "\" is-transparent=\"" +
           (transparent ? "true" : "false") + "\"/>";
}

} // namespace

std::string FullTiles(int regularOf15, int uniqueOf15)
{
    std::string tiles;
    for (int tile = 0; tile < 15; ++tile)
        tiles += "<tile index=\"" + std::to_string(tile) + "\">" + Variation("variation", 0, false) + "</tile>";
    tiles += "<tile index=\"15\">";
    for (int v = 0; v < regularOf15; ++v)
        tiles += Variation("variation", v, false);
    // Only unique variations are transparent, so a test can tell from the flag which sort it got.
    for (int u = 0; u < uniqueOf15; ++u)
        tiles += Variation("unique-variation", u, true);
    return tiles + "</tile>";
}

std::string TerrainElement(int index, const std::string& name, int lower, const std::string& tiles)
{
    return "<terrain index=\"" + std::to_string(index) + "\" name=\"" + name + "\" lower-terrain=\"" +
           std::to_string(lower) + "\">" + tiles + "</terrain>";
}

std::string TerrainDocument(const std::string& terrains)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><terrains>" + terrains + "</terrains>";
}

std::string PaintingTerrains()
{
    return TerrainDocument(TerrainElement(0, "zero", -1, FullTiles(2, 1)) + TerrainElement(3, "three", 0) +
                           TerrainElement(7, "seven", 3) + TerrainElement(8, "eight", 3) +
                           TerrainElement(9, "nine", -1));
}

TerrainFolder::TerrainFolder(const std::string& terrainXml) : previous(std::filesystem::current_path())
{
    static int made = 0;
    // The name comes from the running test, so a folder can be built only inside one. The random
    // number and the counter keep parallel processes and repeated folders apart.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::temp_directory_path() / ("vermora-terrain-" + std::string(test->test_suite_name()) +
                                                       "-" + test->name() + "-" + std::to_string(std::random_device()()) +
                                                       "-" + std::to_string(++made));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Levels");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // GameFiles is made.
    std::ofstream(folder / "Levels" / "terrain.xml") << terrainXml;
    std::filesystem::current_path(folder);
    files = std::make_unique<GameFiles>(folder.string(), "Vermora.dat");
}

TerrainFolder::~TerrainFolder()
{
    // GameFiles goes first, then the working directory moves back, because some systems will not
    // delete a folder that is still in use.
    files.reset();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

} // namespace Vermora::Game::Testing
