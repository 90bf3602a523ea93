/*
 * Reads a text font description line by line into tables of glyphs and kerning, then places a
 * string's glyphs from them. The parser works on views and cuts pieces off their front, so each
 * helper leaves the rest for the next. A font leaves parse only with a page name, a positive line
 * height and at least one glyph. setLine changes nothing in the font, so one font can serve many
 * labels.
 */
#include "Engine/Graphics/BitmapFont.h"

#include <glib.h>

#include <algorithm>
#include <cstdlib>

#include "Engine/Services/Plist.h"

namespace tovin {
namespace {

constexpr std::size_t kMaxFileBytes = 4 << 20;
constexpr float kMaxLength = 8192;

// Drops the separator too: "id=65 x=3" cut at '=' gives "id" and leaves "65 x=3". Without a
// separator it takes everything, and the min keeps the removal within the text.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

// key=value key="a value" ...
Dictionary readFields(std::string_view text) {
    Dictionary fields;
    while (!text.empty()) {
        std::string_view key = takeUntil(text, '=');
        // Values end at the first space or at the closing quote, so padding such as "id=65   x=3"
        // is left in front of the next key.
        key.remove_prefix(std::min(key.find_first_not_of(' '), key.size()));
        const bool quoted = text.starts_with('"');
        if (quoted) text.remove_prefix(1);
        fields.set(std::string(key), std::string(takeUntil(text, quoted ? '"' : ' ')));
    }
    return fields;
}

// "r,g,b"; white when there is none.
Color colorOf(std::string_view text) {
    if (text.empty()) return kWhite;
    const auto channel = [&text] {
        return static_cast<std::uint8_t>(std::strtol(std::string(takeUntil(text, ',')).c_str(), nullptr, 10));
    };
    // Braces evaluate from left to right, so the three calls take red, green and blue in turn. A
    // missing channel reads as 0: "10" gives 10, 0, 0.
    return {channel(), channel(), channel()};
}

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text) {
    if (text.size() > kMaxFileBytes) return std::nullopt;
    BitmapFont font;
    while (!text.empty()) font.readLine(takeUntil(text, '\n'));
    // The page name is joined to the font's folder by the label, so it must be a bare file name.
    const bool plainPage = !font.pageFile_.empty() && font.pageFile_.find('/') == std::string::npos;
    if (!plainPage || font.lineHeight_ <= 0 || font.glyphs_.empty()) return std::nullopt;
    return font;
}

void BitmapFont::readLine(std::string_view line) {
    const std::string_view kind = takeUntil(line, ' ');
    const Dictionary fields = readFields(line);
    const auto length = [&](const char* key) { return std::clamp(fields.getFloat(key), -kMaxLength, kMaxLength); };
    const auto character = [&](const char* key) { return static_cast<char32_t>(fields.getInt(key)); };

    // Lines of other kinds are passed over. A repeated glyph or kerning pair replaces the earlier
    // one.
    if (kind == "info") {
        fallback_ = {.font = fields.getString(fields.contains("fallback") ? "fallback" : "face"),
                     .size = std::abs(length("size")),
                     .color = colorOf(fields.getString("color")),
                     .outlineColor = colorOf(fields.getString("outlineColor")),
                     .outlineWidth = std::clamp(length("outline"), 0.0F, 16.0F)};
    } else if (kind == "common") {
        lineHeight_ = length("lineHeight");
    } else if (kind == "page") {
        pageFile_ = fields.getString("file");
    } else if (kind == "char") {
        glyphs_[character("id")] = {{length("x"), length("y"), length("width"), length("height")},
                                    {length("xoffset"), length("yoffset")},
                                    length("xadvance")};
    } else if (kind == "kerning") {
        kerning_[{character("first"), character("second")}] = length("amount");
    }
}

std::optional<BitmapFont::SetText> BitmapFont::setLine(const std::string& text) const {
    // The GLib calls below need valid UTF-8 and don't check it themselves.
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) return std::nullopt;
    SetText line{.size = {0, lineHeight_}};
    char32_t previous = 0;
    for (const char* next = text.c_str(); *next; next = g_utf8_next_char(next)) {
        const char32_t character = g_utf8_get_char(next);
        const auto found = glyphs_.find(character);
        if (found == glyphs_.end()) return std::nullopt;
        if (const auto pair = kerning_.find({previous, character}); pair != kerning_.end())
            line.size.width += pair->second;

        const Glyph& glyph = found->second;
        // The file measures offsets down from the line's top, the text upwards from its bottom:
        // with line height 32, offset 4 and glyph height 20, the lower edge lies at 8.
        const Point corner{line.size.width + glyph.offset.x, lineHeight_ - glyph.offset.y - glyph.source.height};
        line.glyphs.push_back({glyph.source, Rect::of(corner, glyph.source.size())});
        line.size.width += glyph.advance;
        previous = character;
    }
    return line;
}

}  // namespace tovin
