#pragma once

#include "engine/base/FileSystem.h"
#include "engine/base/ptr.h"
#include "engine/data/BlobFileSystem.h"

#include <string>

namespace Vermora
{
// The archive first, then the folder. An archive member is an LZ4 block stream and is decoded
// whole on every load; its decoding errors are raised, never taken for "not found".
class CunningFileSystem : public Corvane::FileSystem
{
public:
    // The archive may be null: the folder alone is used then.
    CunningFileSystem(const Corvane::ptr<Corvane::FileSystem>& folder, const Corvane::ptr<Corvane::Data::BlobFileSystem>& archive);

    // Raises "Failed to load file " + name when neither has the file.
    Corvane::ptr<Corvane::File> LoadFile(const std::string& name) override;
    Corvane::ptr<Corvane::File> TryLoadFile(const std::string& name) override;

private:
    Corvane::ptr<Corvane::FileSystem> folder;
    Corvane::ptr<Corvane::Data::BlobFileSystem> archive;
};
} // namespace Vermora
