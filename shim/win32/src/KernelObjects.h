#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// What a kernel HANDLE points to.
struct KernelObject
{
    virtual ~KernelObject() = default;
};

struct FileObject : KernelObject
{
    explicit FileObject(int fd) : fd(fd) {}
    ~FileObject() override;
    int fd;
};

// The file's contents are read into memory when a view is made.
struct MappingObject : KernelObject
{
    MappingObject(int fd, uint64_t size) : fd(fd), size(size) {}
    ~MappingObject() override;
    int fd;
    uint64_t size;
};

struct FindObject : KernelObject
{
    std::vector<WIN32_FIND_DATAW> entries;
    std::size_t next = 0;
};

// The object of that kind behind the handle, or null (last error ERROR_INVALID_HANDLE).
template <typename T>
T* KernelObjectOf(HANDLE handle)
{
    T* object = handle == nullptr || handle == INVALID_HANDLE_VALUE
                    ? nullptr
                    : dynamic_cast<T*>(static_cast<KernelObject*>(handle));
    if (object == nullptr)
        SetLastError(ERROR_INVALID_HANDLE);
    return object;
}
