#pragma once

// WGL: rendering contexts on the windows' device contexts, buffer swaps, and the context-creation and
// swap-interval extensions. Contexts are SDL's OpenGL contexts; OpenGL itself comes through GLEW.

#include <GL/glew.h>
#include <windows.h>

typedef struct HGLRC__* HGLRC;
// Returns void rather than INT_PTR: casting it to any function type then compiles without a warning.
typedef void (*PROC)();

// A legacy (compatibility) context on the DC's window; the current context stays as it was.
HGLRC wglCreateContext(HDC dc);
BOOL wglDeleteContext(HGLRC context);
// Null context: no context is current afterwards (the DC is not looked at).
BOOL wglMakeCurrent(HDC dc, HGLRC context);
HGLRC wglGetCurrentContext();
HDC wglGetCurrentDC();
// Null while no context is current, as under Windows.
PROC wglGetProcAddress(LPCSTR name);
BOOL SwapBuffers(HDC dc);

// WGL_ARB_create_context and WGL_ARB_create_context_profile.
#define WGL_CONTEXT_MAJOR_VERSION_ARB 0x2091
#define WGL_CONTEXT_MINOR_VERSION_ARB 0x2092
#define WGL_CONTEXT_FLAGS_ARB 0x2094
#define WGL_CONTEXT_PROFILE_MASK_ARB 0x9126
#define WGL_CONTEXT_DEBUG_BIT_ARB 0x0001
#define WGL_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB 0x0002
#define WGL_CONTEXT_CORE_PROFILE_BIT_ARB 0x00000001
#define WGL_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB 0x00000002
#define ERROR_INVALID_VERSION_ARB 0x2095
#define ERROR_INVALID_PROFILE_ARB 0x2096

typedef HGLRC (*PFNWGLCREATECONTEXTATTRIBSARBPROC)(HDC dc, HGLRC shareContext, const int* attribList);
// Attribute pairs ended by 0; the current context stays as it was. Null (ERROR_INVALID_VERSION_ARB) for a
// version or profile the driver refuses.
HGLRC wglCreateContextAttribsARB(HDC dc, HGLRC shareContext, const int* attribList);

// WGL_EXT_swap_control: the interval applies to the window the current context draws into.
typedef BOOL (*PFNWGLSWAPINTERVALEXTPROC)(int interval);
typedef int (*PFNWGLGETSWAPINTERVALEXTPROC)();
BOOL wglSwapIntervalEXT(int interval);
int wglGetSwapIntervalEXT();

namespace WglShim
{
// Whether the current context's driver offers WGL_EXT_swap_control; false while none is current.
bool IsSwapControlOffered();
} // namespace WglShim

#define WGLEW_EXT_swap_control (WglShim::IsSwapControlOffered() ? GL_TRUE : GL_FALSE)
