// Preloaded into the game: counts the fragments each presented frame shades, how many frames are shown and
// how often the frame buffer drawn into changes (each change ends a pass of the rasterizer). Each swap of the
// window closes one frame's query. Every half second it writes "seconds frames fragments drawableWidth
// drawableHeight countsInvocations targetChanges" (totals since start) to the file named by VERMORA_FRAME_PROBE.
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glx.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
using SwapWindow = void (*)(SDL_Window*);

struct Probe
{
    PFNGLGENQUERIESPROC genQueries = nullptr;
    PFNGLBEGINQUERYPROC beginQuery = nullptr;
    PFNGLENDQUERYPROC endQuery = nullptr;
    PFNGLGETQUERYOBJECTUI64VPROC getQueryResult = nullptr;
    GLuint query = 0;
    GLenum target = GL_SAMPLES_PASSED;
    bool running = false;
    unsigned long long frames = 0;
    unsigned long long fragments = 0;
    unsigned long long targetChanges = 0;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastWrite = start;

    bool Ready()
    {
        if (query)
            return true;
        genQueries = reinterpret_cast<PFNGLGENQUERIESPROC>(SDL_GL_GetProcAddress("glGenQueries"));
        beginQuery = reinterpret_cast<PFNGLBEGINQUERYPROC>(SDL_GL_GetProcAddress("glBeginQuery"));
        endQuery = reinterpret_cast<PFNGLENDQUERYPROC>(SDL_GL_GetProcAddress("glEndQuery"));
        getQueryResult =
            reinterpret_cast<PFNGLGETQUERYOBJECTUI64VPROC>(SDL_GL_GetProcAddress("glGetQueryObjectui64v"));
        if (!genQueries || !beginQuery || !endQuery || !getQueryResult)
            return false;
        // Fragment shader invocations where the driver counts them, else samples that passed.
        if (SDL_GL_ExtensionSupported("GL_ARB_pipeline_statistics_query"))
            target = GL_FRAGMENT_SHADER_INVOCATIONS_ARB;
        genQueries(1, &query);
        return query != 0;
    }

    void OnSwap(SDL_Window* window)
    {
        if (!Ready())
            return;
        if (running)
        {
            endQuery(target);
            GLuint64 shaded = 0;
            getQueryResult(query, GL_QUERY_RESULT, &shaded);
            fragments += shaded;
            ++frames;
        }
        auto now = std::chrono::steady_clock::now();
        if (now - lastWrite > std::chrono::milliseconds(500))
        {
            lastWrite = now;
            Write(window, std::chrono::duration<double>(now - start).count());
        }
    }

    void Write(SDL_Window* window, double seconds) const
    {
        const char* path = std::getenv("VERMORA_FRAME_PROBE");
        if (!path)
            return;
        int width = 0, height = 0;
        SDL_GL_GetDrawableSize(window, &width, &height);
        if (FILE* file = std::fopen(path, "a"))
        {
            std::fprintf(file, "%.3f %llu %llu %d %d %d %llu\n", seconds, frames, fragments, width, height,
                         target == GL_FRAGMENT_SHADER_INVOCATIONS_ARB ? 1 : 0, targetChanges);
            std::fclose(file);
        }
    }

    void Begin()
    {
        if (!query)
            return;
        beginQuery(target, query);
        running = true;
    }
};

Probe probe;

PFNGLBINDFRAMEBUFFERPROC realBindFramebuffer = nullptr;
GLuint drawnInto = 0;

void APIENTRY CountingBindFramebuffer(GLenum target, GLuint frameBuffer)
{
    if ((target == GL_FRAMEBUFFER || target == GL_DRAW_FRAMEBUFFER) && frameBuffer != drawnInto)
    {
        drawnInto = frameBuffer;
        ++probe.targetChanges;
    }
    realBindFramebuffer(target, frameBuffer);
}
} // namespace

// The GL loader asks for its functions here: the frame buffer binding is answered with the counting one.
extern "C" __GLXextFuncPtr glXGetProcAddressARB(const GLubyte* name)
{
    using GetProcAddress = __GLXextFuncPtr (*)(const GLubyte*);
    static auto real = reinterpret_cast<GetProcAddress>(dlsym(RTLD_NEXT, "glXGetProcAddressARB"));
    __GLXextFuncPtr function = real(name);
    if (function && std::strcmp(reinterpret_cast<const char*>(name), "glBindFramebuffer") == 0)
    {
        realBindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(function);
        return reinterpret_cast<__GLXextFuncPtr>(&CountingBindFramebuffer);
    }
    return function;
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window)
{
    static auto real = reinterpret_cast<SwapWindow>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    probe.OnSwap(window);
    real(window);
    probe.Begin();
}
