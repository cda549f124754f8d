#pragma once

// Private heaps and the process heap, all one allocator. Allocations of size 0 give a valid block.

#include "win32/BaseTypes.h"

enum HEAP_INFORMATION_CLASS
{
    HeapCompatibilityInformation = 0,
};

HANDLE HeapCreate(DWORD options, SIZE_T initialSize, SIZE_T maximumSize);
BOOL HeapDestroy(HANDLE heap);
BOOL HeapSetInformation(HANDLE heap, HEAP_INFORMATION_CLASS informationClass, void* information, SIZE_T length);
LPVOID HeapAlloc(HANDLE heap, DWORD flags, SIZE_T bytes);
BOOL HeapFree(HANDLE heap, DWORD flags, LPVOID block);
HANDLE GetProcessHeap();
// Gives the allocator's free pages back to the system. Answers 0 with no error: the largest free block is
// not tracked.
SIZE_T HeapCompact(HANDLE heap, DWORD flags);
