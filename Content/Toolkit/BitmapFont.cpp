/*
 * Draws a set of letters into one picture per output folder and writes the .fnt text that tells
 * where each letter lies in it. Letters are shaped at the folder's scaled size, rendered one by
 * one and packed into a sheet. The sorted map of glyphs ties the stages together: images, places
 * on the sheet and lines of text follow its order, so none of them may be reordered alone.
 */
#include "Content/Toolkit/BitmapFont.h"

#include <fmt/core.h>
#include <glib.h>

#include <map>

#include "Content/Toolkit/Sheet.h"

namespace tovin::content {
namespace {

using Glyphs = std::map<gunichar, Lettering>;

std::string usualCharacters() {
    const std::string accented = "äöüßàáảãạăằắẳẵặâầấẩẫậđèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵ";
    // g_utf8_strup allocates, and the shared pointer frees the text through g_free once it is
    // appended. Repeated characters do no harm, because glyphsOf keeps one entry per code point.
    std::string characters = accented + std::shared_ptr<char>(g_utf8_strup(accented.c_str(), -1), g_free).get();
    for (char ascii = ' '; ascii <= '~'; ++ascii) characters += ascii;
    return characters;
}

Glyphs glyphsOf(const std::string& characters, double size) {
    Glyphs glyphs;
    for (const char* next = characters.c_str(); *next != 0; next = g_utf8_next_char(next)) {
        glyphs[g_utf8_get_char(next)] = lettering(std::string(next, g_utf8_next_char(next) - next), size);
    }
    return glyphs;
}

// Whole pixels around a letter and its outline.
Box pixelBounds(const Path& path, double outline) {
    const Box ink = path.bounds().inset(-outline - 1);
    const Point corner{std::floor(ink.x), std::floor(ink.y)};
    return {corner.x, corner.y, std::ceil(ink.right()) - corner.x, std::ceil(ink.bottom()) - corner.y};
}

std::string bytesOf(Color color) {
    return fmt::format("{:.0f},{:.0f},{:.0f}", color.r * 255, color.g * 255, color.b * 255);
}

void writeClass(const BitmapFont& font, const Output::Folder& folder, const std::string& name) {
    const double size = font.size * folder.scale, outline = font.outlineWidth * folder.scale;
    const Glyphs glyphs = glyphsOf(font.characters.empty() ? usualCharacters() : font.characters, size);
    // The first glyph lends its height and baseline to the whole font, so the set must not be
    // empty; an empty `characters` has been replaced by the usual ones.
    const Lettering& line = glyphs.begin()->second;
    // Fixed to the baseline and not to each letter's bounds, so that low and tall letters shade
    // alike.
    const Paint paint = linear({0, line.baseline - size * 0.6}, {0, line.baseline}, font.top, font.bottom);

    std::vector<Image> images;
    for (const auto& glyph : glyphs) {
        const Path& path = glyph.second.path;
        images.push_back(render(pixelBounds(path, outline), 1,
                                [&](Canvas& canvas) { canvas.shape(path, paint, font.outline, outline); }));
    }
    const Sheet sheet = pack(images);

    std::string text = fmt::format(
        "info face=\"{0}\" size={1:.0f} fallback=\"fonts/myriadproboldcond.ttf\" color={2} outlineColor={3} "
        "outline={4}\ncommon lineHeight={5:.0f} base={6:.0f} scaleW={7} scaleH={8} pages=1\n"
        "page id=0 file=\"{0}.png\"\nchars count={9}\n",
        fileNameOf(name), size, bytesOf(font.top.mixed(font.bottom, 0.5)), bytesOf(font.outline), std::lround(outline),
        line.size.height, line.baseline, sheet.page.width(), sheet.page.height(), glyphs.size());
    // Walks in step with the map, which relies on pack giving the places in the order of the
    // images.
    auto place = sheet.places.begin();
    for (const auto& [code, glyph] : glyphs) {
        const Box box = pixelBounds(glyph.path, outline);
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n", code,
                            place->x, place->y, place->width, place->height, std::lround(box.x), std::lround(box.y),
                            std::lround(glyph.size.width + outline / 2));
        ++place;
    }
    folder.write(name + ".fnt", text);
    folder.write(name + ".png", sheet.page.png());
}

}  // namespace

void BitmapFont::write(const Output& output, const std::string& name) const {
    for (const auto& folder : output.folders()) writeClass(*this, folder, name);
}

}  // namespace tovin::content
