#pragma once

#include "engine/base/RefCounted.h"

#include <cstddef>

namespace Corvane
{
// Base of every engine class: allocated from the engine heap, freed through its deleting destructor.
class Object : public RefCounted
{
public:
    void Free() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block);
};
} // namespace Corvane
