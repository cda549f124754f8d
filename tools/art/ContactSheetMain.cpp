// vermora-contact-sheets: one PNG of every sprite set (each texture map) of a generated art folder, for people.
#include "tools/art/ContactSheet.h"
#include "tools/art/PngFile.h"

#include <exception>
#include <filesystem>
#include <iostream>

// Exit codes are 0 for success, 1 for an exception and 2 for a wrong argument count. The first
// exception ends the run, and sheets already written stay on disk.
int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: vermora-contact-sheets ART_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }
    namespace fs = std::filesystem;
    try
    {
        fs::path sprites = fs::path(argv[1]) / "Sprites";
        fs::path output = argv[2];
        fs::create_directories(output);
        for (const auto& entry : fs::directory_iterator(sprites))
        {
            if (entry.path().extension() != ".xml")
                continue;
            std::string set = entry.path().stem().string();
            // The textures of a set share one layout, so the same XML serves each of them. Names
            // with no PNG are skipped, and a sheet takes its texture's file name.
            for (const char* suffix : {"", "_2", "_3", "_4"})
            {
                fs::path texture = sprites / (set + suffix + ".png");
                if (fs::exists(texture))
                    Vermora::Art::WritePng(Vermora::Art::MakeContactSheet(entry.path(), texture),
                                           output / (set + suffix + ".png"));
            }
        }
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "vermora-contact-sheets: " << error.what() << '\n';
    }
    return 1;
}
