/*
 * Starts SDL video, opens a window with its OpenGL ES 3 context, and can make a hidden one for
 * code that draws without a window. The constructor starts video, sets the format and loads the
 * driver on another thread; Open waits for that load, then creates the window and the context. The
 * driver future tells the destructor whether Open has taken over the loaded library.
 */
#include "engine/platform/window.h"

#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/heap.h"

namespace engine {
namespace {

constexpr glm::ivec2 PORTRAIT_ASPECT{9, 16};
constexpr int FALLBACK_HEIGHT = 960;
constexpr int TITLE_BAR_ALLOWANCE = 64;

/// SDL falls back to drivers that show nothing; that is only right when someone asked for them.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // An offscreen start sets this hint itself and so passes the test.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void StartVideo(bool isOffscreen) {
    if (isOffscreen) {
        // The override outranks an SDL_VIDEODRIVER environment variable, which a plain hint would
        // not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    if (!FellBackToNoDisplay()) return;
    // The destructor does not run when the constructor throws, so video is shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
}

glm::ivec2 TallestPortraitSize() {
    SDL_Rect usable{};
    const int height = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? usable.h - TITLE_BAR_ALLOWANCE : FALLBACK_HEIGHT;
    // Whole division first keeps the aspect exact: 1080 usable rows leave 1016, 1016 / 16 is 63,
    // and the size is 567 x 1008.
    return PORTRAIT_ASPECT * std::max(height / PORTRAIT_ASPECT.y, 1);
}

void RequestFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Window::Window(const Options& options) : title(options.title) {
    KeepLargeBlocksApart();
    StartVideo(options.isOffscreen);
    RequestFormat();
    openingSize = options.size.x > 0 ? options.size : TallestPortraitSize();
    driver = std::async(std::launch::async, [] {
        const bool isLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
        SDL_TLSCleanup();  // SDL frees its error buffer only for threads that it started itself.
        return isLoaded;
    });
}

Window::~Window() {
    // The future is still valid only if Open never took its result. Waiting for it also keeps the
    // thread from using video after it is shut down.
    if (driver.valid() && driver.get()) SDL_GL_UnloadLibrary();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Open(const std::function<void(glm::ivec2 pixelSize)>& beforeContext) {
    // Taking the result empties the future, so Open can run only once on a window.
    const bool isDriverLoaded = driver.get();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, openingSize.x,
                              openingSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (isDriverLoaded) SDL_GL_UnloadLibrary();  // The window holds it from here on.
    if (window && beforeContext) beforeContext(PixelSize());
    if (window) context = SDL_GL_CreateContext(window);
    // A window that could not be made leaves the context null too, so one test covers both.
    if (!context)
        throw std::runtime_error(fmt::format("there is no OpenGL ES 3 context to draw with ({})", SDL_GetError()));
    SDL_GL_SetSwapInterval(0);
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size = openingSize;
    if (window) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size = openingSize;
    if (window) SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

void EnsureGraphicsContext() {
    if (SDL_GL_GetCurrentContext()) return;
    // Never closed: at exit the driver may already be gone.
    static Window* offscreen = nullptr;
    if (offscreen) return;
    offscreen = new Window({.title = "offscreen", .size = {16, 16}, .isOffscreen = true});
    offscreen->Open();
}

bool ShowPlatformMessage(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

bool IsSoftwareRendering() {
    // The name is null when no context is current; that counts as not software.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

}  // namespace engine
