#pragma once

// Private heaps. Allocations of size 0 give a valid block.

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
