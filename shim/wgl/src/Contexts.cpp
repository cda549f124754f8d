/*
 * Owns the rendering contexts in one table, where erasing an entry also deletes its SDL context. A
 * handle is the address of its heap object, so it stays valid while the table grows.
 */
#include "Contexts.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
struct SdlContextDeleter
{
    void operator()(HGLRC__* context) const
    {
        SDL_GL_DeleteContext(context->sdl);
        delete context;
    }
};

using ContextPtr = std::unique_ptr<HGLRC__, SdlContextDeleter>;

std::vector<ContextPtr>& Table()
{
    static std::vector<ContextPtr> contexts;
    return contexts;
}
} // namespace

namespace Contexts
{
HGLRC Add(SDL_GLContext sdl)
{
    Table().push_back(ContextPtr(new HGLRC__{sdl}));
    return Table().back().get();
}

HGLRC__* Find(HGLRC context)
{
    // Only addresses are compared, so a deleted handle is never read through.
    for (auto& entry : Table())
        if (entry.get() == context)
            return entry.get();
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
}

void Remove(HGLRC context)
{
    std::erase_if(Table(), [context](const ContextPtr& entry) { return entry.get() == context; });
}
} // namespace Contexts
