#pragma once

#include <cstddef>

namespace Corvane
{
// The process's private heap for engine objects. It is made during static initialisation, before
// anything can allocate from it; a failure to make it, allocate or free ends the process with code 1.
class EngineHeap
{
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block);
};
} // namespace Corvane
