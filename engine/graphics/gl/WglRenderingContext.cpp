/*
 * Makes the OpenGL context in stages and then moves it between device contexts. A temporary
 * context is made current to look up the creation function, the versions are tried in turn, and
 * the first context obtained replaces the temporary one. A failure on the way deletes the contexts
 * made so far before it raises.
 */
#include "engine/graphics/gl/WglRenderingContext.h"

#include "engine/base/Exception.h"
#include "engine/platform/Win32Window.h"

#include <array>

namespace Corvane::Graphics
{
namespace
{
struct Version
{
    int major;
    int minor;
};

// Tried from the front, so newer versions must come first. It ends at 3.2, the first version with
// a core profile.
constexpr std::array<Version, 6> Ladder = {{{4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 3}, {3, 2}}};

HGLRC CreateCoreContext(PFNWGLCREATECONTEXTATTRIBSARBPROC create, HDC deviceContext, Version version)
{
    // Name and value pairs, closed by a single 0; the null argument below means that no objects
    // are shared with another context.
    const int attributes[] = {WGL_CONTEXT_MAJOR_VERSION_ARB,
                              version.major,
                              WGL_CONTEXT_MINOR_VERSION_ARB,
                              version.minor,
                              WGL_CONTEXT_FLAGS_ARB,
                              0,
                              WGL_CONTEXT_PROFILE_MASK_ARB,
                              WGL_CONTEXT_CORE_PROFILE_BIT_ARB,
                              0};
    return create(deviceContext, nullptr, attributes);
}
} // namespace

WglRenderingContext::WglRenderingContext()
{
    hiddenWindow = Platform::Win32Window::CreateForOpenGL("Corvane OpenGL Hidden Window", 0, 0, 1, 1, false);
    HDC deviceContext = hiddenWindow->GetDeviceContext();

    HGLRC temporary = wglCreateContext(deviceContext);
    if (temporary == nullptr || !wglMakeCurrent(deviceContext, temporary))
    {
        // The system error is fetched before the cleanup, whose own calls could overwrite it.
        ptr<Exception> cause = Exception::SystemError();
        if (temporary != nullptr)
            wglDeleteContext(temporary);
        throw new Exception("Can't make temp OpenGL context current", cause);
    }
    // wglGetProcAddress needs a current context, which is the temporary one's whole purpose.
    auto create = reinterpret_cast<PFNWGLCREATECONTEXTATTRIBSARBPROC>(wglGetProcAddress("wglCreateContextAttribsARB"));
    if (create == nullptr)
    {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(temporary);
        throw new Exception("Can't get wglCreateContextAttribsARB");
    }
    for (Version version : Ladder)
    {
        context = CreateCoreContext(create, deviceContext, version);
        if (context != nullptr)
        {
            // 4.3 is kept as 403 and 3.2 as 302.
            requestedVersion = version.major * 100 + version.minor;
            break;
        }
    }
    if (context == nullptr)
    {
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(temporary);
        throw new Exception("Can't create OpenGL window context");
    }
    // The destructor doesn't run when a constructor throws, so this branch has to delete both
    // contexts itself.
    if (!wglMakeCurrent(deviceContext, context))
    {
        ptr<Exception> cause = Exception::SystemError();
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(temporary);
        wglDeleteContext(context);
        context = nullptr;
        throw new Exception("Can't make OpenGL context current", cause);
    }
    // The new context has taken its place as the current one, so it can be deleted without
    // unbinding.
    wglDeleteContext(temporary);
}

WglRenderingContext::~WglRenderingContext()
{
    if (context != nullptr)
    {
        // Unbound first, then deleted; the hidden window is a member and is let go after this
        // body.
        wglMakeCurrent(nullptr, nullptr);
        wglDeleteContext(context);
    }
}

void WglRenderingContext::MakeCurrent(HDC deviceContext)
{
    // WGL demands that this device context has the same pixel format as the hidden window's, on
    // which the context was made.
    if (!wglMakeCurrent(deviceContext, context))
        throw new Exception("Can't bind WGL presenter", Exception::SystemError());
}

void WglRenderingContext::MakeCurrentOnHiddenWindow()
{
    if (!wglMakeCurrent(hiddenWindow->GetDeviceContext(), context))
        throw new Exception("Can't bind hidden window");
}
} // namespace Corvane::Graphics
