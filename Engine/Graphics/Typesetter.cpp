/*
 * Lays text out with Pango and paints it through cairo into a texture. SetText does the layout in
 * its constructor: the text is cut to a limit, made valid UTF-8, wrapped, shrunk towards the box's
 * height and, if the style asks, evened out. Measuring then reads its size, while rasterising
 * paints it into a picture and places the result. Font descriptions are cached and shared between
 * texts, so the size is written anew before a layout takes one. Layout rectangles have y running
 * down; the finished area counts from the box's lower left corner.
 */
#include "Engine/Graphics/Typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/DrawCounters.h"
#include "Engine/Services/Files.h"

// Fontconfig keeps its caches behind offsets, where the leak checker cannot see them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace tovin {
namespace {

// Pango finds the emoji font by itself. Named here, that font would also take the digits.
constexpr const char* kFallbackFamilies = ",WenQuanYi Micro Hei";
// Texts come from other players too.
constexpr std::size_t kMaxTextBytes = 16 << 10;
constexpr float kMaxPixels = 4096;
// Shrinking stops at or just below this: 10 goes to 9.2, then to about 8.5, and there it ends even
// if the text is still too high. A style that asks for less than this is not shrunk at all.
constexpr float kSmallestSize = 9;
constexpr float kLargestSize = 400;
constexpr float kShrinkStep = 0.92F;
// Halvings in the search for the narrowest even lines: a box's width to within a few hundredths.
constexpr int kEvenSteps = 10;

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};
template <class T, auto Free>
using Held = std::unique_ptr<T, FreeWith<Free>>;

using Description = Held<PangoFontDescription, pango_font_description_free>;
using Layout = Held<PangoLayout, g_object_unref>;

class Fonts {
public:
    // Without hinting a text takes the same room at every scale.
    Fonts() : map_(pango_cairo_font_map_new()), context_(pango_font_map_create_context(map_)) {
        const Held<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context_, options.get());
        pango_context_set_round_glyph_positions(context_, FALSE);
    }

    PangoContext* context() const { return context_; }

    // The reference stays good as the map grows, but the description is shared by all texts in
    // that font, its size included. A file that fails to load is remembered too, under its own
    // name as the family, so it is tried and logged once and its text falls to the fallback
    // family.
    PangoFontDescription& describe(const std::string& font) {
        Description& known = known_[font];
        if (known) return *known;
        known = font.ends_with(".ttf") ? load(font) : nullptr;
        if (!known) known.reset(pango_font_description_new());
        const char* family = pango_font_description_get_family(known.get());
        pango_font_description_set_family(known.get(), ((family ? family : font) + kFallbackFamilies).c_str());
        return *known;
    }

private:
    Description load(const std::string& file) {
        const auto found = Files::find(file);
        if (!found) {
            Log::reportMissing(file);
            return nullptr;
        }
        const auto* path = reinterpret_cast<const FcChar8*>(found->path.c_str());
        int faces = 0;
        // Reads the family and style of the file's first face, by which Pango can ask for the font
        // once it is added.
        const Held<FcPattern, FcPatternDestroy> face(FcFreeTypeQuery(path, 0, nullptr, &faces));
        if (!face || !FcConfigAppFontAddFile(nullptr, path)) {
            Log::write("not a usable font: {}", file);
            return nullptr;
        }
        // The map keeps what it learnt from Fontconfig before, and would not see the added file
        // without this.
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map_));
        // FALSE leaves the size out of the description; setSize supplies it.
        return Description(pango_fc_font_description_from_pattern(face.get(), FALSE));
    }

    // Must stay declared before the context, which is made from it during initialisation.
    PangoFontMap* map_;
    PangoContext* context_;
    std::map<std::string, Description> known_;
};

Rect toRect(const PangoRectangle& rect) {
    const auto units = [](int value) { return static_cast<float>(value) / PANGO_SCALE; };
    return {units(rect.x), units(rect.y), units(rect.width), units(rect.height)};
}

// Where a clause ends: after a sentence's or a clause's mark and the space behind it, or after a full-width mark,
// which has none. The pieces put together give the text again.
std::vector<std::string> clausesOf(const std::string& text) {
    static constexpr std::string_view kWideMarks[] = {"\u3002", "\uFF01", "\uFF1F", "\uFF1B",
                                                      "\uFF1A", "\uFF0C", "\u3001"};
    std::vector<std::string> clauses(1);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = 1;
        for (const std::string_view mark : kWideMarks) {
            // The marks take three bytes each in UTF-8, and compare stops at the end of the text,
            // so a mark cannot be matched past it.
            if (text.compare(at, mark.size(), mark) == 0) length = mark.size();
        }
        const bool wide = length > 1;
        // The space is required so that "3.5" and "10:30" stay whole. "Go! Now" gives "Go! " and
        // "Now".
        const bool narrow = std::string_view(".!?:;,").find(text[at]) != std::string_view::npos &&
                            at + 1 < text.size() && text[at + 1] == ' ';
        if (narrow) length = 2;
        clauses.back() += text.substr(at, length);
        at += length;
        // No clause is opened at the end of the text, so the last one is empty only when the whole
        // text is.
        if ((wide || narrow) && at < text.size()) clauses.emplace_back();
    }
    return clauses;
}

std::string trimmedEnd(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// A text broken into lines. Its rectangles have y running down, as Pango has it.
class SetText {
public:
    // Keeps a reference to the style, which must outlive this object.
    SetText(const std::string& text, const TextStyle& style)
        : style_(style), layout_(pango_layout_new(immortal<Fonts>()->context())) {
        // The cut counts bytes and may split a character; the next call replaces the broken piece
        // with a valid one.
        const auto length = static_cast<gssize>(std::min(text.size(), kMaxTextBytes));
        const Held<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), length));
        pango_layout_set_text(layout_.get(), valid.get(), -1);
        // HAlign has its values in the order of PangoAlignment, and the cast depends on that.
        pango_layout_set_alignment(layout_.get(), static_cast<PangoAlignment>(style.horizontal));
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        if (style.box.width > 0) pango_layout_set_width(layout_.get(), pango_units_from_double(style.box.width));

        // The lower bound also catches the style's default size of 0.
        float size = std::clamp(style.size, 1.0F, kLargestSize);
        setSize(size);
        while (overflows() && size > kSmallestSize) setSize(size *= kShrinkStep);
        if (style.evenLines && style.box.width > 0 && lineCount() > 1) evenOut(valid.get(), size);
    }

    Size size() const {
        return {style_.box.width > 0 ? style_.box.width : lines_.width,
                style_.box.height > 0 ? style_.box.height : lines_.height};
    }
    // From the top of the box to the first line.
    float topMargin() const { return (size().height - lines_.height) * static_cast<float>(style_.vertical) / 2; }
    const Rect& ink() const { return ink_; }

    void paint(cairo_t* canvas) const {
        // The layout itself knows nothing of the shift, though ink_ already includes it.
        cairo_translate(canvas, shift_, 0);
        const auto use = [canvas](Color c) {
            cairo_set_source_rgba(canvas, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
        };
        if (style_.outlineWidth > 0) {
            pango_cairo_layout_path(canvas, layout_.get());
            use(style_.outlineColor);
            // A stroke lies half inside the letter, where the fill painted afterwards covers it,
            // so double the width leaves the wanted width outside.
            cairo_set_line_width(canvas, 2 * style_.outlineWidth);
            cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(canvas);
        }
        use(style_.color);
        pango_cairo_show_layout(canvas, layout_.get());
    }

private:
    // Measures again as well, overwriting both rectangles; a shift must therefore be added after
    // this, as evenOut does.
    void setSize(float size) {
        PangoFontDescription& font = immortal<Fonts>()->describe(style_.font);
        pango_font_description_set_absolute_size(&font, size * PANGO_SCALE);
        pango_layout_set_font_description(layout_.get(), &font);
        PangoRectangle ink;
        PangoRectangle lines;
        pango_layout_get_extents(layout_.get(), &ink, &lines);
        ink_ = toRect(ink);
        lines_ = toRect(lines);
    }
    bool overflows() const { return style_.box.height > 0 && lines_.height > style_.box.height; }
    int lineCount() const { return pango_layout_get_line_count(layout_.get()); }
    void setWidth(float width) { pango_layout_set_width(layout_.get(), pango_units_from_double(width)); }

    // The width of a text set on one line, at the layout's font.
    float widthOnOneLine(const std::string& text) const {
        const Layout probe(pango_layout_new(immortal<Fonts>()->context()));
        pango_layout_set_font_description(probe.get(), pango_layout_get_font_description(layout_.get()));
        pango_layout_set_text(probe.get(), text.c_str(), -1);
        PangoRectangle lines;
        pango_layout_get_extents(probe.get(), nullptr, &lines);
        return toRect(lines).width;
    }

    // The clauses packed into lines as far as whole clauses go; a clause too long for a line wraps as it must.
    std::string atClauses(const std::string& text) const {
        std::string broken;
        std::string line;
        for (const std::string& clause : clausesOf(text)) {
            const std::string longer = line + clause;
            // Spaces at the end do not count against the width. With 100 to fill, clauses of 60,
            // 30 and 50 give lines of 90 and 50.
            if (line.empty() || widthOnOneLine(trimmedEnd(longer)) <= style_.box.width) {
                line = longer;
                continue;
            }
            broken += trimmedEnd(line) + "\n";
            line = clause;
        }
        // The last line keeps its spaces, so a text that gained no break comes back unchanged,
        // which evenOut tests for.
        return broken + line;
    }

    void evenOut(const std::string& text, float size) {
        const int lines = lineCount();
        if (const std::string phrased = atClauses(text); phrased != text) {
            pango_layout_set_text(layout_.get(), phrased.c_str(), -1);
            // Breaks at clauses are given up if they cost a line more than plain wrapping.
            if (lineCount() > lines) pango_layout_set_text(layout_.get(), text.c_str(), -1);
        }
        // The narrowest width that still takes no more lines, found by halving; the box's own always does.
        const int wanted = lineCount();
        float low = style_.box.width / 2;
        float high = style_.box.width;
        for (int step = 0; step < kEvenSteps; ++step) {
            // High is always a width that keeps to the wanted lines; low moves up to each width
            // that proved too narrow.
            const float middle = (low + high) / 2;
            setWidth(middle);
            (lineCount() > wanted ? low : high) = middle;
        }
        // The last width tried may have been too narrow, so the best one is set again before
        // measuring.
        setWidth(high);
        setSize(size);
        // The narrower lines stand in the box as the alignment puts them.
        shift_ = (style_.box.width - high) * static_cast<float>(style_.horizontal) / 2;
        ink_.x += shift_;
        lines_.x += shift_;
    }

    const TextStyle& style_;
    Layout layout_;
    Rect ink_;
    Rect lines_;
    float shift_ = 0;
};

}  // namespace

Size measureText(const std::string& text, const TextStyle& style) {
    // With both sides fixed the answer is the box, and no layout is made.
    return style.box.width > 0 && style.box.height > 0 ? style.box : SetText(text, style).size();
}

TextImage rasteriseText(const std::string& text, const TextStyle& style, float scale) {
    TextImage image{.scale = scale};
    const SetText set(text, style);
    if (set.ink().width <= 0 || set.ink().height <= 0) return image;
    ++drawCounters.textRasterisations;

    const float margin = style.outlineWidth + 2;
    const Size inked{set.ink().width + 2 * margin, set.ink().height + 2 * margin};
    // Keeps the longer side within the limit, counting the pixel added below: 8000 units at scale
    // 1 come down to about 0.51, or 4096 pixels. The image still reports the scale asked for.
    scale = std::min(scale, (kMaxPixels - 1) / std::max(inked.width, inked.height));
    Picture picture(static_cast<int>(inked.width * scale) + 1, static_cast<int>(inked.height * scale) + 1);
    // Cairo's ARGB32 holds colours already multiplied by their alpha.
    picture.premultiplied = true;

    const Held<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, picture.width, picture.height, picture.pitch()));
    const Held<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const Point corner{set.ink().x - margin, set.ink().y - margin};
    cairo_scale(canvas.get(), scale, scale);
    // Cairo applies the later transform to points first, so the corner is taken off in design
    // units and the result is then scaled.
    cairo_translate(canvas.get(), -corner.x, -corner.y);
    set.paint(canvas.get());
    // The surface draws straight into the picture's pixels, so it must be done with them before
    // the picture is moved away.
    cairo_surface_finish(surface.get());

    image.texture = makeRef<Texture>(std::move(picture), scale);
    const Size size = image.texture->getSize();
    // Turns y over: in a box 100 high with a top margin of 20, a texture 30 high whose corner is 5
    // down starts 100 - 20 - 5 - 30 = 45 above the bottom.
    image.area = Rect::of({corner.x, set.size().height - set.topMargin() - corner.y - size.height}, size);
    return image;
}

}  // namespace tovin
