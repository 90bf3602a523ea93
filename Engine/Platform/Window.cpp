#include "Engine/Platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <map>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "Engine/Base/Log.h"
#include "Engine/Platform/Renderer.h"

namespace tovin {
namespace {

constexpr int kMouseFinger = 0;
constexpr const char* kDrawingThreads = "2";

// The graphics driver never frees what it sets up, and is unloaded before the leak checker could name it.
#ifdef __SANITIZE_ADDRESS__
using DriverLeaksIgnored = __lsan::ScopedDisabler;
#else
struct DriverLeaksIgnored {};
#endif

// Where no desktop service took the request to hold the screen saver off, SDL asked the X server itself, and its
// release leaves that request standing: the screen saver would never come again. So it is also let go here, on the
// connection that asked, which is the one the game draws by; letting go of what was never asked changes nothing.
void letGoOfXScreenSaver() {
    const char* video = SDL_GetCurrentVideoDriver();
    if (!video || std::strcmp(video, "x11") != 0) return;
    // NOLINTBEGIN(cppcoreguidelines-pro-type-reinterpret-cast): that is how libraries hand out their functions.
    const auto display = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    static void* const saver = dlopen("libXss.so.1", RTLD_LAZY | RTLD_LOCAL);
    const auto suspend = saver ? reinterpret_cast<void (*)(void*, int)>(dlsym(saver, "XScreenSaverSuspend")) : nullptr;
    // NOLINTEND(cppcoreguidelines-pro-type-reinterpret-cast)
    if (display && display() && suspend) suspend(display(), 0);
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

std::string takeText(char* text) {
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

// A decoded picture lives only until it is uploaded. Once the first big one was freed, glibc would raise the size from
// which it maps memory of its own, and keep the memory of the later ones in the heap; a fixed size hands each back.
void handBackPictures() {
#ifdef __GLIBC__
    constexpr int kMapFrom = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, kMapFrom);
#endif
}

// Mesa's software drawing starts a thread per core and wakes every one of them for each batch of drawing it is given.
// The game draws the few regions that changed, a few dozen batches a frame, where most threads wake to find nothing
// to do: two draw a whole frame in time and spend far less. A player who sets the variable keeps it; a graphics card
// ignores it.
void fewDrawingThreads() {
    setenv("LP_NUM_THREADS", kDrawingThreads, 0);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
    handBackPictures();
    auto window = std::make_unique<Window>(options);
    if (options.offscreen) return window;

    // Left to itself SDL falls back to drawing into memory, where nobody would see the game.
    const bool chosen = isSet("SDL_VIDEODRIVER");
    if (!chosen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_OVERRIDE);
    }
    if (!chosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        error = "there is no display to open a window on";
    } else if (!window->create()) {
        error = std::string("cannot open a window: ") + SDL_GetError();
    } else {
        return window;
    }
    return nullptr;
}

Window::Window(WindowOptions options) : options_(std::move(options)) {}

Window::~Window() {
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::create() {
    [[maybe_unused]] const DriverLeaksIgnored ignored{};
    if (videoStarted_) return renderer_ != nullptr;
    if (options_.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    fewDrawingThreads();
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted_) return false;
    holdScreenSaver();

    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(options_.size.width), static_cast<int>(options_.size.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) renderer_ = Renderer::create(*window_, isOnScreen());
    if (!renderer_) Log::write("cannot draw: {}", SDL_GetError());
    acceptText(false);
    return renderer_ != nullptr;
}

Size Window::getPixelSize() const {
    return renderer_ ? renderer_->getOutputSize() : options_.size;
}

void Window::present(const DrawList& list, bool whole) {
    [[maybe_unused]] const DriverLeaksIgnored ignored{};
    if (create()) renderer_->present(list, whole);
}

bool Window::saveScreenshot(const DrawList& list, const std::filesystem::path& png) {
    [[maybe_unused]] const DriverLeaksIgnored ignored{};
    return create() && renderer_->save(list, png);
}

void Window::pumpEvents(Application& application, const std::function<void(const std::string&)>& onFileDrop) {
    Stage& stage = *Stage::getInstance();
    // A frame's turns of the wheel count as one, since a camera ignores a zoom while the last one is running.
    Point pointer;
    float notches = 0;
    for (SDL_Event event; videoStarted_ && SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: stage.end(); break;
            case SDL_WINDOWEVENT: onWindowEvent(event.window, application); break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                stage.beginTouch(kMouseFinger, toDesign(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: stage.moveTouch(kMouseFinger, toDesign(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                stage.endTouch(kMouseFinger, toDesign(event.button.x, event.button.y));
                break;
            case SDL_MOUSEWHEEL:
                pointer = toDesign(event.wheel.mouseX, event.wheel.mouseY);
                notches += event.wheel.preciseY;
                break;
            case SDL_KEYDOWN: onKey(event.key); break;
            case SDL_TEXTINPUT: stage.typeText(event.text.text); break;
            case SDL_TEXTEDITING: stage.composeText(event.edit.text); break;
            case SDL_DROPTEXT: takeText(event.drop.file); break;
            case SDL_DROPFILE:
                if (const std::string path = takeText(event.drop.file); onFileDrop) onFileDrop(path);
                break;
            default: break;
        }
    }
    if (notches != 0) stage.turnWheel(pointer, notches);
}

void Window::onWindowEvent(const SDL_WindowEvent& event, Application& application) {
    damaged_ = true;
    const bool back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED;
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !std::exchange(minimised_, true)) {
        Stage::getInstance()->cancelTouch(kMouseFinger);
        application.applicationDidEnterBackground();
    } else if (back && std::exchange(minimised_, false)) {
        application.applicationWillEnterForeground();
    }
}

void Window::onKey(const SDL_KeyboardEvent& event) {
    static const std::map<SDL_Keycode, Key> kKeys{
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},   {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},       {SDLK_END, Key::End},
        {SDLK_RETURN, Key::Return},       {SDLK_KP_ENTER, Key::Return},
    };
    Stage& stage = *Stage::getInstance();
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_ESCAPE && event.repeat == 0) {
        stage.pressBackKey();
    } else if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL) != 0) {
        stage.pressKey(Key::Paste);
    } else if (const auto key = kKeys.find(code); key != kKeys.end()) {
        stage.pressKey(key->second);
    }
}

Point Window::toDesign(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    const Size design = Stage::getInstance()->getDesignSize();
    return {static_cast<float>(x) * design.width / static_cast<float>(width),
            static_cast<float>(height - y) * design.height / static_cast<float>(height)};
}

void Window::keepScreenOn(bool on) {
    keepsScreenOn_ = on;
    if (videoStarted_) holdScreenSaver();
}

// Only while the game asks: otherwise the desktop's screen saver comes when it would for any other program.
void Window::holdScreenSaver() const {
    if (keepsScreenOn_) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
        letGoOfXScreenSaver();
    }
}

void Window::acceptText(bool on) const {
    if (!videoStarted_) return;
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

std::string Window::getClipboardText() {
    return takeText(SDL_GetClipboardText());
}

void Window::setClipboardText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

}  // namespace tovin
