// Pixels that a canvas draws on, and their file formats.
#pragma once

#include <memory>
#include <string>

struct _cairo_surface;

namespace tovin::content {

class Image {
public:
    // Transparent.
    Image(int width, int height);

    int width() const;
    int height() const;
    _cairo_surface* surface() const { return surface_.get(); }

    std::string png() const;
    std::string jpeg() const;

private:
    std::shared_ptr<_cairo_surface> surface_;
};

// Close to a Gaussian blur that reaches `radius` pixels.
void blurPixels(_cairo_surface* surface, double radius);

}  // namespace tovin::content
