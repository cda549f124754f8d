#include "engine/graphics/shaders/Node.h"

namespace Corvane::Graphics::Shaders
{
namespace
{
// Nodes waiting to be deleted, linked through their own field: plain pointers, so nodes freed at any time
// (static graphs at exit included) find them valid.
thread_local Node* pending = nullptr;
thread_local bool freeing = false;
} // namespace

void Node::Free()
{
    nextPending = pending;
    pending = this;
    if (freeing)
        return;
    freeing = true;
    while (pending != nullptr)
    {
        Node* node = pending;
        pending = node->nextPending;
        node->Object::Free();
    }
    freeing = false;
}
} // namespace Corvane::Graphics::Shaders
