/*
 * Routes engine objects' memory through EngineHeap; Free deletes through the virtual destructor,
 * so derived parts are destroyed too.
 */
#include "engine/base/Object.h"

#include "engine/base/EngineHeap.h"

namespace Corvane
{
void Object::Free()
{
    delete this;
}

void* Object::operator new(std::size_t size)
{
    return EngineHeap::Allocate(size);
}

void Object::operator delete(void* block)
{
    EngineHeap::Free(block);
}
} // namespace Corvane
