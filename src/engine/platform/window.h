#pragma once

#include <functional>
#include <future>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 3 context. It must outlive every World that draws into it.
/// Loading the graphics driver is the longest step of a start, so that goes on in the background from construction to
/// Open(). In between, the caller may do anything that needs neither the window nor the sound device.
class Window {
public:
    struct Options {
        std::string title;
        /// Zero opens a portrait window as tall as the display allows.
        glm::ivec2 size{0};
        /// Needs no display; nothing is shown.
        bool isOffscreen = false;
    };

    /// Throws std::runtime_error with a one-line reason when there is no display.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Throws std::runtime_error with a one-line reason when there is no ES 3 context. Making the context takes a
    /// while, so `beforeContext` is called just before, with the drawable size: the moment to hand work to other
    /// threads.
    void Open(const std::function<void(glm::ivec2 pixelSize)>& beforeContext = {});

    /// The drawable area in pixels; on dense displays it is larger than Size().
    glm::ivec2 PixelSize() const;
    /// The area in the units that mouse events use.
    glm::ivec2 Size() const;

    /// Shows what was drawn. It does not wait for the display: the frame loop keeps the pace.
    void Present();

private:
    std::string title;
    glm::ivec2 openingSize;
    std::future<bool> driver;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

/// Does nothing while a context is current; otherwise opens an offscreen one that lasts as long as the process.
void EnsureGraphicsContext();

/// Whether the current context draws on the CPU, where smoothing edges costs too much for every frame.
bool IsSoftwareRendering();

/// The platform's own message box, for what must be told when no window of the game's can be made. False when
/// there is no display to show it on either.
bool ShowPlatformMessage(const std::string& title, const std::string& text);

}  // namespace engine
