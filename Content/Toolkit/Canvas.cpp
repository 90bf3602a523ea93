/*
 * Draws paths and effects through a cairo context. The plain calls trace a path, set its paint as
 * the source and fill or stroke it; the effects run the caller's steps between a save and a
 * restore, or in a group that is then painted back in altered form. render() sets up image and
 * canvas, runs the drawing and only then asks cairo for errors.
 */
#include "Content/Toolkit/Canvas.h"

#include <cairo.h>

#include <algorithm>

namespace tovin::content {
namespace {

using Pattern = std::shared_ptr<cairo_pattern_t>;

Pattern own(cairo_pattern_t* pattern) {
    return {pattern, cairo_pattern_destroy};
}

Pattern gradientFor(const Paint& paint, const Path& path) {
    const auto between = [](Point a, Point b) { return own(cairo_pattern_create_linear(a.x, a.y, b.x, b.y)); };
    if (paint.kind == Paint::Kind::Linear) return between(paint.from, paint.to);
    if (paint.kind == Paint::Kind::Radial) {
        const auto [x, y] = paint.from;
        return own(cairo_pattern_create_radial(x, y, 0, x, y, (paint.to - paint.from).length()));
    }
    const Box box = path.bounds();
    return between(box.at(0, 0), paint.kind == Paint::Kind::Vertical ? box.at(0, 1) : box.at(1, 0));
}

void useColor(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.r, color.g, color.b, color.a);
}

void saved(cairo_t* cairo, const Canvas::Steps& steps) {
    cairo_save(cairo);
    steps();
    cairo_restore(cairo);
}

// Pushing a group saves the state and popping restores it, so an operator or colour set by the
// steps ends with the layer.
Pattern layer(cairo_t* cairo, const Canvas::Steps& steps) {
    cairo_push_group(cairo);
    steps();
    return own(cairo_pop_group(cairo));
}

void paintLayer(cairo_t* cairo, const Pattern& pattern, double opacity = 1) {
    cairo_set_source(cairo, pattern.get());
    cairo_paint_with_alpha(cairo, opacity);
}

// A mask takes only the opacity of the pattern, which replaces the drawing's colours with one
// colour and keeps its soft edges.
void paintSilhouette(cairo_t* cairo, const Pattern& pattern, Color color, Point offset) {
    saved(cairo, [&] {
        cairo_translate(cairo, offset.x, offset.y);
        useColor(cairo, color);
        cairo_mask(cairo, pattern.get());
    });
}

}  // namespace

Canvas::Canvas(const Image& image, Box view) : cairo_(cairo_create(image.surface()), cairo_destroy), view_(view) {
    // Scaling comes before shifting, so that the shift is in design units: a view from 10 to 110
    // on 200 pixels puts 10 at pixel 0 and 110 at 200.
    cairo_scale(cairo(), image.width() / view.width, image.height() / view.height);
    cairo_translate(cairo(), -view.x, -view.y);
    cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::trace(const Path& path) {
    cairo_new_path(cairo());
    for (const auto& [verb, p] : path.steps()) {
        switch (verb) {
            case Path::Verb::Move: cairo_move_to(cairo(), p[2].x, p[2].y); break;
            case Path::Verb::Line: cairo_line_to(cairo(), p[2].x, p[2].y); break;
            case Path::Verb::Curve: cairo_curve_to(cairo(), p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
            case Path::Verb::Close: cairo_close_path(cairo()); break;
        }
    }
}

void Canvas::use(const Paint& paint, const Path& path) {
    trace(path);
    if (paint.kind == Paint::Kind::Solid) return useColor(cairo(), paint.stops[0].color);
    const Pattern gradient = gradientFor(paint, path);
    for (const auto& [offset, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(gradient.get(), offset, color.r, color.g, color.b, color.a);
    }
    cairo_set_source(cairo(), gradient.get());
}

void Canvas::fill(const Path& path, const Paint& paint) {
    use(paint, path);
    cairo_fill(cairo());
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
    use(paint, path);
    cairo_set_line_width(cairo(), width);
    cairo_stroke(cairo());
}

void Canvas::dashed(const Path& path, const Paint& paint, double width, double dash, double gap) {
    // Round caps lengthen each dash by the line width and shorten the gap as much: 10 and 8 at a
    // width of 4 look like 14 and 4.
    saved(cairo(), [&] {
        const double lengths[] = {dash, gap};
        cairo_set_dash(cairo(), lengths, 2, 0);
        stroke(path, paint, width);
    });
}

void Canvas::shape(const Path& path, const Paint& paint, Color outline, double outlineWidth) {
    // Half of a stroke lies inside the path, where an opaque fill covers it, so double the width
    // leaves the full outline outside. It must come before the fill.
    if (outlineWidth > 0) stroke(path, outline, 2 * outlineWidth);
    fill(path, paint);
}

void Canvas::erase(const Path& path) {
    saved(cairo(), [&] {
        cairo_set_operator(cairo(), CAIRO_OPERATOR_CLEAR);
        fill(path, Color{});
    });
}

void Canvas::gloss(const Path& path, double strength) {
    const Box box = path.bounds();
    // A box of 100 by 40 gives a margin of 2.8, and the scales 0.944 and 0.86 take just that off
    // each side.
    const double margin = std::min(box.width, box.height) * 0.07;
    const Path inner = path.scaled(1 - 2 * margin / box.width, 1 - 2 * margin / box.height, box.center());
    const Color white = rgb(0xffffff);
    clipped(ellipse(box.at(0.5, 0), box.width * 1.1, box.height * 0.52), [&] {
        fill(inner, linear(box.at(0, 0), box.at(0, 0.55), white.alpha(strength), white.alpha(strength * 0.2)));
    });
}

void Canvas::shadow(const Path& path, const Shadow& shadow) {
    const Path cast = path.moved(shadow.offset);
    // The clip limits the layer that blurred() works on; the blur and 2 more are added so that the
    // soft edge isn't cut.
    clipped(rect(cast.bounds().inset(-shadow.blur - 2)),
            [&] { blurred(shadow.blur, [&] { fill(cast, shadow.color); }); });
}

void Canvas::innerShadow(const Path& path, const Shadow& shadow) {
    const Path around = rect(path.bounds().inset(-shadow.blur - 2));
    clipped(around, [&] {
        // Fills the surroundings, cuts the moved shape out of them and blurs the rest, which then
        // spills inwards over the edges. The clip to the path comes afterwards, since blurring
        // inside it would leave the surroundings out of the layer.
        const Pattern soft = layer(cairo(), [&] {
            blurred(shadow.blur, [&] {
                fill(around, shadow.color);
                erase(path.moved(shadow.offset));
            });
        });
        clipped(path, [&] { paintLayer(cairo(), soft); });
    });
}

void Canvas::image(const Image& image, Box box) {
    stretched(box.at(0, 0), box.width / image.width(), box.height / image.height(), [&] {
        cairo_set_source_surface(cairo(), image.surface(), 0, 0);
        cairo_paint(cairo());
    });
}

void Canvas::at(Point origin, double scale, double angle, const Steps& steps) {
    stretched(origin, scale, scale, [&] {
        cairo_rotate(cairo(), radians(angle));
        steps();
    });
}

void Canvas::stretched(Point origin, double scaleX, double scaleY, const Steps& steps) {
    saved(cairo(), [&] {
        cairo_translate(cairo(), origin.x, origin.y);
        cairo_scale(cairo(), scaleX, scaleY);
        steps();
    });
}

void Canvas::clipped(const Path& path, const Steps& steps) {
    saved(cairo(), [&] {
        trace(path);
        cairo_clip(cairo());
        steps();
    });
}

void Canvas::faded(double opacity, const Steps& steps) {
    paintLayer(cairo(), layer(cairo(), steps), opacity);
}

void Canvas::blurred(double radius, const Steps& steps) {
    Point reach{radius, 0};
    // The blur counts in device pixels, so the radius is taken through the current scale. The
    // pixels blurred are those of the group that faded() has just opened.
    cairo_user_to_device_distance(cairo(), &reach.x, &reach.y);
    faded(1, [&] {
        steps();
        blurPixels(cairo_get_group_target(cairo()), reach.length());
    });
}

void Canvas::tinted(Color tint, const Steps& steps) {
    faded(1, [&] {
        steps();
        cairo_set_operator(cairo(), CAIRO_OPERATOR_ATOP);
        useColor(cairo(), tint);
        cairo_paint(cairo());
    });
}

void Canvas::greyed(const Steps& steps) {
    const Pattern drawn = layer(cairo(), steps);
    const Pattern grey = layer(cairo(), [&] {
        paintLayer(cairo(), drawn);
        cairo_set_operator(cairo(), CAIRO_OPERATOR_HSL_SATURATION);
        useColor(cairo(), rgb(0x808080));
        cairo_paint(cairo());
    });
    // Painting grey over the layer makes all of it opaque, so the original drawing serves as the
    // mask that brings back its shape.
    cairo_set_source(cairo(), grey.get());
    cairo_mask(cairo(), drawn.get());
}

void Canvas::outlined(Color outline, double width, const Steps& steps) {
    const Pattern drawn = layer(cairo(), steps);
    // Fifteen opaque copies in a ring overlap without adding up, and the outline's opacity is
    // applied once to the whole layer.
    faded(outline.a, [&] {
        for (int angle = 0; angle < 360; angle += 24) {
            paintSilhouette(cairo(), drawn, outline.alpha(1), Point::polar(width, angle));
        }
    });
    paintLayer(cairo(), drawn);
}

void Canvas::shadowed(const Shadow& shadow, const Steps& steps) {
    const Pattern drawn = layer(cairo(), steps);
    blurred(shadow.blur, [&] { paintSilhouette(cairo(), drawn, shadow.color, shadow.offset); });
    paintLayer(cairo(), drawn);
}

int pixels(double length, double scale) {
    return std::max(1, static_cast<int>(std::lround(length * scale)));
}

Image render(Box view, double scale, const Drawing& drawing) {
    Image image(pixels(view.width, scale), pixels(view.height, scale));
    Canvas canvas(image, view);
    drawing(canvas);
    // A cairo context keeps its first error and ignores later drawing calls, so one check after
    // the drawing is enough to notice it.
    if (const auto status = cairo_status(canvas.cairo())) throw std::runtime_error(cairo_status_to_string(status));
    return image;
}

}  // namespace tovin::content
