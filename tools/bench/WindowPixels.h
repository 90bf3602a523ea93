// What the game's own window shows, read back from the X server.
#pragma once

#include "Engine/Graphics/Picture.h"

namespace tovin::bench {

// Through the connection that the game draws by, so that every part of a frame that it sent has arrived.
Picture gameWindowPicture(int width, int height);

}  // namespace tovin::bench
