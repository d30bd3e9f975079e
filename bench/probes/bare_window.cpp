// The yardstick for start-up and memory: the least a program can do to show a triangle in an ES 3 window.

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

// Needs no vertex buffer: IDs 0, 1 and 2 give the corners (0, 0), (1, 0) and (0, 1). The line
// break is needed, because the version directive must stand on a line of its own.
constexpr const char* VERTEX_SOURCE =
    "#version 300 es\nvoid main() { gl_Position = vec4(gl_VertexID % 2, gl_VertexID / 2, 0, 1); }";
constexpr const char* FRAGMENT_SOURCE = "#version 300 es\nout lowp vec4 pixel; void main() { pixel = vec4(1); }";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL);
    // The exit code 1 tells the caller that no window or context could be had.
    if (!window || !SDL_GL_CreateContext(window)) return 1;

    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VERTEX_SOURCE);
    Attach(program, GL_FRAGMENT_SHADER, FRAGMENT_SOURCE);
    glLinkProgram(program);
    glUseProgram(program);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Shows the drawn frame, after which the program ends at once with exit code 0.
    SDL_GL_SwapWindow(window);
}
