/*
 * Checks that the names in the required list can be found through GameFiles, once against the
 * built archive and once against the loose data folder, and that the archive's bytes match that
 * folder. The fixture switches the working directory for each check and restores it afterwards.
 */
#include "common/GameFiles.h"
#include "common/StringEdit.h"
#include "tools/pack/DataPacker.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <fstream>

using namespace Vermora;
namespace fs = std::filesystem;

namespace
{
// Must be an absolute path, because it is still used after the working directory has changed.
const fs::path DataFolder = fs::path(VERMORA_SOURCE_DIR) / "data";
const char* const RequiredList = "RequiredFiles.txt";

// The names the program opens, one a line; blank lines and lines starting with '#' are skipped.
std::vector<std::string> RequiredNames()
{
    // A list that cannot be opened yields no names, so the loops over it would pass without
    // checking anything; TheRequiredListIsReadable catches that.
    std::ifstream list(DataFolder / RequiredList);
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);)
    {
        line = Trim(line);
        // The empty test comes first because front() on an empty string is undefined.
        if (!line.empty() && line.front() != '#')
            names.push_back(line);
    }
    return names;
}

// Runs the check with the working directory set, as the game runs in its folder.
class DataSet : public ::testing::Test
{
protected:
    // Runs even after a failed ASSERT, so the next test starts from the original directory.
    void TearDown() override { fs::current_path(previous); }

    void CheckEveryName(const fs::path& gameFolder)
    {
        fs::current_path(gameFolder);
        GameFiles files("", "Vermora.dat");
        for (const std::string& name : RequiredNames())
        {
            ASSERT_TRUE(fs::exists(DataFolder / name)) << name << " is not in data/";
            ASSERT_TRUE(files.Exists(name)) << name;
            if (name.ends_with(".xml"))
            {
                tinyxml2::XMLDocument document;
                EXPECT_TRUE(files.LoadXml(document, name)) << name << ": " << document.ErrorStr();
                EXPECT_TRUE(document.RootElement()) << name;
            }
        }
    }

    fs::path previous = fs::current_path();
};
} // namespace

TEST_F(DataSet, TheRequiredListIsReadable)
{
    ASSERT_TRUE(fs::exists(DataFolder / RequiredList));
    EXPECT_FALSE(RequiredNames().empty());
}

TEST_F(DataSet, EveryRequiredNameIsInTheBuiltArchive)
{
    // The build folder holds Vermora.dat and none of the loose files.
    ASSERT_TRUE(fs::exists(fs::path(VERMORA_BINARY_DIR) / "Vermora.dat"));
    CheckEveryName(VERMORA_BINARY_DIR);
}

TEST_F(DataSet, EveryRequiredNameIsInTheDataFolder)
{
    // An archive here could answer the lookups in place of the loose files.
    ASSERT_FALSE(fs::exists(DataFolder / "Vermora.dat"));
    CheckEveryName(DataFolder);
}

TEST_F(DataSet, TheArchiveHoldsTheDataFolderAsItStands)
{
    fs::current_path(VERMORA_BINARY_DIR);
    GameFiles files("", "Vermora.dat");
    for (const Pack::SourceFile& file : Pack::ReadDataFolder(DataFolder, {RequiredList}))
    {
        LoadedFile loaded = files.Load(file.name);
        // Building the string from pointer and size keeps embedded zero bytes in the comparison.
        EXPECT_EQ(std::string(static_cast<const char*>(loaded.GetData()), loaded.GetSize()), file.bytes)
            << file.name << " differs from data/; is Vermora.dat out of date?";
    }
}
