/*
 * Creates and deletes rendering contexts for window DCs. Both creation calls find the DC's window,
 * let a test hook fail them, and pass a version, flags and profile to one helper that asks SDL for
 * the context and enters it in the table. The attribute version first turns the WGL list into such
 * a request and refuses bad values before SDL is touched.
 */
#include "Contexts.h"
#include "CurrentContext.h"
#include "DcWindow.h"
#include "Hooks.h"
#include "SdlGlState.h"

namespace
{
using WglShim::Testing::WglCall;

struct ContextRequest
{
    // A null or empty attribute list leaves these values, asking for version 1.0.
    int major = 1;
    int minor = 0;
    int flags = 0;
    int profile = 0;
};

// The legacy context of wglCreateContext: below 3.0 with no profile, SDL asks GLX for a plain context.
constexpr ContextRequest LegacyRequest{2, 1, 0, 0};

// A new context on the window, sharing objects with the given one when there is one; SDL's current
// context and attributes stay as they were.
HGLRC CreateOnWindow(SDL_Window* window, const ContextRequest& request, HGLRC__* share)
{
    // Both guards must exist before the first change below, so that each return path, failures
    // included, puts the old state back.
    KeepCurrentContext keepCurrent;
    KeepContextAttributes keepAttributes;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, request.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, request.minor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, request.flags);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, request.profile);
    // SDL shares objects only with the context current at creation, so the share context is made
    // current first. The attribute is set to 0 otherwise, or an earlier setting could cause
    // unwanted sharing.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, share != nullptr ? 1 : 0);
    if (share != nullptr && SDL_GL_MakeCurrent(window, share->sdl) != 0)
    {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    SDL_GLContext sdl = SDL_GL_CreateContext(window);
    if (sdl == nullptr)
    {
        // Every creation failure in SDL is reported as a refused version, whatever its cause.
        SetLastError(ERROR_INVALID_VERSION_ARB);
        return nullptr;
    }
    return Contexts::Add(sdl);
}

// Bits without an SDL counterpart here would be dropped silently; ParseAttributes refuses them
// before calling.
int SdlFlags(int wglFlags)
{
    int flags = 0;
    if ((wglFlags & WGL_CONTEXT_DEBUG_BIT_ARB) != 0)
        flags |= SDL_GL_CONTEXT_DEBUG_FLAG;
    if ((wglFlags & WGL_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB) != 0)
        flags |= SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG;
    return flags;
}

// False, with the last error set, for an attribute or value WGL refuses.
bool ParseAttributes(const int* list, ContextRequest& request)
{
    constexpr int KnownFlags = WGL_CONTEXT_DEBUG_BIT_ARB | WGL_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB;
    // Core applies when the list names no profile.
    int profile = WGL_CONTEXT_CORE_PROFILE_BIT_ARB;
    for (; list != nullptr && list[0] != 0; list += 2)
    {
        int value = list[1];
        switch (list[0])
        {
        case WGL_CONTEXT_MAJOR_VERSION_ARB:
            request.major = value;
            break;
        case WGL_CONTEXT_MINOR_VERSION_ARB:
            request.minor = value;
            break;
        case WGL_CONTEXT_FLAGS_ARB:
            // A flags value of 4 lies outside the known bits 1 and 2 and is refused; 3 sets both.
            if ((value & ~KnownFlags) != 0)
            {
                SetLastError(ERROR_INVALID_PARAMETER);
                return false;
            }
            request.flags = SdlFlags(value);
            break;
        case WGL_CONTEXT_PROFILE_MASK_ARB:
            profile = value;
            break;
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return false;
        }
    }
    // Exactly one profile bit must be set: a mask of 0 or 3 fails, even for versions that go on to
    // ignore the profile.
    if (profile != WGL_CONTEXT_CORE_PROFILE_BIT_ARB && profile != WGL_CONTEXT_COMPATIBILITY_PROFILE_BIT_ARB)
    {
        SetLastError(ERROR_INVALID_PROFILE_ARB);
        return false;
    }
    // Checked after the loop because major and minor may come in either order.
    if (request.major < 1 || request.minor < 0 || !Hooks::VersionAllowed(request.major, request.minor))
    {
        SetLastError(ERROR_INVALID_VERSION_ARB);
        return false;
    }
    // Profiles exist from 3.2 on; below that GLX, like WGL, ignores the mask.
    bool profiled = request.major > 3 || (request.major == 3 && request.minor >= 2);
    // With the default mask, 3.1 gives 0, while 3.2 and 4.0 give core.
    request.profile = !profiled                                     ? 0
                      : profile == WGL_CONTEXT_CORE_PROFILE_BIT_ARB ? SDL_GL_CONTEXT_PROFILE_CORE
                                                                    : SDL_GL_CONTEXT_PROFILE_COMPATIBILITY;
    return true;
}
} // namespace

HGLRC wglCreateContext(HDC dc)
{
    SDL_Window* window = OpenGlWindowOfDc(dc);
    if (window == nullptr || Hooks::FailsNow(WglCall::CreateContext))
        return nullptr;
    return CreateOnWindow(window, LegacyRequest, nullptr);
}

HGLRC wglCreateContextAttribsARB(HDC dc, HGLRC shareContext, const int* attribList)
{
    SDL_Window* window = OpenGlWindowOfDc(dc);
    if (window == nullptr || Hooks::FailsNow(WglCall::CreateContextAttribs))
        return nullptr;
    HGLRC__* share = nullptr;
    // A share handle that is not in the table ends the call, with the last error already set by
    // Find.
    if (shareContext != nullptr && (share = Contexts::Find(shareContext)) == nullptr)
        return nullptr;
    ContextRequest request;
    if (!ParseAttributes(attribList, request))
        return nullptr;
    return CreateOnWindow(window, request, share);
}

BOOL wglDeleteContext(HGLRC context)
{
    if (Contexts::Find(context) == nullptr)
        return FALSE;
    // Deleting the current context leaves none current, in SDL as in WGL.
    ForgetCurrentContext(context);
    // This comes last because it frees the object the handle points to.
    Contexts::Remove(context);
    return TRUE;
}
