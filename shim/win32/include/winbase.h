#pragma once

// Copies, moves, system error texts and local memory.

#include "win32/BaseTypes.h"

#define MOVEFILE_REPLACE_EXISTING 0x00000001u

#define FORMAT_MESSAGE_ALLOCATE_BUFFER 0x00000100u
#define FORMAT_MESSAGE_IGNORE_INSERTS 0x00000200u
#define FORMAT_MESSAGE_FROM_SYSTEM 0x00001000u

// With failIfExists an existing target is left unchanged and the call fails with ERROR_FILE_EXISTS.
BOOL CopyFileW(LPCWSTR existingFileName, LPCWSTR newFileName, BOOL failIfExists);
BOOL MoveFileExW(LPCWSTR existingFileName, LPCWSTR newFileName, DWORD flags);
// Puts the replacement in the existing replaced file's place, which keeps its attributes: through
// a symbolic link the link's target is replaced, and the new file takes the old one's permissions.
// No backup (backupFileName must be null); flags and the reserved arguments are ignored.
BOOL ReplaceFileW(LPCWSTR replacedFileName, LPCWSTR replacementFileName, LPCWSTR backupFileName, DWORD flags,
                  LPVOID exclude, LPVOID reserved);

// Only FORMAT_MESSAGE_FROM_SYSTEM with FORMAT_MESSAGE_ALLOCATE_BUFFER: *buffer (passed as LPWSTR)
// receives a text ending in CR LF, to be freed with LocalFree. 0 when the code has no text.
DWORD FormatMessageW(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPWSTR buffer, DWORD size,
                     void* arguments);
HLOCAL LocalFree(HLOCAL memory);
