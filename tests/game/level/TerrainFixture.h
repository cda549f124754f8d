#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace Vermora {
class GameFiles;
}

namespace Vermora::Game::Testing {

// Tiles 0..15, each with one regular variation in slot 0, except tile 15, which gets the
// given counts of regular and unique variations.
std::string FullTiles(int regularOf15 = 1, int uniqueOf15 = 0);
std::string TerrainElement(int index, const std::string& name, int lower, const std::string& tiles = FullTiles());
std::string TerrainDocument(const std::string& terrains);

// A private game folder holding "Levels/terrain.xml"; it is the working directory, where
// the file service finds the game's files, for as long as the folder lives.
class TerrainFolder {
public:
    explicit TerrainFolder(const std::string& terrainXml);
    ~TerrainFolder();

    const std::filesystem::path& Path() const { return folder; }
    GameFiles& Files() { return *files; }

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
    std::unique_ptr<GameFiles> files;
};

// The set of the painting examples: 3 lies on 0, 7 and 8 on 3, 9 on nothing; tile 15 of
// terrain 0 has two regular variations and one unique one.
std::string PaintingTerrains();

} // namespace Vermora::Game::Testing
