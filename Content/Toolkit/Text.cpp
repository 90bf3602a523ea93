// What the canvas draws through Pango: letters as outlines, and pictograms.
#include <pango/pangocairo.h>

#include <map>
#include <stdexcept>

#include "Content/Toolkit/Canvas.h"

namespace tovin::content {
namespace {

// Letters are laid out large and scaled down, which keeps pixel rounding out of their spacing.
constexpr double kLayoutSize = 256;
// A share of the font size. Canvas::text centres on half of it above the baseline, so letters that
// hang below the line do not push a caption up.
constexpr double kCapitalHeight = 0.71;
// The emoji font holds bitmaps of this one size.
constexpr double kEmojiSize = 109;
constexpr Size kEmojiPixels{136, 128};

// An absolute size is given in Pango units, 1024 to one, and does not depend on the screen's
// resolution. A missing glyph throws here instead of showing as a placeholder box.
std::shared_ptr<PangoLayout> layOut(cairo_t* cairo, const std::string& text, const char* face, double size) {
    std::shared_ptr<PangoLayout> layout(pango_cairo_create_layout(cairo), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(face);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    // The layout keeps its own copy, so this one can go.
    pango_font_description_free(font);
    pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) throw std::runtime_error("no font has " + text);
    return layout;
}

// Cairo's array holds a header, then its points, and the header's length counts both. So point(1)
// is the first point, and adding the length leads to the next header.
Path currentPath(cairo_t* cairo) {
    const std::shared_ptr<cairo_path_t> source(cairo_copy_path(cairo), cairo_path_destroy);
    Path path;
    for (int i = 0; i < source->num_data; i += source->data[i].header.length) {
        const auto point = [&](int n) { return Point{source->data[i + n].point.x, source->data[i + n].point.y}; };
        switch (source->data[i].header.type) {
            case CAIRO_PATH_MOVE_TO: break;
            case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.curveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
        // A move that starts nothing would only widen the bounds.
        const int next = i + source->data[i].header.length;
        // Cairo puts a move after a closed outline, so the last entry may have nothing behind it;
        // the range check keeps the look ahead inside the array.
        if (source->data[i].header.type == CAIRO_PATH_MOVE_TO && next < source->num_data &&
            source->data[next].header.type != CAIRO_PATH_MOVE_TO) {
            path.moveTo(point(1));
        }
    }
    return path;
}

// Draws a symbol on first use and keeps it. Entries of a std::map stay where they are, so the
// reference holds while others are added.
const Image& emojiImage(const std::string& symbol) {
    static std::map<std::string, Image> images;
    if (!images.contains(symbol)) {
        images.emplace(symbol, render({0, 0, kEmojiPixels.width, kEmojiPixels.height}, 1, [&](Canvas& canvas) {
                           const auto layout = layOut(canvas.cairo(), symbol, "Noto Color Emoji", kEmojiSize);
                           pango_cairo_show_layout(canvas.cairo(), layout.get());
                       }));
    }
    return images.at(symbol);
}

}  // namespace

Lettering lettering(const std::string& text, double size) {
    // Lends a Cairo context; its one pixel does not cut the outline.
    const Canvas scratch(Image(1, 1), {0, 0, 1, 1});
    const auto layout = layOut(scratch.cairo(), text, "Roboto Condensed, WenQuanYi Micro Hei, Bold", kLayoutSize);
    pango_cairo_layout_path(scratch.cairo(), layout.get());
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout.get(), &width, &height);
    const double scale = size / kLayoutSize;
    // The baseline is still in Pango units, unlike the pixel size, hence the extra division.
    return {currentPath(scratch.cairo()).scaled(scale),
            {width * scale, height * scale},
            pango_layout_get_baseline(layout.get()) * scale / PANGO_SCALE};
}

void Canvas::text(const std::string& text, Point at, const TextStyle& style) {
    const Lettering letters = lettering(text, style.size);
    const double lineHeight = letters.size.height / (1 + std::count(text.begin(), text.end(), '\n'));
    // The middle of the first line's capitals, then half the height of the further lines: two
    // lines, 240 high together, add 60.
    const double middle = letters.baseline - style.size * kCapitalHeight / 2 + (letters.size.height - lineHeight) / 2;
    // Shrinks but never enlarges: 200 wide with a limit of 150 gives 0.75. Scaling comes before
    // the move to `at`, so that point stays put.
    const double fit = style.maxWidth > 0 ? std::min(1.0, style.maxWidth / letters.size.width) : 1;
    const Path path = letters.path.moved({-letters.size.width * style.align, -middle}).scaled(fit).moved(at);
    // The outline is heavier below, which lifts the letters off what they lie on.
    if (style.outlineWidth > 0) stroke(path.moved({0, style.outlineWidth / 2}), style.outline, 2 * style.outlineWidth);
    shape(path, style.fill, style.outline, style.outlineWidth);
}

// `size` is the height; 64 makes the picture 68 wide.
void Canvas::emoji(const std::string& symbol, Point center, double size) {
    image(emojiImage(symbol), Box::around(center, {size * kEmojiPixels.width / kEmojiPixels.height, size}));
}

}  // namespace tovin::content
