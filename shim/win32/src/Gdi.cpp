/*
 * Provides the small part of GDI that icons, cursors and OpenGL windows need. Bitmaps live in one
 * process-wide list that owns them, and a bitmap handle is the address of its list entry until
 * DeleteObject removes it. Device contexts aren't allocated per call: GetDC returns the one inside
 * the window or a shared screen one. The pixel format functions keep their result in the window's
 * device context.
 */
#include "Display.h"
#include "GdiObjects.h"
#include "WindowTable.h"

#include <bit>

namespace
{
// Bitmaps are for icons and cursors: a side longer than this is refused.
constexpr LONG MaxBitmapSide = 65536;

// The list holds pointers rather than bitmaps so that a handle stays valid when the vector grows
// and moves its elements.
std::vector<std::unique_ptr<HBITMAP__>>& Bitmaps()
{
    static std::vector<std::unique_ptr<HBITMAP__>> bitmaps;
    return bitmaps;
}

HDC__& ScreenDc()
{
    static HDC__ screen;
    return screen;
}

struct StockBrush
{
    int index;
};

// Only the address serves as the handle. It isn't in the bitmap list, so DeleteObject tests for it
// separately.
StockBrush BlackBrush{BLACK_BRUSH};

HBITMAP AddBitmap(std::unique_ptr<HBITMAP__> bitmap)
{
    Bitmaps().push_back(std::move(bitmap));
    return Bitmaps().back().get();
}

// One channel of a pixel, taken through its mask and scaled to 8 bits.
Uint32 Channel(Uint32 pixel, Uint32 mask)
{
    // countr_zero of 0 is 32, and shifting a 32-bit value that far is undefined, so an absent
    // channel has to leave early.
    if (mask == 0)
        return 0;
    Uint32 value = (pixel & mask) >> std::countr_zero(mask);
    int bits = std::popcount(mask);
    // Wide channels drop their low bits and narrow ones are stretched so that full stays full. A
    // 5-bit 31 gives 31 * 255 / 31 = 255, and 16 gives 131; a 10-bit 1023 gives 1023 >> 2 = 255.
    return bits >= 8 ? value >> (bits - 8) : value * 255 / ((1u << bits) - 1);
}
} // namespace

namespace GdiObjects
{
// The handle is only compared with live entries, never dereferenced, so a deleted or foreign one
// gives null.
const HBITMAP__* FindBitmap(HBITMAP bitmap)
{
    for (auto& entry : Bitmaps())
        if (entry.get() == bitmap)
            return entry.get();
    return nullptr;
}
} // namespace GdiObjects

HDC GetDC(HWND handle)
{
    if (handle == nullptr)
        return &ScreenDc();
    HWND__* window = WindowTable::Find(handle);
    return window != nullptr ? &window->dc : nullptr;
}

// Nothing is freed, because device contexts belong to their window or are static.
int ReleaseDC(HWND, HDC dc)
{
    return dc != nullptr ? 1 : 0;
}

int GetDeviceCaps(HDC dc, int index)
{
    if (dc == nullptr || index != LOGPIXELSX)
        return 0;
    return static_cast<int>(LayerDpi());
}

HGDIOBJ GetStockObject(int index)
{
    return index == BLACK_BRUSH ? &BlackBrush : nullptr;
}

// 32-bit device-independent pixels, bottom-up for a positive height, with BI_RGB or the header's masks.
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits, const BITMAPINFO*, UINT)
{
    // The null tests come first because the later terms read the header. The lower height limit
    // also keeps the negation below from overflowing, and masks are accepted only when biSize
    // covers the V5 header they are read from.
    bool valid = dc != nullptr && header != nullptr && init == CBM_INIT && bits != nullptr &&
                 header->biSize >= sizeof(BITMAPINFOHEADER) && header->biPlanes == 1 && header->biBitCount == 32 &&
                 header->biWidth > 0 && header->biWidth <= MaxBitmapSide && header->biHeight != 0 &&
                 header->biHeight >= -MaxBitmapSide && header->biHeight <= MaxBitmapSide &&
                 (header->biCompression == BI_RGB ||
                  (header->biCompression == BI_BITFIELDS && header->biSize >= sizeof(BITMAPV5HEADER)));
    if (!valid)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The layout BI_RGB uses: blue in the lowest byte, then green and red. The alpha mask isn't
    // used for BI_RGB.
    Uint32 red = 0x00FF0000;
    Uint32 green = 0x0000FF00;
    Uint32 blue = 0x000000FF;
    Uint32 alpha = 0xFF000000;
    if (header->biCompression == BI_BITFIELDS)
    {
        auto v5 = reinterpret_cast<const BITMAPV5HEADER*>(header);
        red = v5->bV5RedMask;
        green = v5->bV5GreenMask;
        blue = v5->bV5BlueMask;
        alpha = v5->bV5AlphaMask;
    }
    auto bitmap = std::make_unique<HBITMAP__>();
    bitmap->width = header->biWidth;
    bitmap->height = header->biHeight > 0 ? header->biHeight : -header->biHeight;
    bitmap->argb.resize(static_cast<size_t>(bitmap->width) * bitmap->height);
    auto source = static_cast<const Uint8*>(bits);
    for (int row = 0; row < bitmap->height; ++row)
    {
        // Rows are stored top-down. For a positive height of 3, row 0 is taken from source row 2
        // and row 2 from source row 0.
        int sourceRow = header->biHeight > 0 ? bitmap->height - 1 - row : row;
        const Uint8* line = source + static_cast<size_t>(sourceRow) * bitmap->width * 4;
        for (int column = 0; column < bitmap->width; ++column)
        {
            const Uint8* bytes = line + column * 4;
            // Assembles a little-endian pixel: bytes 10 20 30 40 (hex) give 0x40302010. The last
            // byte is widened to unsigned first, since shifting it as an int could reach the sign
            // bit.
            Uint32 pixel = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<Uint32>(bytes[3]) << 24);
            // The fourth byte carries no alpha in BI_RGB, so the pixel is made opaque: 0x40302010
            // is stored as 0xFF302010.
            Uint32 a = header->biCompression == BI_RGB ? 255 : Channel(pixel, alpha);
            bitmap->argb[static_cast<size_t>(row) * bitmap->width + column] =
                (a << 24) | (Channel(pixel, red) << 16) | (Channel(pixel, green) << 8) | Channel(pixel, blue);
        }
    }
    return AddBitmap(std::move(bitmap));
}

// Only monochrome masks: the colour bitmap's alpha already says which pixels show.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void*)
{
    if (width <= 0 || height <= 0 || width > MaxBitmapSide || height > MaxBitmapSide || planes != 1 ||
        bitsPerPixel != 1)
    {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Only the size is recorded. argb is left unfilled, so code that reads pixels can't assume
    // width * height of them.
    auto bitmap = std::make_unique<HBITMAP__>();
    bitmap->width = width;
    bitmap->height = height;
    return AddBitmap(std::move(bitmap));
}

BOOL DeleteObject(HGDIOBJ object)
{
    if (object == &BlackBrush)
        return TRUE;
    auto& bitmaps = Bitmaps();
    auto count = bitmaps.size();
    // Comparing sizes before and after tells whether the handle was known; unknown or already
    // deleted ones answer FALSE.
    std::erase_if(bitmaps, [object](const std::unique_ptr<HBITMAP__>& entry) { return entry.get() == object; });
    return bitmaps.size() != count ? TRUE : FALSE;
}

// X11 fixes a window's visual when it is made, so OpenGL windows all have the one format, number 1.
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* descriptor)
{
    // All three flags are required together. The window must also still be in the table and have
    // its own device context, since the format is remembered there.
    constexpr DWORD Needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    bool valid = dc != nullptr && dc->window != nullptr && WindowTable::Find(dc->window) != nullptr &&
                 (dc->window->classStyle & CS_OWNDC) != 0 && descriptor != nullptr &&
                 descriptor->nSize == sizeof(PIXELFORMATDESCRIPTOR) && descriptor->nVersion == 1 &&
                 (descriptor->dwFlags & Needed) == Needed && descriptor->iPixelType == PFD_TYPE_RGBA;
    if (!valid)
    {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return 0;
    }
    return 1;
}

BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* descriptor)
{
    // Runs the same checks as ChoosePixelFormat again. Setting the format a second time is allowed
    // as long as it is the same one.
    if (format != 1 || ChoosePixelFormat(dc, descriptor) != 1 || (dc->pixelFormat != 0 && dc->pixelFormat != format))
    {
        SetLastError(ERROR_INVALID_PIXEL_FORMAT);
        return FALSE;
    }
    dc->pixelFormat = format;
    return TRUE;
}

int GetPixelFormat(HDC dc)
{
    // Searches the window table by device context, so one that belongs to no window is reported as
    // an invalid handle, apart from a window whose format hasn't been set.
    HWND window = WindowTable::FindByDc(dc);
    if (window == nullptr || window->dc.pixelFormat == 0)
    {
        SetLastError(window == nullptr ? ERROR_INVALID_HANDLE : ERROR_INVALID_PIXEL_FORMAT);
        return 0;
    }
    return window->dc.pixelFormat;
}
