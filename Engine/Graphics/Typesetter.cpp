#include "Engine/Graphics/Typesetter.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <map>
#include <memory>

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
constexpr float kSmallestSize = 9;
constexpr float kLargestSize = 400;
constexpr float kShrinkStep = 0.92F;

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
        const Held<FcPattern, FcPatternDestroy> face(FcFreeTypeQuery(path, 0, nullptr, &faces));
        if (!face || !FcConfigAppFontAddFile(nullptr, path)) {
            Log::write("not a usable font: {}", file);
            return nullptr;
        }
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map_));
        return Description(pango_fc_font_description_from_pattern(face.get(), FALSE));
    }

    PangoFontMap* map_;
    PangoContext* context_;
    std::map<std::string, Description> known_;
};

Rect toRect(const PangoRectangle& rect) {
    const auto units = [](int value) { return static_cast<float>(value) / PANGO_SCALE; };
    return {units(rect.x), units(rect.y), units(rect.width), units(rect.height)};
}

// A text broken into lines. Its rectangles have y running down, as Pango has it.
class SetText {
public:
    SetText(const std::string& text, const TextStyle& style)
        : style_(style), layout_(pango_layout_new(immortal<Fonts>()->context())) {
        const auto length = static_cast<gssize>(std::min(text.size(), kMaxTextBytes));
        const Held<gchar, g_free> valid(g_utf8_make_valid(text.c_str(), length));
        pango_layout_set_text(layout_.get(), valid.get(), -1);
        pango_layout_set_alignment(layout_.get(), static_cast<PangoAlignment>(style.horizontal));
        pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        if (style.box.width > 0) pango_layout_set_width(layout_.get(), pango_units_from_double(style.box.width));

        float size = std::clamp(style.size, 1.0F, kLargestSize);
        setSize(size);
        while (overflows() && size > kSmallestSize) setSize(size *= kShrinkStep);
    }

    Size size() const {
        return {style_.box.width > 0 ? style_.box.width : lines_.width,
                style_.box.height > 0 ? style_.box.height : lines_.height};
    }
    // From the top of the box to the first line.
    float topMargin() const { return (size().height - lines_.height) * static_cast<float>(style_.vertical) / 2; }
    const Rect& ink() const { return ink_; }

    void paint(cairo_t* canvas) const {
        const auto use = [canvas](Color c) {
            cairo_set_source_rgba(canvas, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
        };
        if (style_.outlineWidth > 0) {
            pango_cairo_layout_path(canvas, layout_.get());
            use(style_.outlineColor);
            cairo_set_line_width(canvas, 2 * style_.outlineWidth);
            cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(canvas);
        }
        use(style_.color);
        pango_cairo_show_layout(canvas, layout_.get());
    }

private:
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

    const TextStyle& style_;
    Layout layout_;
    Rect ink_;
    Rect lines_;
};

}  // namespace

Size measureText(const std::string& text, const TextStyle& style) {
    return style.box.width > 0 && style.box.height > 0 ? style.box : SetText(text, style).size();
}

TextImage rasteriseText(const std::string& text, const TextStyle& style, float scale) {
    TextImage image{.scale = scale};
    const SetText set(text, style);
    if (set.ink().width <= 0 || set.ink().height <= 0) return image;
    ++drawCounters.textRasterisations;

    const float margin = style.outlineWidth + 2;
    const Size inked{set.ink().width + 2 * margin, set.ink().height + 2 * margin};
    scale = std::min(scale, (kMaxPixels - 1) / std::max(inked.width, inked.height));
    Picture picture(static_cast<int>(inked.width * scale) + 1, static_cast<int>(inked.height * scale) + 1);
    picture.premultiplied = true;

    const Held<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, picture.width, picture.height, picture.pitch()));
    const Held<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const Point corner{set.ink().x - margin, set.ink().y - margin};
    cairo_scale(canvas.get(), scale, scale);
    cairo_translate(canvas.get(), -corner.x, -corner.y);
    set.paint(canvas.get());
    cairo_surface_finish(surface.get());

    image.texture = makeRef<Texture>(std::move(picture), scale);
    const Size size = image.texture->getSize();
    image.area = Rect::of({corner.x, set.size().height - set.topMargin() - corner.y - size.height}, size);
    return image;
}

}  // namespace tovin
