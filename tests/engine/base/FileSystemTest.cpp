/*
 * Exercises the default behaviour of FileSystem through two small subclasses that each override a
 * different part. The table version supplies TryLoadFile and directory listings, from which the
 * base derives LoadFile, LoadStream and the recursive listing. The failing version supplies only a
 * throwing LoadFile, which shows the derivation in the other direction. Operations that neither
 * subclass provides must raise their own message.
 */
#include "engine/base/Exception.h"
#include "engine/base/FileSystem.h"
#include "engine/base/StringConversions.h"
#include "tests/engine/support/ErrorOf.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using namespace Corvane;

using Corvane::Testing::ErrorOf;

// Files by name and directories as lists of entries; only what a file system must give.
class TableFileSystem : public FileSystem
{
public:
    // A missing name gives null, not an exception; the base LoadFile turns that null into its
    // error.
    ptr<File> TryLoadFile(const std::string& name) override
    {
        auto found = files.find(name);
        return found == files.end() ? nullptr : StringToFile(found->second);
    }
    // Entries are appended to the list, and an unknown directory leaves it as it was.
    void GetDirectoryEntries(const std::string& directory, std::vector<std::string>& list) override
    {
        auto found = directories.find(directory);
        if (found != directories.end())
            list.insert(list.end(), found->second.begin(), found->second.end());
    }

    std::map<std::string, std::string> files;
    std::map<std::string, std::vector<std::string>> directories;
};

class FailingFileSystem : public FileSystem
{
public:
    ptr<File> LoadFile(const std::string& name) override { throw new Exception("no " + name); }
};

TEST(FileSystemTest, LoadFileAndStreamComeFromTryLoadFile)
{
    ptr<TableFileSystem> files = new TableFileSystem();
    files->files["a.txt"] = "abc";
    EXPECT_EQ(FileToString(files->LoadFile("a.txt")), "abc");
    // The zeroed fourth byte ends the string for the comparison, since the stream delivers only 3
    // of the 4 bytes asked for.
    char read[4] = {};
    EXPECT_EQ(files->LoadStream("a.txt")->Read(read, 4), 3u);
    EXPECT_STREQ(read, "abc");
    EXPECT_EQ(ErrorOf([&] { files->LoadFile("b.txt"); }), "Can't load file b.txt");
    EXPECT_EQ(ErrorOf([&] { files->LoadStream("b.txt"); }),
              "Can't load file b.txt as stream BECAUSE Can't load file b.txt");
}

TEST(FileSystemTest, TryLoadFileDropsTheErrorOfLoadFile)
{
    ptr<FileSystem> files = new FailingFileSystem();
    EXPECT_FALSE(files->TryLoadFile("x"));
}

TEST(FileSystemTest, UnsupportedOperationsRaise)
{
    ptr<FileSystem> files = new TableFileSystem();
    std::vector<std::string> list;
    EXPECT_EQ(ErrorOf([&] { files->SaveFile(StringToFile("x"), "x"); }),
              "Saving files in this filesystem is not supported");
    EXPECT_EQ(ErrorOf([&] { files->SaveStream("x"); }), "Saving files as stream in this filesystem is not supported");
    EXPECT_EQ(ErrorOf([&] { files->GetFileMTime("x"); }), "Getting mtime in this filesystem is not supported");
    EXPECT_EQ(ErrorOf([&] { files->GetFileNames(list); }), "Getting file names in this filesystem is not supported");
    // The table version overrides GetDirectoryEntries, so the failing one is needed to reach the
    // base's refusal.
    ptr<FileSystem> bare = new FailingFileSystem();
    EXPECT_EQ(ErrorOf([&] { bare->GetDirectoryEntries("/", list); }),
              "Getting directory entries in this filesystem is not supported");
}

TEST(FileSystemTest, AllDirectoryEntriesPrefixEachLevelOnce)
{
    ptr<TableFileSystem> files = new TableFileSystem();
    // A trailing slash marks a directory to descend into. Each level is listed whole before its
    // subdirectories are walked depth first: "/sub/" and "/z/" come out together, then everything
    // below "/sub/", including "/sub/deep/c.txt", and only then "/z/d.txt". The entry "kept" was
    // there before the call and must gain no prefix.
    files->directories["/"] = {"a.txt", "sub/", "z/"};
    files->directories["/sub/"] = {"b.txt", "deep/"};
    files->directories["/sub/deep/"] = {"c.txt"};
    files->directories["/z/"] = {"d.txt"};
    std::vector<std::string> list = {"kept"};
    files->GetAllDirectoryEntries("/", list);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "/a.txt", "/sub/", "/z/", "/sub/b.txt", "/sub/deep/",
                                              "/sub/deep/c.txt", "/z/d.txt"}));
}
} // namespace
