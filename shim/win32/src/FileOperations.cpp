/*
 * Implements Windows file calls on top of POSIX ones. Paths go through PosixPath first, and
 * failures are reported through FailWith or FailWithErrno, so errno has to be read before another
 * call can change it. CopyFileW streams the data through CopyContents and deletes a partial
 * target. MoveFileExW and ReplaceFileW rely on renaming, so the new name switches over in one
 * step.
 */
#include "KernelErrors.h"
#include "KernelTesting.h"
#include "Utf16Text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Copies from the current offsets until read returns 0. On false, the error has already gone
// through FailWithErrno.
bool CopyContents(int source, int target)
{
    char buffer[65536];
    for (;;)
    {
        ssize_t count = read(source, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return FailWithErrno(errno);
        if (count == 0)
            return true;
        // write may take less than asked: with 65536 bytes read and 40000 written, the next pass
        // sends the remaining 25536.
        for (ssize_t done = 0; done < count;)
        {
            ssize_t written = write(target, buffer + done, size_t(count - done));
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return FailWithErrno(errno);
            done += written;
        }
    }
}
} // namespace

BOOL CreateDirectoryW(LPCWSTR path, LPSECURITY_ATTRIBUTES)
{
    if (mkdir(PosixPath(path).c_str(), 0777) == 0)
        return TRUE;
    // mkdir gives EEXIST for a file of that name as well as for a directory.
    return errno == EEXIST ? FailWith(ERROR_ALREADY_EXISTS) : FailWithErrno(errno);
}

DWORD GetFileAttributesW(LPCWSTR path)
{
    std::string posixPath = PosixPath(path);
    struct stat status;
    if (stat(posixPath.c_str(), &status) != 0)
    {
        FailWithErrno(errno);
        return INVALID_FILE_ATTRIBUTES;
    }
    DWORD attributes = S_ISDIR(status.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    if (IsMarkedHidden(posixPath))
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    return attributes;
}

BOOL DeleteFileW(LPCWSTR path)
{
    return unlink(PosixPath(path).c_str()) == 0 ? TRUE : FailWithErrno(errno);
}

BOOL CopyFileW(LPCWSTR existingFileName, LPCWSTR newFileName, BOOL failIfExists)
{
    std::string targetPath = PosixPath(newFileName);
    int source = open(PosixPath(existingFileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return FailWithErrno(errno);
    struct stat status;
    // Opening a directory read-only succeeds, so it is refused here, before the target is created
    // or truncated.
    if (fstat(source, &status) != 0 || S_ISDIR(status.st_mode))
    {
        close(source);
        return FailWith(ERROR_ACCESS_DENIED);
    }
    int target = open(targetPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (failIfExists ? O_EXCL : O_TRUNC), 0666);
    if (target < 0)
    {
        // Saved because close may change errno.
        int error = errno;
        close(source);
        return FailWithErrno(error);
    }
    bool copied = CopyContents(source, target);
    // Matters only when the copy failed; a failing close of the target supplies its own error.
    DWORD error = GetLastError();
    close(source);
    // Some file systems report a failed write only at close, so the copy counts as done only after
    // this succeeds.
    if (close(target) != 0 && copied)
    {
        error = errno == ENOSPC ? ERROR_DISK_FULL : ERROR_WRITE_FAULT;
        copied = false;
    }
    if (copied)
        return TRUE;
    unlink(targetPath.c_str());
    return FailWith(error);
}

BOOL MoveFileExW(LPCWSTR existingFileName, LPCWSTR newFileName, DWORD flags)
{
    std::string source = PosixPath(existingFileName);
    std::string target = PosixPath(newFileName);
    // RENAME_NOREPLACE checks for an existing target and renames in one kernel step, leaving no
    // gap in which another process could create it.
    int result = (flags & MOVEFILE_REPLACE_EXISTING) != 0
                     ? rename(source.c_str(), target.c_str())
                     : renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    if (result == 0)
        return TRUE;
    return errno == EEXIST ? FailWith(ERROR_ALREADY_EXISTS) : FailWithErrno(errno);
}

BOOL ReplaceFileW(LPCWSTR replacedFileName, LPCWSTR replacementFileName, LPCWSTR backupFileName, DWORD, LPVOID,
                  LPVOID)
{
    if (backupFileName != nullptr)
        return FailWith(ERROR_NOT_SUPPORTED);
    std::string replacement = PosixPath(replacementFileName);
    char target[PATH_MAX];
    // Resolves symbolic links, so the file a link points to is replaced and the link stays. It
    // also fails when the file to be replaced doesn't exist.
    if (realpath(PosixPath(replacedFileName).c_str(), target) == nullptr)
        return FailWithErrno(errno);
    struct stat status;
    if (stat(target, &status) != 0)
        return FailWithErrno(errno);
    // Permissions the process may not set (another owner's file) are left as they come.
    chmod(replacement.c_str(), status.st_mode & 07777);
    return rename(replacement.c_str(), target) == 0 ? TRUE : FailWithErrno(errno);
}
