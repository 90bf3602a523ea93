#include "Engine/Platform/MessageWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace tovin {
namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// SDL would otherwise look for a display of its own accord, and on a machine with one it would wait for a click that
// a test run never gives.
bool mayShow() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const std::string_view chosen = driver ? driver : "";
    if (chosen == "offscreen" || chosen == "dummy") return false;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

}  // namespace

bool showMessageWindow(MessageKind kind, const std::string& title, const std::string& text) {
    if (!mayShow()) return false;
    const Uint32 flags = kind == MessageKind::Error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_WARNING;
    return SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace tovin
