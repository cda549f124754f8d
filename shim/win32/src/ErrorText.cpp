/*
 * Turns Windows error codes into message text. A code is looked up in a fixed table, whose entry
 * supplies either its own English text or an errno value for strerror_r to word. FormatMessageW
 * adds a line break, converts the result to UTF-16 and copies it into malloc memory, which the
 * caller releases with LocalFree.
 */
#include "Utf16Text.h"

#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
struct ErrorText
{
    DWORD code;
    // The text comes from strerror for an errno value, else from the fixed text.
    int error;
    // Null means that the errno value is used; when text is set, error is ignored and the table
    // puts 0 there.
    const char* text;
};

// Searched from the top, so the first entry for a code wins.
constexpr ErrorText Texts[] = {
    {ERROR_SUCCESS, 0, "The operation completed successfully."},
    {ERROR_FILE_NOT_FOUND, ENOENT, nullptr},
    {ERROR_PATH_NOT_FOUND, ENOTDIR, nullptr},
    {ERROR_TOO_MANY_OPEN_FILES, EMFILE, nullptr},
    {ERROR_ACCESS_DENIED, EACCES, nullptr},
    {ERROR_INVALID_HANDLE, EBADF, nullptr},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM, nullptr},
    {ERROR_NO_MORE_FILES, 0, "There are no more files."},
    {ERROR_WRITE_FAULT, 0, "The system cannot write to the specified device."},
    {ERROR_READ_FAULT, EIO, nullptr},
    {ERROR_SHARING_VIOLATION, 0, "The process cannot access the file because it is being used by another process."},
    {ERROR_HANDLE_EOF, 0, "Reached the end of the file."},
    {ERROR_NOT_SUPPORTED, EOPNOTSUPP, nullptr},
    {ERROR_FILE_EXISTS, EEXIST, nullptr},
    {ERROR_INVALID_PARAMETER, EINVAL, nullptr},
    {ERROR_DISK_FULL, ENOSPC, nullptr},
    {ERROR_INSUFFICIENT_BUFFER, 0, "The data area passed to a system call is too small."},
    {ERROR_INVALID_NAME, 0, "The filename, directory name, or volume label syntax is incorrect."},
    {ERROR_MOD_NOT_FOUND, 0, "The specified module could not be found."},
    {ERROR_PROC_NOT_FOUND, 0, "The specified procedure could not be found."},
    {ERROR_NEGATIVE_SEEK, 0, "An attempt was made to move the file pointer before the beginning of the file."},
    {ERROR_DIR_NOT_EMPTY, ENOTEMPTY, nullptr},
    {ERROR_BUSY, EBUSY, nullptr},
    {ERROR_ALREADY_EXISTS, EEXIST, nullptr},
    {ERROR_FILENAME_EXCED_RANGE, ENAMETOOLONG, nullptr},
    {ERROR_DIRECTORY, 0, "The directory name is invalid."},
    {ERROR_FILE_INVALID, 0, "The volume for a file has been externally altered so that the opened file is no longer valid."},
    {ERROR_INVALID_WINDOW_HANDLE, 0, "Invalid window handle."},
    {ERROR_CANNOT_FIND_WND_CLASS, 0, "Cannot find window class."},
    {ERROR_CLASS_ALREADY_EXISTS, 0, "Class already exists."},
    {ERROR_INVALID_INDEX, 0, "Invalid index."},
    {ERROR_RESOURCE_NAME_NOT_FOUND, 0, "The specified resource name cannot be found in the image file."},
    {ERROR_INVALID_PIXEL_FORMAT, 0, "The pixel format is invalid."},
};

const ErrorText* Find(DWORD code)
{
    for (const ErrorText& entry : Texts)
        if (entry.code == code)
            return &entry;
    return nullptr;
}

std::string TextOf(const ErrorText& entry)
{
    if (entry.text != nullptr)
        return entry.text;
    char buffer[256];
    // This form of strerror_r returns the text's address, which may be a static string instead of
    // buffer. So the return value is used, and it is copied into the std::string before buffer
    // goes out of scope.
    return strerror_r(entry.error, buffer, sizeof(buffer));
}
} // namespace

DWORD FormatMessageW(DWORD flags, LPCVOID, DWORD messageId, DWORD, LPWSTR buffer, DWORD, void*)
{
    const ErrorText* entry = Find(messageId);
    // Only system messages in an allocated buffer are supported; the source, language, size and
    // insert arguments are ignored.
    if ((flags & FORMAT_MESSAGE_FROM_SYSTEM) == 0 || (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) == 0 ||
        buffer == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (entry == nullptr)
    {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    std::u16string text = Utf8ToUtf16Lenient(TextOf(*entry) + "\r\n");
    // For the text of ERROR_INVALID_INDEX, 14 units plus the line break make 16; 17 are allocated
    // to hold the terminator, and 16 is returned.
    auto* copy = static_cast<WCHAR*>(std::malloc((text.size() + 1) * sizeof(WCHAR)));
    if (copy == nullptr)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER, buffer is really the address of the caller's pointer,
    // hence the cast when the copy is stored.
    std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(WCHAR));
    *reinterpret_cast<LPWSTR*>(buffer) = copy;
    return DWORD(text.size());
}

HLOCAL LocalFree(HLOCAL memory)
{
    // Pairs with the malloc in FormatMessageW, so only memory from that allocator may come here;
    // null does nothing.
    std::free(memory);
    return nullptr;
}
