#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <malloc.h>

namespace
{
// Heaps are the ordinary allocator; the handle only has to be non-null and needs no set-up, so
// heaps can be made during static initialisation.
constinit char heapTag = 0;
} // namespace

HANDLE HeapCreate(DWORD, SIZE_T, SIZE_T)
{
    return &heapTag;
}

BOOL HeapDestroy(HANDLE)
{
    return TRUE;
}

BOOL HeapSetInformation(HANDLE, HEAP_INFORMATION_CLASS, void*, SIZE_T)
{
    return TRUE;
}

LPVOID HeapAlloc(HANDLE, DWORD, SIZE_T bytes)
{
    void* block = std::malloc(std::max<SIZE_T>(bytes, 1));
    if (block == nullptr)
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return block;
}

BOOL HeapFree(HANDLE, DWORD, LPVOID block)
{
    std::free(block);
    return TRUE;
}

HANDLE GetProcessHeap()
{
    return &heapTag;
}

SIZE_T HeapCompact(HANDLE, DWORD)
{
    malloc_trim(0);
    SetLastError(ERROR_SUCCESS);
    return 0;
}
