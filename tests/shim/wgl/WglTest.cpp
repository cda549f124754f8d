/*
 * Drives the wgl calls, the ARB context creation and the swap functions on real windows, checking
 * results, last errors and, in one test, the pixel that reaches the screen. A test makes an
 * OpenGlWindow, gets a context for its DC, makes that context current, and only then calls OpenGL.
 * CreateCoreContext returns with nothing current, so its callers make the new context current
 * themselves. The version limit and the swap control switch belong to the shim and outlast a test,
 * which is why the fixture's TearDown puts them back.
 */
#include "OpenGlWindow.h"
#include "LeakSuppressions.h"
#include "ShownPixel.h"

#include <GL/wglew.h>
#include <WglShimTesting.h>
#include <gtest/gtest.h>

#include <array>

namespace
{
using WglShim::Testing::WglCall;

// Name and value pairs, closed by a 0 where a name would stand. The 0 after WGL_CONTEXT_FLAGS_ARB
// is a value, so it does not end the list.
constexpr int Core33[] = {WGL_CONTEXT_MAJOR_VERSION_ARB,
                          3,
                          WGL_CONTEXT_MINOR_VERSION_ARB,
                          3,
                          WGL_CONTEXT_FLAGS_ARB,
                          0,
                          WGL_CONTEXT_PROFILE_MASK_ARB,
                          WGL_CONTEXT_CORE_PROFILE_BIT_ARB,
                          0};

class WglTest : public testing::Test
{
protected:
    // Runs after a failed ASSERT too, when the test body has returned early and may have left a
    // context current.
    void TearDown() override
    {
        wglMakeCurrent(nullptr, nullptr);
        // The pair 0, 0 sets no limit: the rows of Refusals that are not about versions use it as
        // well.
        WglShim::Testing::SetMaxContextVersion(0, 0);
        WglShim::Testing::SetSwapControlOffered(true);
        PinOpenGlDrivers();
    }

    // The device's way in: a legacy context made current, the ARB entry point, a core context.
    HGLRC CreateCoreContext(HDC dc, const int* attributes = Core33)
    {
        HGLRC temporary = wglCreateContext(dc);
        // The ASSERT macros need a function returning void, so failures here are only recorded and
        // the caller has to check the returned context.
        EXPECT_NE(temporary, nullptr);
        EXPECT_TRUE(wglMakeCurrent(dc, temporary));
        // The lookup answers null while no context is current, so the temporary one must be
        // current by now.
        auto createContext =
            reinterpret_cast<PFNWGLCREATECONTEXTATTRIBSARBPROC>(wglGetProcAddress("wglCreateContextAttribsARB"));
        EXPECT_NE(createContext, nullptr);
        HGLRC context = createContext != nullptr ? createContext(dc, nullptr, attributes) : nullptr;
        EXPECT_EQ(wglGetCurrentContext(), temporary) << "creating a context leaves the current one";
        // The temporary context is deleted while current, which also releases it from the DC.
        EXPECT_TRUE(wglDeleteContext(temporary));
        EXPECT_EQ(wglGetCurrentContext(), nullptr) << "the deleted current context is current no more";
        return context;
    }
};

TEST_F(WglTest, CoreContextFromTheArbPathRunsGlew)
{
    OpenGlWindow hidden(false);
    HGLRC context = CreateCoreContext(hidden.dc);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(wglMakeCurrent(hidden.dc, context));
    EXPECT_EQ(wglGetCurrentContext(), context);
    EXPECT_EQ(wglGetCurrentDC(), hidden.dc);

    // glewInit reads this flag while it loads the entry points, so it has to be set first.
    glewExperimental = GL_TRUE;
    ASSERT_EQ(glewInit(), GLEW_OK);
    GLint major = 0;
    GLint minor = 0;
    GLint profile = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    // The driver may give a newer version than the one asked for: 3.3 makes 303 and passes, 4.1
    // makes 401 and passes, 3.2 makes 302 and fails.
    EXPECT_GE(major * 100 + minor, 303);
    EXPECT_NE(profile & GL_CONTEXT_CORE_PROFILE_BIT, 0);
    EXPECT_TRUE(wglDeleteContext(context));
}

TEST_F(WglTest, ClearedColourReachesTheVisibleWindowAfterTheSwap)
{
    OpenGlWindow hidden(false);
    OpenGlWindow visible(true, 64, 48);
    HGLRC context = CreateCoreContext(hidden.dc);
    ASSERT_NE(context, nullptr);
    ASSERT_TRUE(wglMakeCurrent(hidden.dc, context));
    glewExperimental = GL_TRUE;
    ASSERT_EQ(glewInit(), GLEW_OK);

    // Both windows have the one pixel format, so the context moves to the game window's DC.
    ASSERT_TRUE(wglMakeCurrent(visible.dc, context));
    EXPECT_EQ(wglGetCurrentDC(), visible.dc);
    // The context took its viewport from the 1x1 hidden window when it was first made current, and
    // moving it to another DC leaves that viewport alone.
    glViewport(0, 0, 64, 48);
    // Multiples of 1/255 come out exact in 8-bit channels: 51, 102 and 204 are 0x33, 0x66 and
    // 0xCC, the 0x3366CC compared below.
    glClearColor(51 / 255.0f, 102 / 255.0f, 204 / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_NE(ShownPixel(visible.handle, 32, 24), 0x3366CCu) << "nothing shows before the swap";
    EXPECT_TRUE(SwapBuffers(visible.dc));
    // Waits until the queued OpenGL work is done before the screen is read.
    glFinish();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(ShownPixel(visible.handle, 32, 24), 0x3366CCu);
    EXPECT_TRUE(wglDeleteContext(context));
}

TEST_F(WglTest, SwapIntervalIsSetAndReadBackWhereTheDriverOffersIt)
{
    OpenGlWindow visible(true, 32, 32);
    HGLRC context = CreateCoreContext(visible.dc);
    ASSERT_TRUE(wglMakeCurrent(visible.dc, context));
    auto setInterval = reinterpret_cast<PFNWGLSWAPINTERVALEXTPROC>(wglGetProcAddress("wglSwapIntervalEXT"));
    // The looked-up pointer must be the linked function itself, so that calls through either are
    // counted together.
    ASSERT_EQ(setInterval, &wglSwapIntervalEXT);
    // Clears the counts of the set-up, leaving just the loop's three calls for the check below.
    WglShim::Testing::ResetCallCounts();
    // Xvfb's software driver has no swap control: then the extension is not offered and every set fails.
    bool offered = WGLEW_EXT_swap_control;
    // The interval goes up, down and up again, so the value read back has to follow each set and
    // can't be a constant.
    for (int interval : {1, 0, 1})
    {
        EXPECT_EQ(setInterval(interval) == TRUE, offered) << interval;
        EXPECT_EQ(wglGetSwapIntervalEXT(), offered ? interval : 0) << interval;
    }
    // Refused sets are counted too, so the number is 3 with or without swap control.
    EXPECT_EQ(WglShim::Testing::GetCallCounts().swapInterval, 3);
    WglShim::Testing::SetSwapControlOffered(false);
    // The macro is evaluated again here, so it must follow the switch and not an answer kept from
    // before.
    EXPECT_FALSE(WGLEW_EXT_swap_control);
    EXPECT_TRUE(wglDeleteContext(context));
}

TEST_F(WglTest, SharedContextSeesTheOtherContextsObjects)
{
    OpenGlWindow hidden(false);
    HGLRC first = CreateCoreContext(hidden.dc);
    ASSERT_TRUE(wglMakeCurrent(hidden.dc, first));
    glewExperimental = GL_TRUE;
    ASSERT_EQ(glewInit(), GLEW_OK);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    // A generated name becomes a buffer object only when it is first bound; without this
    // glIsBuffer would be false in the sharing context as well.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    HGLRC shared = wglCreateContextAttribsARB(hidden.dc, first, Core33);
    // The control case: with no share context the same name must mean nothing.
    HGLRC apart = wglCreateContextAttribsARB(hidden.dc, nullptr, Core33);
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(apart, nullptr);
    EXPECT_EQ(wglGetCurrentContext(), first);
    ASSERT_TRUE(wglMakeCurrent(hidden.dc, shared));
    EXPECT_TRUE(glIsBuffer(buffer));
    ASSERT_TRUE(wglMakeCurrent(hidden.dc, apart));
    EXPECT_FALSE(glIsBuffer(buffer));
    for (HGLRC context : {first, shared, apart})
        EXPECT_TRUE(wglDeleteContext(context));
}

struct Refusal
{
    // Rows shorter than nine are filled up with zeros, so a list stays terminated whatever its
    // length.
    std::array<int, 9> attributes;
    // The limit set before the attempt; 0, 0 for none.
    int maxMajor;
    int maxMinor;
    DWORD error;
    const char* what;
};

const Refusal Refusals[] = {
    {{WGL_CONTEXT_MAJOR_VERSION_ARB, 4, WGL_CONTEXT_MINOR_VERSION_ARB, 2, 0},
     4,
     1,
     ERROR_INVALID_VERSION_ARB,
     "a version above the driver's"},
    {{WGL_CONTEXT_MAJOR_VERSION_ARB, 3, WGL_CONTEXT_MINOR_VERSION_ARB, 2, 0},
     3,
     1,
     ERROR_INVALID_VERSION_ARB,
     "the oldest version tried, refused"},
    {{WGL_CONTEXT_MAJOR_VERSION_ARB, 3, WGL_CONTEXT_MINOR_VERSION_ARB, 3, WGL_CONTEXT_PROFILE_MASK_ARB, 3, 0},
     0,
     0,
     ERROR_INVALID_PROFILE_ARB,
     "two profiles at once"},
    {{WGL_CONTEXT_MAJOR_VERSION_ARB, 3, 0x2093, 1, 0}, 0, 0, ERROR_INVALID_PARAMETER, "an attribute not offered"},
    {{WGL_CONTEXT_MAJOR_VERSION_ARB, 3, WGL_CONTEXT_FLAGS_ARB, 0x10, 0},
     0,
     0,
     ERROR_INVALID_PARAMETER,
     "an unknown flag"},
};

TEST_F(WglTest, RefusedAttributesGiveNoContextAndTheError)
{
    OpenGlWindow hidden(false);
    for (const Refusal& refusal : Refusals)
    {
        WglShim::Testing::SetMaxContextVersion(refusal.maxMajor, refusal.maxMinor);
        // Two neighbouring rows expect the same error, so a code left from the row before could
        // pass for this one's.
        SetLastError(ERROR_SUCCESS);
        // Called directly, with no context current: only the lookup by name needs one.
        EXPECT_EQ(wglCreateContextAttribsARB(hidden.dc, nullptr, refusal.attributes.data()), nullptr) << refusal.what;
        EXPECT_EQ(GetLastError(), refusal.error) << refusal.what;
    }
    // The same limit that refused 4.2 in the first row must let 4.1 through.
    WglShim::Testing::SetMaxContextVersion(4, 1);
    constexpr int Core41[] = {
        WGL_CONTEXT_MAJOR_VERSION_ARB,    4, WGL_CONTEXT_MINOR_VERSION_ARB, 1, WGL_CONTEXT_PROFILE_MASK_ARB,
        WGL_CONTEXT_CORE_PROFILE_BIT_ARB, 0};
    HGLRC context = wglCreateContextAttribsARB(hidden.dc, nullptr, Core41);
    EXPECT_NE(context, nullptr) << "the limit itself is accepted";
    EXPECT_TRUE(wglDeleteContext(context));
}

TEST_F(WglTest, CallsOnWrongHandlesFailWithTheirErrors)
{
    OpenGlWindow bare(false, 1, 1, false);
    EXPECT_EQ(wglCreateContext(bare.dc), nullptr) << "no pixel format on the DC";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PIXEL_FORMAT));
    EXPECT_EQ(wglGetProcAddress("wglCreateContextAttribsARB"), nullptr) << "no context is current";

    OpenGlWindow hidden(false);
    HGLRC context = wglCreateContext(hidden.dc);
    ASSERT_NE(context, nullptr);
    // The context was made for a DC with a pixel format, and this one has none.
    EXPECT_FALSE(wglMakeCurrent(bare.dc, context));
    EXPECT_FALSE(SwapBuffers(hidden.dc)) << "nothing is current on the window";
    ASSERT_TRUE(wglMakeCurrent(hidden.dc, context));
    EXPECT_EQ(wglGetProcAddress("wglNoSuchFunction"), nullptr);
    EXPECT_TRUE(wglDeleteContext(context));
    // The handle died with the first delete, so a second delete and a later make-current both have
    // to fail.
    EXPECT_FALSE(wglDeleteContext(context));
    EXPECT_FALSE(wglMakeCurrent(hidden.dc, context));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

    // The failure is armed for one kind of call, so the wglCreateContext in between succeeds and
    // leaves it for wglMakeCurrent.
    WglShim::Testing::FailNextCall(WglCall::MakeCurrent, ERROR_INVALID_PIXEL_FORMAT);
    HGLRC next = wglCreateContext(hidden.dc);
    EXPECT_FALSE(wglMakeCurrent(hidden.dc, next));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PIXEL_FORMAT));
    EXPECT_TRUE(wglMakeCurrent(hidden.dc, next)) << "the failure was used up";
    EXPECT_TRUE(wglDeleteContext(next));
}

TEST_F(WglTest, DestroyedWindowLeavesNoCurrentContext)
{
    // Declared outside the block because the context outlives its window and is still a valid
    // handle to delete afterwards.
    HGLRC context = nullptr;
    {
        OpenGlWindow hidden(false);
        context = wglCreateContext(hidden.dc);
        ASSERT_TRUE(wglMakeCurrent(hidden.dc, context));
    }
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(wglGetCurrentDC(), nullptr);
    EXPECT_TRUE(wglDeleteContext(context));
}
} // namespace
