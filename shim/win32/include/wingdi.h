/*
 * Declares the drawing side of the layer: device contexts taken from windows, bitmaps made from
 * pixel memory, and the pixel format a window needs before OpenGL can use it. The records keep the
 * Win32 field order and sizes, which the assertions check. For OpenGL the order is GetDC,
 * ChoosePixelFormat, then SetPixelFormat.
 */
#pragma once

// Device contexts, bitmaps, stock objects and pixel formats.

#include <winuser.h>

typedef struct HDC__* HDC;
typedef struct HBITMAP__* HBITMAP;
typedef void* HGDIOBJ;

struct BITMAPINFOHEADER
{
    DWORD biSize;
    LONG biWidth;
    // Positive means the bottom row is stored first, negative the top row.
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

// Blue comes first in memory, the reverse of RGBA data.
struct RGBQUAD
{
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO
{
    BITMAPINFOHEADER bmiHeader;
    // Stands for a table of varying length: 256 colours need 40 + 256 * 4 = 1064 bytes, not
    // sizeof(BITMAPINFO).
    RGBQUAD bmiColors[1];
};

struct CIEXYZ
{
    LONG ciexyzX;
    LONG ciexyzY;
    LONG ciexyzZ;
};

struct CIEXYZTRIPLE
{
    CIEXYZ ciexyzRed;
    CIEXYZ ciexyzGreen;
    CIEXYZ ciexyzBlue;
};

// The first 40 bytes line up with BITMAPINFOHEADER, so a pointer to this can be passed as one; the
// size field tells them apart.
struct BITMAPV5HEADER
{
    DWORD bV5Size;
    LONG bV5Width;
    LONG bV5Height;
    WORD bV5Planes;
    WORD bV5BitCount;
    DWORD bV5Compression;
    DWORD bV5SizeImage;
    LONG bV5XPelsPerMeter;
    LONG bV5YPelsPerMeter;
    DWORD bV5ClrUsed;
    DWORD bV5ClrImportant;
    // The masks say which bits of a pixel hold each channel, and count when the compression is
    // BI_BITFIELDS.
    DWORD bV5RedMask;
    DWORD bV5GreenMask;
    DWORD bV5BlueMask;
    DWORD bV5AlphaMask;
    DWORD bV5CSType;
    CIEXYZTRIPLE bV5Endpoints;
    DWORD bV5GammaRed;
    DWORD bV5GammaGreen;
    DWORD bV5GammaBlue;
    DWORD bV5Intent;
    DWORD bV5ProfileData;
    DWORD bV5ProfileSize;
    DWORD bV5Reserved;
};

struct PIXELFORMATDESCRIPTOR
{
    // The caller sets this to sizeof(PIXELFORMATDESCRIPTOR), 40.
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};

static_assert(sizeof(BITMAPINFOHEADER) == 40 && sizeof(BITMAPV5HEADER) == 124, "bitmap header sizes");
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40, "pixel format descriptor size");

#define BI_RGB 0
#define BI_BITFIELDS 3
#define CBM_INIT 0x04
#define DIB_RGB_COLORS 0
#define BLACK_BRUSH 4
#define LOGPIXELSX 88

#define PFD_DOUBLEBUFFER 0x00000001
#define PFD_DRAW_TO_WINDOW 0x00000004
#define PFD_SUPPORT_OPENGL 0x00000020
#define PFD_TYPE_RGBA 0
#define PFD_MAIN_PLANE 0

HDC GetDC(HWND window);
// Pairs with GetDC and takes the same window.
int ReleaseDC(HWND window, HDC dc);
int GetDeviceCaps(HDC dc, int index);
HGDIOBJ GetStockObject(int index);
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
BOOL DeleteObject(HGDIOBJ object);
// Formats count from 1; 0 means failure.
int ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* descriptor);
BOOL SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR* descriptor);
// The format set on a window's DC, or 0 (last error set) when none is.
int GetPixelFormat(HDC dc);
