#include "engine/graphics/shaders/Node.h"

#include <vector>

namespace Corvane::Graphics::Shaders
{
void Node::Free()
{
    thread_local std::vector<Node*> pending;
    thread_local bool freeing = false;
    pending.push_back(this);
    if (freeing)
        return;
    freeing = true;
    while (!pending.empty())
    {
        Node* node = pending.back();
        pending.pop_back();
        node->Object::Free();
    }
    freeing = false;
}
} // namespace Corvane::Graphics::Shaders
