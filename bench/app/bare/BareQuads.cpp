// The yardstick for the game's frame rate: a bare SDL2 + OpenGL 3.3 program that draws one buffer of
// blended, textured 64-pixel quads in one call per frame in a 1024x768 window, and prints its frame rate.
// Usage: vermora-bare-quads QUADS SECONDS
#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
// Positions pass through unchanged, so the vertex data must already be in clip space, from -1 to
// 1.
const char* VertexSource = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
out vec2 texel;
void main() { texel = uv; gl_Position = vec4(position, 0.0, 1.0); })";

// The sampler is never assigned: uniforms start at 0, and the texture is bound on unit 0, the
// default.
const char* FragmentSource = R"(#version 330 core
in vec2 texel;
uniform sampler2D picture;
out vec4 colour;
void main() { colour = texture(picture, texel); })";

GLuint Compile(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    // The null length makes OpenGL read the source up to its terminating zero.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Two triangles a quad, at places spread over the window.
std::vector<float> Quads(int count, int width, int height)
{
    std::vector<float> vertices;
    // Clip space is 2 units across, so 64 pixels are 128 / width: 0.125 at 1024 pixels and about
    // 0.167 at 768.
    const float w = 128.0f / float(width), h = 128.0f / float(height);
    // A fixed seed gives the same layout in each run, which keeps frame rates comparable.
    unsigned seed = 1;
    for (int i = 0; i < count; ++i)
    {
        // Unsigned arithmetic wraps by definition, so overflow is harmless. The first step gives
        // 1103527590.
        seed = seed * 1103515245u + 12345u;
        // Scaled by 2 - w so that the whole quad stays inside the window. The first seed ends in
        // 7590, so x is 0.759 * 1.875 - 1, about 0.423.
        const float x = float(seed % 10000) / 10000.0f * (2 - w) - 1;
        seed = seed * 1103515245u + 12345u;
        const float y = float(seed % 10000) / 10000.0f * (2 - h) - 1;
        // Each row is a position and its texture coordinates. The two triangles share the
        // diagonal, so a quad takes six vertices, or 24 floats.
        const float corners[6][4] = {{x, y, 0, 0},     {x + w, y, 1, 0}, {x + w, y + h, 1, 1},
                                     {x, y, 0, 0},     {x + w, y + h, 1, 1}, {x, y + h, 0, 1}};
        for (const auto& corner : corners)
            vertices.insert(vertices.end(), corner, corner + 4);
    }
    return vertices;
}
} // namespace

int main(int argc, char** argv)
{
    const int quads = argc > 1 ? std::atoi(argv[1]) : 1000;
    const double seconds = argc > 2 ? std::atof(argv[2]) : 5;
    const int width = 1024, height = 768;
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    // The context attributes have to be set before the window is created to take effect.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("bare quads", 0, 0, width, height, SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    // Set before glewInit so that GLEW also loads entry points a core profile doesn't list in the
    // old way. glewInit needs a current context, which SDL_GL_CreateContext provides.
    glewExperimental = GL_TRUE;
    if (!context || glewInit() != GLEW_OK)
        return 1;
    // Turns off waiting for the display's refresh, which would otherwise cap the measured rate.
    SDL_GL_SetSwapInterval(0);

    GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VertexSource));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FragmentSource));
    glLinkProgram(program);
    glUseProgram(program);

    // A round, soft-edged sprite.
    std::vector<unsigned char> pixels(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            // d is the squared distance from the centre, so d < 1024 means within 32 pixels. Alpha
            // falls from 255 at the centre to 127 at d = 512 and 0 at the rim.
            const int dx = x - 32, dy = y - 32, d = dx * dx + dy * dy;
            unsigned char* p = &pixels[size_t(y * 64 + x) * 4];
            p[0] = 200, p[1] = 120, p[2] = 60, p[3] = d < 1024 ? (unsigned char)(255 - d / 4) : 0;
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 64, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only level 0 is uploaded. The default minifying filter expects mipmaps and would leave the
    // texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    const std::vector<float> vertices = Quads(quads, width, height);
    GLuint array = 0, buffer = 0;
    // A core profile draws only with a vertex array bound, and this one records the attribute
    // set-up below.
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A vertex is 16 bytes: two floats of position, then two of texture coordinates at offset 8.
    // The calls refer to the buffer bound at that moment, so it is bound first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // The clock starts after set-up, so compiling and uploading the texture don't count.
    const Uint64 start = SDL_GetPerformanceCounter(), rate = SDL_GetPerformanceFrequency();
    long frames = 0;
    while (double(SDL_GetPerformanceCounter() - start) / double(rate) < seconds)
    {
        SDL_Event event;
        // Events are taken off the queue and dropped, so closing the window doesn't end the run;
        // only the time does.
        while (SDL_PollEvent(&event))
        {
        }
        // The batch is streamed each frame, as a sprite batcher does.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(float)), vertices.data(), GL_STREAM_DRAW);
        glClearColor(0.3f, 0.2f, 0.1f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // Four floats make a vertex: 1000 quads are 24000 floats and 6000 vertices.
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size() / 4));
        SDL_GL_SwapWindow(window);
        ++frames;
    }
    // Read again because the last frame runs past the limit; dividing by the real time keeps the
    // rate right.
    const double elapsed = double(SDL_GetPerformanceCounter() - start) / double(rate);
    std::printf("%d quads: %.1f fps\n", quads, double(frames) / elapsed);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
