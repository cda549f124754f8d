#include "tests/app/support/GameFolder.h"
#include "tests/app/support/GamePlay.h"
#include "tests/app/support/GameSession.h"
#include "tests/app/support/ProgramProcess.h"
#include "tests/support/display/PrivateDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

// The real program in a game folder a careless player or a damaged install left behind: it keeps its
// window where it can and writes the reason to "Log.txt"; where it cannot go on, it says why and exits
// with a failure.
namespace
{
using namespace Vermora::Testing;
namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class DamagedFiles : public testing::Test
{
protected:
    TestSupport::PrivateDisplay display;
    GameFolder folder{VERMORA_BINARY_DIR};
};

// Half an archive: the reason, with its causes, is the log's last line and stderr's, and the exit says failure.
TEST_F(DamagedFiles, ATruncatedArchiveEndsTheProgramWithItsWholeReason)
{
    fs::path archive = folder.GetRoot() / "Vermora.dat";
    std::string whole = ReadAll(fs::canonical(archive));
    fs::remove(archive);
    std::ofstream(archive, std::ios::binary) << whole.substr(0, whole.size() / 2);
    fs::path errors = folder.GetRoot() / "stderr.txt";

    ProgramProcess program(folder, fs::temp_directory_path(), {"--opengl"}, errors);
    std::optional<ProgramEnd> end = program.WaitForEnd(StateWait);
    ASSERT_TRUE(end) << "the program still runs";
    EXPECT_TRUE(end->exited && end->code != 0) << (end->exited ? "exit " : "signal ") << end->code;
    std::string log = folder.Read("Log.txt");
    const std::string reason = "Fatal error: Can't load blob file system BECAUSE ";
    EXPECT_NE(log.find(reason), std::string::npos) << log;
    EXPECT_NE(ReadAll(errors).find(reason), std::string::npos) << ReadAll(errors);
}
} // namespace
