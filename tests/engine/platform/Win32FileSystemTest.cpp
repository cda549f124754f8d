/*
 * Runs the Win32 file system against real files in a temporary folder, with the Win32 calls
 * answered by a shim. Most tests put files in place with the standard library and read them
 * through the class under test, so a fault in saving can't hide one in loading. Failures are
 * compared as whole texts: each level adds its own message, joined by BECAUSE, down to the
 * system's text. The shim can also make a chosen call fail, for errors that are hard to cause with
 * real files.
 */
#include "engine/base/EmptyFile.h"
#include "engine/base/Exception.h"
#include "engine/base/PartFile.h"
#include "engine/base/StringConversions.h"
#include "engine/platform/Win32File.h"
#include "engine/platform/Win32FileSystem.h"
#include "tests/engine/support/ErrorOf.h"

#include <Win32KernelTesting.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

namespace
{
using namespace Corvane;
using Corvane::Platform::Win32FileSystem;
using Win32Shim::Testing::FileCall;
namespace fs = std::filesystem;

using Corvane::Testing::ErrorOf;

// Gives each test its own folder, with a random number in the name so that runs at the same time
// don't meet, and a file system rooted there. The destructor removes the folder with all its
// contents.
class Win32FileSystemTest : public testing::Test
{
protected:
    Win32FileSystemTest()
        : folder(fs::temp_directory_path() / ("vermora-files-" + std::to_string(std::random_device()())))
    {
        fs::create_directories(folder);
        files = new Win32FileSystem(folder.string());
    }
    ~Win32FileSystemTest() override { fs::remove_all(folder); }

    // Writes past the file system under test and creates missing parent folders, so names such as
    // "sub/deeper/c.txt" work directly.
    void Write(const std::string& name, const std::string& contents)
    {
        fs::create_directories((folder / name).parent_path());
        std::ofstream(folder / name, std::ios::binary) << contents;
    }
    // The path as the file system gives it to the system.
    std::string WindowsPath(const std::string& name)
    {
        // The root's own slashes are turned as well: "/tmp/x" with "Levels/none.xml" becomes
        // "\tmp\x\Levels\none.xml".
        std::string path = folder.string() + "\\" + name;
        std::replace(path.begin(), path.end(), '/', '\\');
        return path;
    }

    fs::path folder;
    ptr<Win32FileSystem> files;
};

// LoadFile raises where TryLoadFile returns an empty pointer. The line break at the end belongs to
// the system's text and is kept in the message.
TEST_F(Win32FileSystemTest, MissingFileRaisesTheChainWithTheSystemText)
{
    EXPECT_EQ(ErrorOf([&] { files->LoadFile("Levels/none.xml"); }),
              "Can't load file \"Levels/none.xml\" as \"" + WindowsPath("Levels/none.xml") +
                  "\" BECAUSE Can't open file BECAUSE No such file or directory\r\n");
    EXPECT_FALSE(files->TryLoadFile("Levels/none.xml"));
    EXPECT_EQ(ErrorOf([&] { files->LoadStream("none"); }),
              "Can't load file \"none\" as \"" + WindowsPath("none") +
                  "\" as stream BECAUSE Can't open file BECAUSE No such file or directory\r\n");
}

TEST_F(Win32FileSystemTest, SavedFileLoadsBackMapped)
{
    // 70000 bytes go past 65536, so the contents don't fit into a single 64 KB block. The fixed
    // seed gives the same bytes on each run.
    std::string contents(70000, '\0');
    std::mt19937 random(3);
    for (char& c : contents)
        c = char(random());
    // Saved with a leading slash and loaded without one: both names mean the same file under the
    // root.
    files->SaveFile(StringToFile(contents), "/out.bin");
    ptr<File> loaded = files->LoadFile("out.bin");
    EXPECT_TRUE(loaded.DynamicCast<Platform::Win32File>());
    EXPECT_EQ(FileToString(loaded), contents);
}

// Windows can't map a file of length zero, so an empty file has to come back as an EmptyFile and
// not as a mapped one.
TEST_F(Win32FileSystemTest, EmptyFileIsAnEmptyFile)
{
    Write("empty.txt", "");
    ptr<File> loaded = files->LoadFile("empty.txt");
    EXPECT_TRUE(loaded.DynamicCast<EmptyFile>());
    EXPECT_EQ(loaded->GetSize(), 0u);
}

// With no root, a name is used as the full path, and there is no folder to list, so GetFileNames
// adds nothing.
TEST_F(Win32FileSystemTest, EmptyRootTakesNamesAsPaths)
{
    Write("Levels/a.xml", "<box/>");
    ptr<FileSystem> native = new Win32FileSystem("");
    EXPECT_EQ(FileToString(native->LoadFile((folder / "Levels/a.xml").string())), "<box/>");
    std::vector<std::string> list;
    native->GetFileNames(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(Win32FileSystemTest, PartFileKeepsItsMappedParentAlive)
{
    Write("data.bin", "0123456789");
    ptr<File> part;
    {
        // The only other pointer to the whole file ends with this block, so the part itself has to
        // keep the mapping alive. Four bytes from offset 3 of "0123456789" are "3456".
        ptr<File> whole = files->LoadFile("data.bin");
        part = new PartFile(whole, 3, 4);
    }
    EXPECT_EQ(FileToString(part), "3456");
}

// Entries are hidden either by a leading dot or by the file attribute, and both kinds are left
// out. GetDirectoryEntries lists one level with bare names; GetFileNames goes down through the
// folders, starts each name with a slash and puts a folder before its contents.
TEST_F(Win32FileSystemTest, ListsVisibleEntriesWithFoldersMarked)
{
    Write("a.txt", "a");
    Write(".hidden", "h");
    Write("secret.txt", "s");
    Write("sub/b.txt", "b");
    Write("sub/deeper/c.txt", "c");
    Win32Shim::Testing::SetHidden((folder / "secret.txt").string(), true);

    std::vector<std::string> entries;
    files->GetDirectoryEntries("/", entries);
    EXPECT_EQ(entries, (std::vector<std::string>{"a.txt", "sub/"}));

    std::vector<std::string> all;
    files->GetFileNames(all);
    EXPECT_EQ(all, (std::vector<std::string>{"/a.txt", "/sub/", "/sub/b.txt", "/sub/deeper/", "/sub/deeper/c.txt"}));

    // A missing folder gives an empty list, not an exception.
    std::vector<std::string> none;
    files->GetDirectoryEntries("missing/", none);
    EXPECT_TRUE(none.empty());
    Win32Shim::Testing::SetHidden((folder / "secret.txt").string(), false);
}

TEST_F(Win32FileSystemTest, StreamsReadWriteAndSkipToTheEnd)
{
    {
        // The block ends the output stream before the file is opened for reading.
        ptr<OutputStream> out = files->SaveStream("stream.txt");
        out->Write("hello ", 6);
        out->WriteFile(StringToFile("world"));
    }
    ptr<InputStream> in = files->LoadStream("stream.txt");
    char word[5];
    EXPECT_EQ(in->Read(word, 5), 5u);
    EXPECT_EQ(std::string(word, 5), "hello");
    EXPECT_EQ(in->Skip(1), 1u);
    // "hello world" has 11 bytes: after reading 5 and skipping 1, only 5 are left, so Skip returns
    // 5 and not the 100 asked for. At the end both Skip and Read return 0.
    EXPECT_EQ(in->Skip(100), 5u);
    EXPECT_EQ(in->Skip(1), 0u);
    EXPECT_EQ(in->Read(word, 5), 0u);
}

TEST_F(Win32FileSystemTest, ModificationTimeIsInSecondsSince1970)
{
    Write("dated.txt", "x");
    // A time 50 hours back can't be mistaken for the moment the file was written.
    auto when = fs::file_time_type::clock::now() - std::chrono::hours(50);
    fs::last_write_time(folder / "dated.txt", when);
    // The file clock may count from another start than 1970, so the time goes through the system
    // clock before it is cut to whole seconds.
    auto expected = std::chrono::duration_cast<std::chrono::seconds>(
                        fs::file_time_type::clock::to_sys(when).time_since_epoch())
                        .count();
    EXPECT_EQ(files->GetFileMTime("dated.txt"), expected);
    EXPECT_EQ(ErrorOf([&] { files->GetFileMTime("none"); }),
              "Can't get mtime of \"none\" BECAUSE Can't open file BECAUSE No such file or directory\r\n");
}

// Each prepared failure hits the next call of its kind, so it is set right before the action it is
// meant for. The message then has to name that step: mapping, writing or creating.
TEST_F(Win32FileSystemTest, SystemFailuresNameTheStepThatFailed)
{
    Write("data.bin", "data");
    Win32Shim::Testing::FailNextFileCall(FileCall::Map, ERROR_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(ErrorOf([&] { files->LoadFile("data.bin"); }),
              "Can't load file \"data.bin\" as \"" + WindowsPath("data.bin") +
                  "\" BECAUSE Can't create file mapping BECAUSE Cannot allocate memory\r\n");

    Win32Shim::Testing::FailNextFileCall(FileCall::Write, ERROR_DISK_FULL);
    EXPECT_EQ(ErrorOf([&] { files->SaveFile(StringToFile("x"), "full.bin"); }),
              "Can't save file \"full.bin\" as \"" + WindowsPath("full.bin") +
                  "\" BECAUSE Can't write file BECAUSE No space left on device\r\n");

    Win32Shim::Testing::FailNextFileCall(FileCall::Open, ERROR_ACCESS_DENIED);
    EXPECT_EQ(ErrorOf([&] { files->SaveFile(StringToFile("x"), "denied.bin"); }),
              "Can't save file \"denied.bin\" as \"" + WindowsPath("denied.bin") +
                  "\" BECAUSE Can't create file BECAUSE Permission denied\r\n");

    // The stream is opened before the failure is set, so only its Write is hit. Here the text is
    // short, without the path or the system's reason.
    ptr<OutputStream> out = files->SaveStream("stream.bin");
    Win32Shim::Testing::FailNextFileCall(FileCall::Write, ERROR_DISK_FULL);
    EXPECT_EQ(ErrorOf([&] { out->Write("x", 1); }), "Disk write error");
}

// A folder counts as nothing to load: TryLoadFile returns an empty pointer and doesn't raise.
TEST_F(Win32FileSystemTest, DirectoryIsNotAFile)
{
    fs::create_directories(folder / "dir");
    EXPECT_FALSE(files->TryLoadFile("dir"));
}
} // namespace
