#include "common/GameFiles.h"

#include "common/Exception.h"
#include "common/Log.h"
#include "common/StringEdit.h"
#include "engine/base/Exception.h"
#include "engine/base/StringConversions.h"
#include "engine/platform/Win32FileSystem.h"

#include <tinyxml2.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>

namespace Vermora
{
namespace
{
void LogSaveError(const std::string& path)
{
    LogMessage("Error saving of file '" + path + "'");
}

// Writes all bytes and closes the file; false, with the file removed, when any step failed.
bool WriteWhole(const std::string& path, const char* bytes, size_t size)
{
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    bool written = std::fwrite(bytes, 1, size, file) == size;
    written = std::fflush(file) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written)
        std::remove(path.c_str());
    return written;
}
} // namespace

GameFiles::GameFiles(const std::string& dataFolder, const std::string& archiveName)
    : dataFolder(dataFolder)
    , nativeFiles(new Corvane::Platform::Win32FileSystem(""))
{
    Corvane::ptr<Corvane::Data::BlobFileSystem> archive;
    if (Corvane::ptr<Corvane::File> archiveFile = nativeFiles->TryLoadFile(archiveName))
        archive = new Corvane::Data::BlobFileSystem(archiveFile);
    files = new CunningFileSystem(nativeFiles, archive);
}

bool GameFiles::Exists(const std::string& name)
{
    return files->TryLoadFile(name) != nullptr;
}

LoadedFile GameFiles::Load(const std::string& name)
{
    LogMessage("Request loading of file '" + name + "'");
    return LoadedFile(files->LoadFile(name));
}

bool GameFiles::LoadXml(tinyxml2::XMLDocument& document, const std::string& name)
{
    LoadedFile file = Load(name);
    tinyxml2::XMLError result = document.Parse(static_cast<const char*>(file.GetData()), file.GetSize());
    if (result == tinyxml2::XML_SUCCESS)
        return true;
    LogMessage("Error parsing of file '" + name + "': " + document.ErrorStr());
    return false;
}

bool GameFiles::SaveXml(const std::string& name, const tinyxml2::XMLDocument& document)
{
    // One spelling for the C library and the system calls alike, so the temporary file written
    // is the one moved or removed.
    std::string path = name;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string temporary = path + ".tmp";
    std::u16string widePath;
    std::u16string wideTemporary;
    if (!Corvane::TryUtf8ToUtf16(path, widePath) || !Corvane::TryUtf8ToUtf16(temporary, wideTemporary))
    {
        LogSaveError(name);
        return false;
    }
    size_t separator = path.find_last_of('/');
    if (separator != std::string::npos)
    {
        std::string folder = path.substr(0, separator);
        if (!DirectoryExists(folder))
            CreateDirectoryW(Corvane::Utf8ToUtf16(folder).c_str(), nullptr);
    }

    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // The printer writes no carriage return of its own; one inside a value would be read back as a
    // line feed, so it is written as a character reference.
    std::string text = ReplaceAll(std::string(printer.CStr(), size_t(printer.CStrSize() - 1)), "\r", "&#13;");
    if (!WriteWhole(temporary, text.data(), text.size()))
    {
        LogSaveError(name);
        return false;
    }
    // An existing file is replaced in place, keeping a symbolic link and the file's permissions.
    bool exists = GetFileAttributesW(widePath.c_str()) != INVALID_FILE_ATTRIBUTES;
    bool placed = exists ? ReplaceFileW(widePath.c_str(), wideTemporary.c_str(), nullptr, 0, nullptr, nullptr)
                         : MoveFileExW(wideTemporary.c_str(), widePath.c_str(), MOVEFILE_REPLACE_EXISTING);
    if (!placed)
    {
        DeleteFileW(wideTemporary.c_str());
        LogSaveError(name);
        return false;
    }
    return true;
}

void GameFiles::CopyFile(const std::string& source, const std::string& target)
{
    std::u16string wideSource;
    std::u16string wideTarget;
    if (!Corvane::TryUtf8ToUtf16(source, wideSource) || !Corvane::TryUtf8ToUtf16(target, wideTarget) ||
        !CopyFileW(wideSource.c_str(), wideTarget.c_str(), TRUE))
        throw Common::Exception("Cant copy file '" + source + "' ? '" + target + "'");
}

bool GameFiles::DirectoryExists(const std::string& path)
{
    if (path.empty())
        return true;
    std::u16string wide;
    if (!Corvane::TryUtf8ToUtf16(path, wide))
        return false;
    DWORD attributes = GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
} // namespace Vermora
