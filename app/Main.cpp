#include "app/AppMain.h"
#include "app/DataFolder.h"
#include "app/ProgramResources.h"

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

// The program's resources come first, as Windows has them with its image. The arguments after the
// program's name, already UTF-8 here. The game folder, where the program and "Vermora.dat" lie, becomes the
// working directory: data and level scripts are never read from whatever folder the program was started in.
int main(int argc, char** argv)
{
    Vermora::RegisterProgramResources();
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string gameFolder = Vermora::GameFolderOfProgram();
    if (gameFolder.empty() || chdir(gameFolder.c_str()) != 0)
    {
        std::fprintf(stderr, "Can't find the game's folder\n");
        return -1;
    }
    return Vermora::AppMain(arguments);
}
