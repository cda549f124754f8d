/*
 * Keeps the show counter, clip rectangle, current cursor and created icons in one shared state and
 * carries them over to SDL. ShowCursor and ClipCursor store their value first and then reapply
 * both to the windows, since hiding and clipping together decide the relative mode.
 * CreateIconIndirect turns a colour bitmap into a handle that the shared list owns until
 * DestroyIcon or DestroyCursor, each of which accepts only its own kind.
 */
#include "GdiObjects.h"
#include "SdlVideo.h"
#include "WindowTable.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr WORD ArrowId = 32512;

struct MouseState
{
    // Zero or more shows the cursor: from 0, one hide gives -1 and hides it, and after two hides
    // it takes two shows to bring it back.
    int showCount = 0;
    std::optional<RECT> clip;
    HCURSOR current = nullptr;
    // Owns the created handles. A handle stays valid until its entry is erased, because growing
    // the vector moves only the unique_ptrs.
    std::vector<std::unique_ptr<HICON__>> icons;
};

MouseState& Mouse()
{
    static MouseState mouse;
    return mouse;
}

bool Contains(const RECT& outer, const RECT& inner)
{
    // Shared edges count as inside, so a clip equal to the window's own rectangle passes.
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Applies the show counter and the clip rectangle to SDL. A hidden cursor kept inside a window reports
// relative motion past the window's edges, as raw input does.
void ApplyMouseState()
{
    MouseState& mouse = Mouse();
    SDL_ShowCursor(mouse.showCount >= 0 ? SDL_ENABLE : SDL_DISABLE);
    bool clipped = false;
    for (HWND handle : WindowTable::All())
    {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        SDL_GetWindowPosition(handle->sdl.get(), &x, &y);
        SDL_GetWindowSize(handle->sdl.get(), &width, &height);
        if (mouse.clip && Contains(RECT{x, y, x + width, y + height}, *mouse.clip))
        {
            // The clip is in screen coordinates and SDL wants window coordinates: with the window
            // at (100, 50), a clip starting at (150, 80) starts at (50, 30).
            SDL_Rect area{mouse.clip->left - x, mouse.clip->top - y, mouse.clip->right - mouse.clip->left,
                          mouse.clip->bottom - mouse.clip->top};
            SDL_SetWindowMouseRect(handle->sdl.get(), &area);
            clipped = true;
        }
        else
        {
            // Drops a restriction left by an earlier clip, also on windows that don't wholly
            // contain the new one.
            SDL_SetWindowMouseRect(handle->sdl.get(), nullptr);
        }
    }
    SDL_SetRelativeMouseMode(clipped && mouse.showCount < 0 ? SDL_TRUE : SDL_FALSE);
}

HICON__* FindIcon(HICON icon, bool isIcon)
{
    for (auto& entry : Mouse().icons)
        if (entry.get() == icon && entry->isIcon == isIcon)
            return entry.get();
    return nullptr;
}

BOOL DestroyIconOrCursor(HICON icon, bool isIcon)
{
    if (FindIcon(icon, isIcon) == nullptr)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The current handle is cleared before its entry is erased, or SetCursor would later return a
    // dangling pointer.
    if (Mouse().current == icon)
        Mouse().current = nullptr;
    std::erase_if(Mouse().icons, [icon](const std::unique_ptr<HICON__>& entry) { return entry.get() == icon; });
    return TRUE;
}
} // namespace

int ShowCursor(BOOL show)
{
    Mouse().showCount += show ? 1 : -1;
    // The counter changes even without video; the next successful call here or in ClipCursor
    // applies it.
    if (EnsureSdlVideo())
        ApplyMouseState();
    return Mouse().showCount;
}

BOOL ClipCursor(const RECT* rect)
{
    // An empty rectangle passes; only inverted edges are refused.
    if (rect != nullptr && (rect->right < rect->left || rect->bottom < rect->top))
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    Mouse().clip = rect != nullptr ? std::optional<RECT>(*rect) : std::nullopt;
    if (EnsureSdlVideo())
        ApplyMouseState();
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    if (!EnsureSdlVideo())
        return FALSE;
    return SDL_WarpMouseGlobal(x, y) == 0 ? TRUE : FALSE;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    HCURSOR previous = Mouse().current;
    Mouse().current = cursor;
    if (cursor != nullptr && cursor->cursor != nullptr)
        SDL_SetCursor(cursor->cursor.get());
    return previous;
}

HCURSOR LoadCursorW(HINSTANCE, LPCWSTR name)
{
    if (reinterpret_cast<uintptr_t>(name) != ArrowId)
    {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    // One shared arrow, made at first use and tried again on the next call if creation fails. It
    // isn't in the icon list, so DestroyCursor refuses it.
    static HICON__ arrow;
    if (arrow.cursor == nullptr && EnsureSdlVideo())
    {
        arrow.isIcon = false;
        arrow.cursor.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    }
    return arrow.cursor != nullptr ? &arrow : nullptr;
}

HICON CreateIconIndirect(const ICONINFO* info)
{
    // The pixels come from the colour bitmap alone; the mask only has to exist.
    const HBITMAP__* colour = info != nullptr ? GdiObjects::FindBitmap(info->hbmColor) : nullptr;
    if (colour == nullptr || colour->argb.empty() || GdiObjects::FindBitmap(info->hbmMask) == nullptr ||
        !EnsureSdlVideo())
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, colour->width, colour->height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface == nullptr)
    {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    // Copied row by row, since the surface's pitch is in bytes and may exceed four times the
    // width.
    for (int row = 0; row < colour->height; ++row)
        std::copy_n(colour->argb.data() + static_cast<size_t>(row) * colour->width, colour->width,
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + row * surface->pitch));
    auto icon = std::make_unique<HICON__>();
    icon->isIcon = info->fIcon != FALSE;
    if (!icon->isIcon)
    {
        icon->cursor.reset(SDL_CreateColorCursor(surface.get(), static_cast<int>(info->xHotspot),
                                                 static_cast<int>(info->yHotspot)));
        // A driver that draws no pointer (offscreen, dummy) has no default cursor and makes none; the
        // handle is still a cursor, and showing it changes nothing on screen.
        if (icon->cursor == nullptr && SDL_GetDefaultCursor() != nullptr)
        {
            SetLastError(ERROR_NOT_SUPPORTED);
            return nullptr;
        }
    }
    icon->surface = std::move(surface);
    Mouse().icons.push_back(std::move(icon));
    return Mouse().icons.back().get();
}

BOOL DestroyIcon(HICON icon)
{
    return DestroyIconOrCursor(icon, true);
}

BOOL DestroyCursor(HCURSOR cursor)
{
    return DestroyIconOrCursor(cursor, false);
}
