#pragma once

#include "common/CunningFileSystem.h"
#include "common/LoadedFile.h"
#include "engine/base/FileSystem.h"
#include "engine/base/ptr.h"

#include <string>

namespace tinyxml2
{
class XMLDocument;
}

namespace Vermora
{
// The game's one file service. Names are relative, '/'-separated keys looked up in the data
// archive first and then in the game folder; paths for saving and copying are the callers'.
class GameFiles
{
public:
    // Opens the archive when the working directory has it; a faulty archive raises its error.
    GameFiles(const std::string& dataFolder, const std::string& archiveName);

    const std::string& GetDataFolder() const { return dataFolder; }

    // Loads the file (an archive member is decoded whole) and drops it; decoding errors raise.
    bool Exists(const std::string& name);
    // Raises "Failed to load file " + name when neither place has it.
    LoadedFile Load(const std::string& name);
    // Parses the whole file into the document. False, logged, when the text is not well-formed XML:
    // the document then holds the parser's error and whatever was read before it.
    [[nodiscard]] bool LoadXml(tinyxml2::XMLDocument& document, const std::string& name);
    // Writes the document beside the path and renames it over the old file, so a failed save keeps
    // the old one. Creates one missing folder level. A carriage return in a value is written as a
    // character reference, so it reads back as itself. False, logged, when the save failed.
    [[nodiscard]] bool SaveXml(const std::string& path, const tinyxml2::XMLDocument& document);
    // Never overwrites an existing target; failure raises Common::Exception.
    void CopyFile(const std::string& source, const std::string& target);
    // True for the empty path.
    bool DirectoryExists(const std::string& path);

private:
    std::string dataFolder;
    Corvane::ptr<Corvane::FileSystem> nativeFiles;
    Corvane::ptr<CunningFileSystem> files;
};
} // namespace Vermora
