/*
 * Serves engine allocations from one private Windows heap, kept in a function-local static, and
 * ends the process when that heap refuses a request.
 */
#include "engine/base/EngineHeap.h"

#include <windows.h>

namespace Corvane
{
namespace
{
class Heap
{
public:
    Heap() : handle(HeapCreate(0, 0, 0))
    {
        if (handle == nullptr)
            ExitProcess(1);
        ULONG lowFragmentation = 2;
        HeapSetInformation(handle, HeapCompatibilityInformation, &lowFragmentation, sizeof(lowFragmentation));
    }
    ~Heap() { HeapDestroy(handle); }

    HANDLE Get() const { return handle; }

private:
    HANDLE handle;
};

// Made on first use, so it exists before anything allocates from it.
HANDLE TheHeap()
{
    static Heap heap;
    return heap.Get();
}

// Forces the heap into being during static initialisation; the local static still covers a static
// object in another source that allocates even earlier.
const HANDLE heapAtStart = TheHeap();
} // namespace

void* EngineHeap::Allocate(std::size_t size)
{
    void* block = HeapAlloc(TheHeap(), 0, size);
    if (block == nullptr)
        ExitProcess(1);
    return block;
}

void EngineHeap::Free(void* block)
{
    if (block != nullptr && !HeapFree(TheHeap(), 0, block))
        ExitProcess(1);
}
} // namespace Corvane
