// vermora-fonts: bakes the bitmap fonts and the case table of every language into a folder laid out like data/.
#include "tools/art/fonts/FontBaker.h"

#include <exception>
#include <filesystem>
#include <future>
#include <iostream>
#include <vector>

// Exit code 2 means a wrong argument count, 1 a caught exception, 0 that the jobs all finished.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: vermora-fonts OUTPUT_FOLDER\n";
        return 2;
    }
    namespace fs = std::filesystem;
    using namespace Vermora::Art;
    try
    {
        // A future from std::async blocks in its destructor, so when something throws, the jobs
        // already started finish before the catch block runs.
        std::vector<std::future<void>> jobs;
        for (const char* language : {"rus", "eng"})
        {
            fs::path folder = fs::path(argv[1]) / "Fonts" / language;
            fs::create_directories(folder);
            WriteCaseTable(folder / "BicubikCase.xml");
            for (const FontSpec& font : GameFonts())
                jobs.push_back(std::async(std::launch::async, [font, folder] { BakeFont(font, folder); }));
        }
        // get() rethrows what a job threw; the first failure in list order is the one reported.
        for (std::future<void>& job : jobs)
            job.get();
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "vermora-fonts: " << error.what() << '\n';
    }
    return 1;
}
