// Preloaded into an unchanged program. It gives the window the bench's size and, once frame number PROBED_FRAME is
// finished, prints the process's status and ends it.

#include <cstdio>
#include <cstdlib>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

namespace {

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int /*w*/, int /*h*/, Uint32 flags) {
    return Real<decltype(SDL_CreateWindow)>("SDL_CreateWindow")(title, x, y, 540, 960, flags);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    Real<decltype(SDL_GL_SwapWindow)>("SDL_GL_SwapWindow")(window);
    static int framesLeft = std::atoi(std::getenv("PROBED_FRAME"));
    if (--framesLeft > 0) return;
    glFinish();
    std::FILE* status = std::fopen("/proc/self/status", "r");
    for (char line[256]; std::fgets(line, sizeof line, status);) std::fputs(line, stdout);
    std::fflush(stdout);
    std::_Exit(0);
}
