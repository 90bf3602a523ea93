// The desktop window: it shows draw lists, and turns the desktop's events into the stage's input.
#pragma once

#include <memory>

#include "Engine/Scene/Stage.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace tovin {

class Renderer;

class Window {
public:
    // Null, with one line in `error`, when there is no display.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);

    explicit Window(WindowOptions options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    bool isOnScreen() const { return !options_.offscreen; }
    Size getPixelSize() const;

    // Whether the picture must be shown again even if it has not changed.
    bool takeDamage() { return std::exchange(damaged_, false); }
    // `whole` when the last frame must not be kept in part.
    void present(const DrawList& list, bool whole);
    bool saveScreenshot(const DrawList& list, const std::filesystem::path& png);

    void pumpEvents(Application& application, const std::function<void(const std::string&)>& onFileDrop);
    void acceptText(bool on) const;
    // Kept until the window is made, when it is not yet.
    void keepScreenOn(bool on);
    static std::string getClipboardText();
    static void setClipboardText(const std::string& text);

private:
    // A window off the screen is only made when something is drawn, which most tests never ask for.
    bool create();
    Point toDesign(int x, int y) const;
    void onWindowEvent(const SDL_WindowEvent& event, Application& application);
    static void onKey(const SDL_KeyboardEvent& event);
    void holdScreenSaver() const;

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool videoStarted_ = false;
    bool damaged_ = true;
    bool minimised_ = false;
    bool keepsScreenOn_ = false;
};

}  // namespace tovin
