/*
 * Runs GameFiles and CaseConverter against real files in a temporary folder that is the working
 * directory during each test. The tests write loose files, and in some cases an archive named
 * Vermora.dat, then check what is loaded, saved, copied or logged, often down to the exact
 * message. An archive has to be written before the GameFiles object is made, because the
 * constructor already reads it. Errors come by two routes, as Corvane::Exception pointers and as
 * Common::Exception objects.
 */
#include "common/GameFiles.h"

#include "common/CaseConverter.h"
#include "common/Exception.h"
#include "common/Log.h"
#include "engine/base/Exception.h"
#include "engine/base/MemoryStream.h"
#include "tests/engine/data/support/TestData.h"
#include "tools/pack/BlobArchiveWriter.h"
#include "tools/pack/DataPacker.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Vermora;
namespace fs = std::filesystem;

namespace
{
// A fresh game folder as the working directory, as the game runs in its folder.
class GameFilesTest : public ::testing::Test
{
protected:
    // The folder is named after the running test, so tests of this fixture don't share one, and
    // whatever an earlier run left there is removed first. The old working directory is noted
    // before the change because TearDown needs it.
    void SetUp() override
    {
        previous = fs::current_path();
        folder = fs::temp_directory_path() / ("vermora-gamefiles-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::current_path(folder);
    }

    void TearDown() override
    {
        // Goes back first, so that the process isn't standing in the folder while it is deleted.
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    static void Write(const fs::path& path, const std::string& bytes)
    {
        // A bare name such as "a.txt" has no parent path, and there is no folder to make for it.
        if (path.has_parent_path())
            fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes can be read back
        // as soon as Write returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::string Read(const fs::path& path)
    {
        std::ifstream file(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    }

    static void WriteArchive(const std::vector<Pack::SourceFile>& files)
    {
        Write("Vermora.dat", TestData::Text(Pack::PackArchive(files)));
    }

    // Copies by length, so zero bytes are kept and the string stays valid after the LoadedFile is
    // gone.
    static std::string Loaded(GameFiles& files, const std::string& name)
    {
        LoadedFile file = files.Load(name);
        return std::string(static_cast<const char*>(file.GetData()), file.GetSize());
    }

    fs::path previous;
    fs::path folder;
};
} // namespace

TEST_F(GameFilesTest, ArchiveFirstThenFolder)
{
    // Names present in both places get different contents, so the text that comes back tells which
    // place served it. The 600000 byte member checks that a large text is unpacked whole.
    WriteArchive({{"Levels/a.xml", "from the archive"}, {"Texts/big.txt", TestData::Compressible(600000, 1)}});
    Write("Levels/a.xml", "from the folder");
    Write("Levels/b.xml", "only in the folder");
    Write("Texts/big.txt", "shadowed");

    GameFiles files("", "Vermora.dat");
    EXPECT_EQ(Loaded(files, "Levels/a.xml"), "from the archive");
    EXPECT_EQ(Loaded(files, "Levels/b.xml"), "only in the folder");
    EXPECT_EQ(Loaded(files, "Texts/big.txt"), TestData::Compressible(600000, 1));
    EXPECT_TRUE(files.Exists("Levels/a.xml"));
    EXPECT_TRUE(files.Exists("Levels/b.xml"));
    EXPECT_FALSE(files.Exists("Levels/c.xml"));
    // Names are matched by case: the archive holds "Levels/a.xml", and on a case-sensitive file
    // system the folder has no "levels" either.
    EXPECT_FALSE(files.Exists("levels/a.xml"));
    EXPECT_EQ(TestData::ErrorOf([&] { files.Load("Levels/c.xml"); }), "Failed to load file Levels/c.xml");

    // An absolute path matches no member and goes to the folder as it stands.
    EXPECT_EQ(Loaded(files, (folder / "Levels/a.xml").string()), "from the folder");

    // Moving hands the contents over: the source is left with size 0 and a null pointer, and the
    // target has the 18 bytes of "only in the folder".
    LoadedFile moved = files.Load("Levels/b.xml");
    LoadedFile target = std::move(moved);
    EXPECT_EQ(moved.GetSize(), 0u);
    EXPECT_EQ(moved.GetData(), nullptr);
    EXPECT_EQ(target.GetSize(), 18u);
}

TEST_F(GameFilesTest, WithoutAnArchiveTheFolderServes)
{
    Write("a.txt", "folder");
    // No Vermora.dat exists here. A missing archive is accepted, while a damaged one raises in the
    // constructor.
    GameFiles files("", "Vermora.dat");
    EXPECT_EQ(Loaded(files, "a.txt"), "folder");
}

TEST_F(GameFilesTest, DamagedArchivesAndMembersRaise)
{
    Write("Vermora.dat", "not an archive");
    EXPECT_EQ(TestData::ErrorOf([] { GameFiles("", "Vermora.dat"); }), "Can't load blob file system BECAUSE Invalid magic");

    // A member whose LZ4 stream is cut: loading and the existence test both raise.
    std::string stream = TestData::Text(Pack::CompressLz4BlockStream(TestData::Compressible(5000, 2)));
    // Only the member's compressed stream loses its last 10 bytes; the archive around it is well
    // formed. The constructor therefore succeeds and the damage shows when the member is read.
    std::vector<Pack::ArchiveMember> members = {{"bad.xml", TestData::MakeFile(stream.substr(0, stream.size() - 10))}};
    Corvane::ptr<Corvane::MemoryStream> archive(new Corvane::MemoryStream());
    Pack::WriteBlobArchive(*archive, members);
    Write("Vermora.dat", TestData::Text(archive->ToFile()));
    // A good loose file of the same name must not hide the damage: the archive member still comes
    // first and its error is passed on.
    Write("bad.xml", "<ok/>");

    GameFiles files("", "Vermora.dat");
    EXPECT_EQ(TestData::ErrorOf([&] { files.Load("bad.xml"); }), "Can't read data");
    EXPECT_EQ(TestData::ErrorOf([&] { files.Exists("bad.xml"); }), "Can't read data");
}

TEST_F(GameFilesTest, DamagedXmlIsReportedNotTakenAsEmpty)
{
    Write("good.xml", "<root><a>1</a></root>");
    // The closing root tag is left out here, and the next file has no bytes at all. LoadXml
    // answers false for both.
    Write("bad.xml", "<root><a>1</a>");
    Write("empty.xml", "");
    GameFiles files("", "Vermora.dat");

    tinyxml2::XMLDocument document;
    EXPECT_TRUE(files.LoadXml(document, "good.xml"));
    ASSERT_TRUE(document.RootElement());
    EXPECT_STREQ(document.RootElement()->Name(), "root");

    tinyxml2::XMLDocument damaged;
    EXPECT_FALSE(files.LoadXml(damaged, "bad.xml"));
    EXPECT_TRUE(damaged.Error());
    tinyxml2::XMLDocument empty;
    EXPECT_FALSE(files.LoadXml(empty, "empty.xml"));

    tinyxml2::XMLDocument missing;
    // A file that isn't there raises, as it does in Load, so callers can tell it from one that
    // fails to parse.
    EXPECT_EQ(TestData::ErrorOf([&] { (void)files.LoadXml(missing, "none.xml"); }), "Failed to load file none.xml");
}

TEST_F(GameFilesTest, SavingReplacesTheFileWhole)
{
    GameFiles files("", "Vermora.dat");
    tinyxml2::XMLDocument document;
    document.Parse("<settings><user login=\"w\"/></settings>");

    EXPECT_TRUE(files.SaveXml("Settings.xml", document));
    EXPECT_EQ(Read("Settings.xml"), "<settings>\n    <user login=\"w\"/>\n</settings>\n");

    // One missing folder level is made; two are not.
    EXPECT_TRUE(files.SaveXml("Levels/new.xml", document));
    EXPECT_TRUE(fs::exists("Levels/new.xml"));
    EXPECT_FALSE(files.SaveXml("Deep/er/new.xml", document));
    EXPECT_FALSE(fs::exists("Deep"));

    // A save that cannot be written keeps the old file and reports the failure.
    Write("Kept/level.xml", "old level");
    // A folder takes the name of the temporary file, which is the target's name with ".tmp" added.
    // The new text then has nowhere to go, and the save must fail before it touches the old file.
    fs::create_directories("Kept/level.xml.tmp");
    EXPECT_FALSE(files.SaveXml("Kept/level.xml", document));
    EXPECT_EQ(Read("Kept/level.xml"), "old level");

    // The second document is shorter than the first, so a save that wrote over the old bytes
    // without cutting the file would leave a tail behind.
    document.Parse("<settings/>");
    EXPECT_TRUE(files.SaveXml("Settings.xml", document));
    EXPECT_EQ(Read("Settings.xml"), "<settings/>\n");
    EXPECT_FALSE(fs::exists("Settings.xml.tmp"));
}

TEST_F(GameFilesTest, SavingKeepsLinksAndPermissionsAndLeavesNoTemporaryFile)
{
    GameFiles files("", "Vermora.dat");
    tinyxml2::XMLDocument document;
    document.Parse("<map/>");

    Write("Shared/real.xml", "old");
    // These are the rights 0640. A new file often gets read access for others as well, so a save
    // that replaced the file without carrying its rights over would show.
    fs::permissions("Shared/real.xml", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_directories("Levels");
    // A relative link is resolved from the folder that holds it, hence the step up out of Levels.
    fs::create_symlink("../Shared/real.xml", "Levels/linked.xml");
    ASSERT_TRUE(files.SaveXml("Levels/linked.xml", document));
    EXPECT_TRUE(fs::is_symlink("Levels/linked.xml")) << "the link stays a link";
    EXPECT_EQ(Read("Shared/real.xml"), "<map/>\n");
    EXPECT_EQ(fs::status("Shared/real.xml").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A backslash names the same file for every step: saved, or on failure removed.
    EXPECT_TRUE(files.SaveXml("Levels\\back.xml", document));
    EXPECT_EQ(Read("Levels/back.xml"), "<map/>\n");
    // A folder stands where the file should go, so this save can't finish, and the listing below
    // shows whether its temporary file was cleaned up.
    fs::create_directories("Levels/taken.xml");
    EXPECT_FALSE(files.SaveXml("Levels\\taken.xml", document));
    // The names in all three folders are compared as one list, so a leftover of any kind shows, be
    // it a ".tmp" file or one with a backslash in its name.
    std::vector<std::string> names;
    for (const fs::path& folderName : {fs::path("."), fs::path("Levels"), fs::path("Shared")})
        for (const fs::directory_entry& entry : fs::directory_iterator(folderName))
            names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Levels", "Shared", "back.xml", "linked.xml", "real.xml", "taken.xml"}));
}

TEST_F(GameFilesTest, NamesThatAreNotUtf8AreMissingFiles)
{
    GameFiles files("", "Vermora.dat");
    Write("Levels/blank.lua", "-- blank");
    tinyxml2::XMLDocument document;
    document.Parse("<map/>");
    // The bytes FF and FE never occur in UTF-8. The C3 used below is the other kind of damage, a
    // two-byte sequence cut off after its first byte.
    const std::string bad = "Levels/\xff\xfe.xml";
    EXPECT_FALSE(files.Exists(bad));
    EXPECT_FALSE(files.DirectoryExists("Levels/\xc3"));
    EXPECT_FALSE(files.SaveXml(bad, document));
    // The bad name is tried as the target and then as the source, since either one must be refused
    // with an exception.
    EXPECT_THROW(files.CopyFile("Levels/blank.lua", bad), Common::Exception);
    EXPECT_THROW(files.CopyFile(bad, "Levels/copy.lua"), Common::Exception);
    try
    {
        (void)files.Load(bad);
        ADD_FAILURE() << "a name that is not UTF-8 loads";
    }
    catch (Corvane::Exception* error)
    {
        // The exception is thrown as a pointer, so the handler hands it to a temporary ptr, which
        // ends with the statement.
        Corvane::ptr<Corvane::Exception>::FromRaw(error);
    }
}

TEST_F(GameFilesTest, CopyingNeverOverwrites)
{
    GameFiles files("", "Vermora.dat");
    Write("Levels/blank.lua", "-- blank");
    Write("Levels/taken.lua", "-- mine");

    files.CopyFile("Levels/blank.lua", "Levels/copy.lua");
    EXPECT_EQ(Read("Levels/copy.lua"), "-- blank");
    // An existing target raises, and its contents are checked afterwards to show that nothing was
    // written before the refusal.
    EXPECT_THROW(files.CopyFile("Levels/blank.lua", "Levels/taken.lua"), Common::Exception);
    EXPECT_EQ(Read("Levels/taken.lua"), "-- mine");
    try
    {
        files.CopyFile("none.lua", "x.lua");
        ADD_FAILURE() << "copying a missing file succeeds";
    }
    catch (const Common::Exception& error)
    {
        EXPECT_STREQ(error.what(), "Cant copy file 'none.lua' ? 'x.lua'");
    }

    // The empty name stands for the working folder itself, while the name of a plain file doesn't
    // count as a directory.
    EXPECT_TRUE(files.DirectoryExists(""));
    EXPECT_TRUE(files.DirectoryExists("Levels"));
    EXPECT_FALSE(files.DirectoryExists("Levels/blank.lua"));
    EXPECT_FALSE(files.DirectoryExists("Nothing"));
}

TEST_F(GameFilesTest, CaseConverterTables)
{
    // The two sets are paired by position in characters, not bytes: À with à, B with b, C with c,
    // the second B with x, and É with é. The repeated B tells whether a later pair may replace an
    // earlier one.
    Write("Case.xml", "<case><uppercase>ÀBCBÉ</uppercase><lowercase>àbcxé</lowercase></case>");
    Write("Missing.xml", "<case><uppercase>AB</uppercase></case>");
    Write("Mismatch.xml", "<case><uppercase>AB</uppercase><lowercase>a</lowercase></case>");
    // The closing case tag is missing, so this fails as XML although both sets are there; it is
    // reported with the same message as a file that lacks a set.
    Write("Damaged.xml", "<case><uppercase>AB</uppercase><lowercase>ab</lowercase>");
    // The root element may have any name, and two empty sets match in length, so the file is valid
    // and the converter changes nothing.
    Write("Empty.xml", "<anything><uppercase/><lowercase></lowercase></anything>");
    GameFiles files("", "Vermora.dat");

    CaseConverter converter(files, "Case.xml");
    EXPECT_EQ(converter.Convert(0xC0), 0xE0u);
    EXPECT_EQ(converter.Convert('B'), uint32_t('b')) << "the first occurrence wins";
    EXPECT_EQ(converter.Convert(0xC9), 0xE9u);
    // A character in neither set comes back as it is.
    EXPECT_EQ(converter.Convert('z'), uint32_t('z'));
    EXPECT_EQ(CaseConverter(files, "Empty.xml").Convert('A'), uint32_t('A'));

    struct Case
    {
        const char* name;
        const char* error;
    };
    for (Case c : {Case{"Missing.xml", "Unknown format of case converting file"}, Case{"Damaged.xml", "Unknown format of case converting file"},
             Case{"Mismatch.xml", "Case covertion sets mismatch"}})
    {
        try
        {
            CaseConverter broken(files, c.name);
            ADD_FAILURE() << c.name << " loads";
        }
        catch (const Common::Exception& error)
        {
            EXPECT_STREQ(error.what(), c.error) << c.name;
        }
    }
}

TEST_F(GameFilesTest, RequestsAndFailuresAreLogged)
{
    Write("bad.xml", "<open>");
    tinyxml2::XMLDocument document;
    document.Parse("<a/>");
    // The relative name puts the log into the test's own folder.
    ASSERT_TRUE(Common::OpenLog("Log.txt"));
    {
        GameFiles files("", "Vermora.dat");
        EXPECT_NE(TestData::ErrorOf([&] { files.Load("none.xml"); }), "");
        EXPECT_FALSE(files.LoadXml(document, "bad.xml"));
        EXPECT_FALSE(files.SaveXml("No/Such/a.xml", document));
    }
    // Logging is process-wide, so it is switched off before the log is read and before TearDown
    // deletes the folder.
    Common::CloseLog();
    std::string log = Read("Log.txt");
    // Each text is looked for anywhere in the log, so time stamps and other lines don't matter.
    for (const char* line : {"Request loading of file 'none.xml'", "Request loading of file 'bad.xml'",
             "Error parsing of file 'bad.xml'", "Error saving of file 'No/Such/a.xml'"})
        EXPECT_NE(log.find(line), std::string::npos) << line << " is not in the log:" << log;
}
