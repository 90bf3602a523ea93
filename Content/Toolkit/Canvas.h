// Draws in design units, whatever the pixels beneath: origin at the upper left, y down, angles clockwise.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Content/Toolkit/Image.h"
#include "Content/Toolkit/Paint.h"
#include "Content/Toolkit/Path.h"
#include "Content/Toolkit/Random.h"

struct _cairo;

namespace tovin::content {

struct Shadow {
    double blur = 4;
    Point offset{0, 2};
    Color color = rgb(0x2a1405, 0.35);
};

struct TextStyle {
    double size = 24;
    Paint fill = rgb(0xffffff);
    Color outline = rgb(0x511908);
    double outlineWidth = 0;
    // A wider text is shrunk to fit; 0 for no limit.
    double maxWidth = 0;
    // The point given is the text's left end at 0, its middle at 0.5 and its right end at 1.
    double align = 0.5;
};

class Canvas {
public:
    using Steps = std::function<void()>;

    // `view` is the part of the plane that fills the image.
    Canvas(const Image& image, Box view);

    Box box() const { return view_; }
    Point center() const { return view_.center(); }
    // Starts alike for every picture, so that the size classes agree.
    Random& random() { return random_; }

    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, double width);
    void dashed(const Path& path, const Paint& paint, double width, double dash, double gap);
    // The outline lies outside the fill, so joined paths get one outline around them all.
    void shape(const Path& path, const Paint& paint, Color outline, double outlineWidth = 2);
    void erase(const Path& path);
    // A sheen over the upper half of a shape.
    void gloss(const Path& path, double strength = 0.45);
    // Drawn before the shape that casts it. With no offset and a bright colour it is a glow.
    void shadow(const Path& path, const Shadow& shadow = {});
    // Drawn after the shape, which then looks sunken, or rounded when the offset points up.
    void innerShadow(const Path& path, const Shadow& shadow = {});

    // Capitals are centred on the height of `at`.
    void text(const std::string& text, Point at, const TextStyle& style = {});
    // A pictogram of the colour emoji font, sharp up to a size of about 100.
    void emoji(const std::string& symbol, Point center, double size);
    void image(const Image& image, Box box);

    // Each of these changes how `steps` draws, and nothing after it.
    void at(Point origin, const Steps& steps) { at(origin, 1, 0, steps); }
    void at(Point origin, double scale, const Steps& steps) { at(origin, scale, 0, steps); }
    void at(Point origin, double scale, double angle, const Steps& steps);
    void stretched(Point origin, double scaleX, double scaleY, const Steps& steps);
    void clipped(const Path& path, const Steps& steps);
    // These work on a layer as large as the clip, so on a big picture wrap many things in one call.
    void faded(double opacity, const Steps& steps);
    void blurred(double radius, const Steps& steps);
    // The tint's opacity is its strength.
    void tinted(Color tint, const Steps& steps);
    void greyed(const Steps& steps);
    void outlined(Color outline, double width, const Steps& steps);
    void shadowed(const Shadow& shadow, const Steps& steps);

    _cairo* cairo() const { return cairo_.get(); }

private:
    void trace(const Path& path);
    void use(const Paint& paint, const Path& path);

    std::shared_ptr<_cairo> cairo_;
    Box view_;
    Random random_;
};

using Drawing = std::function<void(Canvas&)>;

// Whole pixels for a length in design units.
int pixels(double length, double scale);
Image render(Box view, double scale, const Drawing& drawing);

}  // namespace tovin::content
