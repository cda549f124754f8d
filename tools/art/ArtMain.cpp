// vermora-art: paints every sprite set, terrain atlas, loose texture and cursor of the game into a
// folder laid out like data/, to be packed beside it, and the window icon into a folder of its own.
#include "tools/art/ArtSets.h"
#include "tools/art/sets/LooseArt.h"
#include "tools/art/TextureFile.h"

#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::cerr << "usage: vermora-art TERRAIN_XML OUTPUT_FOLDER ICON_FOLDER\n";
        return 2;
    }
    namespace fs = std::filesystem;
    using namespace Vermora::Art;
    try
    {
        fs::path output = argv[2];
        fs::create_directories(output / "Sprites");
        fs::create_directories(output / "Cursors");
        std::vector<std::future<void>> jobs;
        for (const ArtSet& set : GameArtSets(argv[1]))
            jobs.push_back(std::async(std::launch::async, [set, output] { WriteArtSet(set, output); }));
        for (const std::vector<LooseTexture>& group : {PaintLooseTextures(), PaintCursors()})
            for (const LooseTexture& texture : group)
                WriteTextureFile(texture.bitmap, output / texture.name,
                                 texture.mipmapped ? MipsFor(texture.bitmap, 16) : 1, texture.sRGB,
                                 TextureStore::Rgba8);
        LooseTexture icon = PaintWindowIcon();
        fs::create_directories(argv[3]);
        WriteTextureFile(icon.bitmap, fs::path(argv[3]) / icon.name, 1, icon.sRGB, TextureStore::Rgba8);
        for (std::future<void>& job : jobs)
            job.get();
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "vermora-art: " << error.what() << '\n';
    }
    return 1;
}
