/*
 * Lays out a throwaway directory under the system's temporary folder like an installed game, and
 * deletes it with everything the program wrote there.
 */
#include "tests/app/support/GameFolder.h"

#include "tests/app/LeakSuppressions.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

namespace Vermora::Testing
{
namespace fs = std::filesystem;

GameFolder::GameFolder(const fs::path& buildFolder)
{
    // mkdtemp replaces the X's in place and returns a pointer into this string, so it must be
    // writable.
    std::string pattern = (fs::temp_directory_path() / "vermora-game-XXXXXX").string();
    root = mkdtemp(pattern.data());
    fs::copy_file(buildFolder / "app" / "Vermora", GetProgram());
    fs::create_symlink(buildFolder / "Vermora.dat", root / "Vermora.dat");
    std::ofstream(GetSuppressions()) << DesktopLeakSuppressions;
}

GameFolder::~GameFolder()
{
    // The error_code overload reports a failed removal without throwing from the destructor.
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

std::string GameFolder::Read(const std::string& name) const
{
    std::ifstream file(root / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}
} // namespace Vermora::Testing
