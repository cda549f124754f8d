/*
 * Unmaps the view on destruction, which ends pointers obtained from GetData.
 */
#include "engine/platform/Win32File.h"

#include <windows.h>

namespace Corvane::Platform
{
Win32File::~Win32File()
{
    UnmapViewOfFile(view);
}
} // namespace Corvane::Platform
