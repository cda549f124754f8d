#pragma once

// Read-only file mappings. A view stays valid after the file and mapping handles are closed.

#include "win32/BaseTypes.h"
#include <fileapi.h>

#define PAGE_READONLY 0x02u
#define FILE_MAP_READ 0x0004u

HANDLE CreateFileMappingW(HANDLE file, LPSECURITY_ATTRIBUTES security, DWORD protect, DWORD maximumSizeHigh,
                          DWORD maximumSizeLow, LPCWSTR name);
LPVOID MapViewOfFile(HANDLE mapping, DWORD desiredAccess, DWORD offsetHigh, DWORD offsetLow, SIZE_T bytesToMap);
BOOL UnmapViewOfFile(LPCVOID view);
