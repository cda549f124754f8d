/*
 * Command line tool that packs folders into one data archive. The last path is the archive and
 * those before it are the folders. The archive is complete in memory before WriteArchive touches
 * the disk. The exit code is 0 on success, 1 on a reported failure and 2 on wrong usage.
 */
#include "engine/base/Exception.h"
#include "tools/pack/DataPacker.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace
{
int Usage()
{
    std::cerr
        << "usage: vermora-pack [--exclude NAME]... FOLDER... ARCHIVE\n"
           "Packs every file below the FOLDERs into the data archive ARCHIVE; a name may come from one folder only.\n";
    return 2;
}

// Writes beside the target and renames over it, so a failed run keeps the old archive.
void WriteArchive(const std::filesystem::path& path, const Corvane::File& archive)
{
    std::filesystem::path temporary = path;
    // Appends to the file name ("x.bin" becomes "x.bin.tmp"), so both files share a folder and the
    // rename need not cross file systems.
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(archive.GetData()), std::streamsize(archive.GetSize()));
        // Closing flushes the last buffered bytes, so a full disk shows up in the check below.
        out.close();
        if (!out)
        {
            std::filesystem::remove(temporary);
            throw std::runtime_error("Can't write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> excluded;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i)
    {
        std::string argument = argv[i];
        // An --exclude without a value after it falls through to the next branch and prints the
        // usage.
        if (argument == "--exclude" && i + 1 < argc)
            excluded.push_back(argv[++i]);
        else if (argument.starts_with("--"))
            return Usage();
        else
            paths.push_back(argument);
    }
    if (paths.size() < 2)
        return Usage();
    std::filesystem::path archivePath = paths.back();
    paths.pop_back();

    try
    {
        std::vector<Vermora::Pack::SourceFile> files =
            Vermora::Pack::ReadDataFolders({paths.begin(), paths.end()}, excluded);
        // Counted now because the vector is moved away on the next line.
        size_t count = files.size();
        Corvane::ptr<Corvane::File> archive = Vermora::Pack::PackArchive(std::move(files));
        WriteArchive(archivePath, *archive);
        std::cout << "vermora-pack: " << count << " files, " << archive->GetSize() << " bytes in "
                  << archivePath.string() << '\n';
        return 0;
    }
    catch (Corvane::Exception* error)
    {
        // Engine exceptions are thrown as pointers, which the std::exception handler below would
        // not catch.
        Corvane::ptr<Corvane::Exception> owned = Corvane::ptr<Corvane::Exception>::FromRaw(error);
        std::ostringstream text;
        owned->PrintStack(text);
        std::cerr << "vermora-pack: " << text.str() << '\n';
    }
    catch (const std::exception& error)
    {
        std::cerr << "vermora-pack: " << error.what() << '\n';
    }
    return 1;
}
