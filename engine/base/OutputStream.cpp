/*
 * Passes a file on as one Write of its whole block.
 */
#include "engine/base/OutputStream.h"

#include "engine/base/File.h"

namespace Corvane
{
void OutputStream::WriteFile(const ptr<File>& file)
{
    Write(file->GetData(), file->GetSize());
}
} // namespace Corvane
