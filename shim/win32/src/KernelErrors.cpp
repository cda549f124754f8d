/*
 * Turns POSIX errors into Windows last-error codes. FailWithErrno translates and passes on to
 * FailWith, which records the code and returns FALSE, so a BOOL function can fail in a single
 * return statement. Functions that return handles call it and then return their own failure value.
 */
#include "KernelErrors.h"

#include <cerrno>

namespace
{
DWORD CodeOfErrno(int error)
{
    switch (error)
    {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case EACCES:
    case EPERM:
    // Opening a directory for writing gives EISDIR, which matches the code CreateFileW sets itself
    // for directories.
    case EISDIR:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case ENOSPC:
    case EDQUOT:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case EBUSY:
    case ETXTBSY:
        return ERROR_BUSY;
    case EIO:
        return ERROR_READ_FAULT;
    // Errors without a case of their own still need a non-zero code, or the caller would see a
    // failure with no reason.
    default:
        return ERROR_INVALID_PARAMETER;
    }
}
} // namespace

BOOL FailWithErrno(int error)
{
    return FailWith(CodeOfErrno(error));
}

BOOL FailWith(DWORD code)
{
    SetLastError(code);
    return FALSE;
}
