/*
 * Implements Win32 file handles on top of POSIX descriptors. CreateFileW wraps an open descriptor
 * in a FileObject and hands out its address as the handle; the other calls turn that handle back
 * into the object through KernelObjectOf, which sets the last error when it doesn't fit. Open,
 * read and write first give TakeInjectedFault a chance to fail them, so tests can force errors.
 * CloseHandle ends the object's life, and the descriptor closes with it.
 */
#include "KernelErrors.h"
#include "KernelObjects.h"
#include "KernelTesting.h"
#include "Utf16Text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Win32Shim::Testing::FileCall;

namespace
{
// Only the two generic bits are looked at. With neither set, the descriptor is O_PATH, which
// serves fstat but can't read or write.
int OpenFlags(DWORD access, DWORD disposition)
{
    int flags = O_CLOEXEC;
    bool reading = (access & GENERIC_READ) != 0;
    bool writing = (access & GENERIC_WRITE) != 0;
    if (reading && writing)
        flags |= O_RDWR;
    else if (writing)
        flags |= O_WRONLY;
    else if (reading)
        flags |= O_RDONLY;
    else
        flags |= O_PATH;
    switch (disposition)
    {
    case CREATE_NEW:
        return flags | O_CREAT | O_EXCL;
    case CREATE_ALWAYS:
        return flags | O_CREAT | O_TRUNC;
    case OPEN_ALWAYS:
        return flags | O_CREAT;
    case TRUNCATE_EXISTING:
        return flags | O_TRUNC;
    // CreateFileW has already rejected values outside CREATE_NEW to TRUNCATE_EXISTING, so
    // OPEN_EXISTING is what lands here: no creation and no truncation.
    default:
        return flags;
    }
}
} // namespace

FileObject::~FileObject()
{
    close(fd);
}

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD, LPSECURITY_ATTRIBUTES, DWORD creationDisposition,
                   DWORD, HANDLE)
{
    if (TakeInjectedFault(FileCall::Open))
        return INVALID_HANDLE_VALUE;
    // The range check has to come before OpenFlags, whose default case would treat an unknown
    // disposition as a plain open.
    if (fileName == nullptr || creationDisposition < CREATE_NEW || creationDisposition > TRUNCATE_EXISTING)
    {
        FailWith(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    int fd = open(PosixPath(fileName).c_str(), OpenFlags(desiredAccess, creationDisposition), 0666);
    if (fd < 0)
    {
        FailWithErrno(errno);
        return INVALID_HANDLE_VALUE;
    }
    struct stat status;
    // POSIX lets a directory be opened for reading, so it is turned away here by hand. Only a
    // desired access of 0 may hold a directory.
    if (desiredAccess != 0 && fstat(fd, &status) == 0 && S_ISDIR(status.st_mode))
    {
        close(fd);
        FailWith(ERROR_ACCESS_DENIED);
        return INVALID_HANDLE_VALUE;
    }
    // The cast matters: a HANDLE is a void pointer, and KernelObjectOf reads it back as
    // KernelObject* before its dynamic_cast, so the pointer stored must be of exactly that type.
    return static_cast<KernelObject*>(new FileObject(fd));
}

// Asking for the base type accepts file, mapping and find objects alike; the virtual destructor
// then releases what each one holds. The handle dangles afterwards and must not be used again.
BOOL CloseHandle(HANDLE handle)
{
    KernelObject* object = KernelObjectOf<KernelObject>(handle);
    if (object == nullptr)
        return FALSE;
    delete object;
    return TRUE;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED)
{
    // Cleared before anything can fail, so a caller never sees a stale count.
    if (bytesRead != nullptr)
        *bytesRead = 0;
    FileObject* object = KernelObjectOf<FileObject>(file);
    if (object == nullptr)
        return FALSE;
    if (TakeInjectedFault(FileCall::Read))
        return FALSE;
    DWORD total = 0;
    // read may return less than asked, so this loops until the request is filled or the file ends.
    // Asking for 100 bytes with 30 left reads 30, then 0, and succeeds with a count of 30.
    while (total < bytesToRead)
    {
        ssize_t count = read(object->fd, static_cast<char*>(buffer) + total, bytesToRead - total);
        // A signal interrupted the call before it moved any data, so the same range is tried
        // again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
        {
            if (bytesRead != nullptr)
                *bytesRead = total;
            return FailWithErrno(errno);
        }
        if (count == 0)
            break;
        total += DWORD(count);
    }
    if (bytesRead != nullptr)
        *bytesRead = total;
    return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten, LPOVERLAPPED)
{
    if (bytesWritten != nullptr)
        *bytesWritten = 0;
    FileObject* object = KernelObjectOf<FileObject>(file);
    if (object == nullptr)
        return FALSE;
    if (TakeInjectedFault(FileCall::Write))
        return FALSE;
    DWORD total = 0;
    while (total < bytesToWrite)
    {
        ssize_t count = write(object->fd, static_cast<const char*>(buffer) + total, bytesToWrite - total);
        if (count < 0 && errno == EINTR)
            continue;
        // Zero counts as failure here, unlike in ReadFile: retrying a write that makes no progress
        // could loop forever. errno means nothing in that case, hence the fixed code.
        if (count <= 0)
        {
            if (bytesWritten != nullptr)
                *bytesWritten = total;
            return count < 0 ? FailWithErrno(errno) : FailWith(ERROR_WRITE_FAULT);
        }
        total += DWORD(count);
    }
    if (bytesWritten != nullptr)
        *bytesWritten = total;
    return TRUE;
}

BOOL GetFileSizeEx(HANDLE file, PLARGE_INTEGER size)
{
    FileObject* object = KernelObjectOf<FileObject>(file);
    if (object == nullptr)
        return FALSE;
    struct stat status;
    if (fstat(object->fd, &status) != 0)
        return FailWithErrno(errno);
    size->QuadPart = status.st_size;
    return TRUE;
}

BOOL SetFilePointerEx(HANDLE file, LARGE_INTEGER distance, PLARGE_INTEGER newPointer, DWORD moveMethod)
{
    FileObject* object = KernelObjectOf<FileObject>(file);
    if (object == nullptr)
        return FALSE;
    int whence = moveMethod == FILE_BEGIN ? SEEK_SET : moveMethod == FILE_CURRENT ? SEEK_CUR : SEEK_END;
    // Values past FILE_END were mapped to SEEK_END above, so they must be refused before lseek
    // moves the file position.
    if (moveMethod > FILE_END)
        return FailWith(ERROR_INVALID_PARAMETER);
    off_t position = lseek(object->fd, off_t(distance.QuadPart), whence);
    // whence is known to be valid by now, so EINVAL points to the resulting offset: moving -20
    // from position 10 would give -10.
    if (position < 0)
        return errno == EINVAL ? FailWith(ERROR_NEGATIVE_SEEK) : FailWithErrno(errno);
    if (newPointer != nullptr)
        newPointer->QuadPart = position;
    return TRUE;
}

BOOL GetFileTime(HANDLE file, LPFILETIME creationTime, LPFILETIME lastAccessTime, LPFILETIME lastWriteTime)
{
    FileObject* object = KernelObjectOf<FileObject>(file);
    if (object == nullptr)
        return FALSE;
    struct stat status;
    if (fstat(object->fd, &status) != 0)
        return FailWithErrno(errno);
    auto toFileTime = [](const timespec& time, LPFILETIME target) {
        if (target == nullptr)
            return;
        // FILETIME counts 100-nanosecond ticks from 1601, Unix time counts seconds from 1970, and
        // 11644473600 seconds lie between them. Unix time 0 becomes 116444736000000000 ticks,
        // which is then split into two 32-bit halves.
        uint64_t ticks = (uint64_t(time.tv_sec) + 11644473600u) * 10000000u + uint64_t(time.tv_nsec) / 100;
        target->dwLowDateTime = DWORD(ticks);
        target->dwHighDateTime = DWORD(ticks >> 32);
    };
    // st_ctim is the time of the last status change, which stands in for the creation time.
    toFileTime(status.st_ctim, creationTime);
    toFileTime(status.st_atim, lastAccessTime);
    toFileTime(status.st_mtim, lastWriteTime);
    return TRUE;
}
