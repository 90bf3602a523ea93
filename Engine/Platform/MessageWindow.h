// A small window of the desktop's own with one sentence and an OK button, for what must reach a player who started
// the game from a menu and has no terminal to read. It needs no renderer, nor even a started video system.
#pragma once

#include <string>

namespace tovin {

enum class MessageKind { Error, Warning };

// Returns once the player has closed it. Without a display, or when the offscreen or dummy video driver is chosen,
// it returns false at once, having shown nothing.
bool showMessageWindow(MessageKind kind, const std::string& title, const std::string& text);

}  // namespace tovin
