/*
 * Answers each compile with a small text file whose number goes up by one, so successive results
 * of one compiler differ whatever source they were given.
 */
#include "tests/support/graphics/RecordingResources.h"

#include "engine/base/MemoryFile.h"

#include <cstring>
#include <string>

namespace Corvane::Graphics
{
ptr<File> RecordingShaderCompiler::Compile(const ShaderSource&)
{
    std::string text = "compiled shader " + std::to_string(++compiled);
    tracker.GetLog().Call("Compile");
    ptr<MemoryFile> file(new MemoryFile(static_cast<uint32_t>(text.size())));
    std::memcpy(file->GetData(), text.data(), text.size());
    return file;
}
} // namespace Corvane::Graphics
