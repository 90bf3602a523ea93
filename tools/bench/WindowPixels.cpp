/*
 * Copies the current SDL window's pixels from the X server into a picture, and throws if there is
 * no X11 window or it cannot be read.
 */
#include "tools/bench/WindowPixels.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <stdexcept>

namespace tovin::bench {

Picture gameWindowPicture(int width, int height) {
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before it is asked for the window's details.
    SDL_VERSION(&info.version);
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        throw std::runtime_error("the game has no window on X");
    }
    Display* x = info.info.x11.display;
    XSync(x, False);
    XImage* image = XGetImage(x, info.info.x11.window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the window");
    Picture shot(width, height);
    for (int y = 0; y < height; ++y) {
        for (int across = 0; across < width; ++across) {
            // Sets the alpha byte so that the pixel is opaque: 0x00204060 becomes 0xFF204060.
            shot.pixels[static_cast<std::size_t>(y) * width + across] =
                0xFF000000U | static_cast<std::uint32_t>(XGetPixel(image, across, y));
        }
    }
    XDestroyImage(image);
    return shot;
}

}  // namespace tovin::bench
