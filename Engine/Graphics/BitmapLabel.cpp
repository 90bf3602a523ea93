/*
 * Shows a text either as glyph quads from a shared bitmap font or through an ordinary Label. The
 * constructor finds the font, its scale and its page, and layOut then chooses between the two each
 * time text or alignment changes. Fonts are cached for all labels, while glyph places and fallback
 * belong to one label. Font pixels are divided by the scale on their way to design units.
 */
#include "Engine/Graphics/BitmapLabel.h"

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Services/Files.h"

namespace tovin {
namespace {

// By the path found, since one name stands for a file in each size class.
using FontCache = std::map<std::filesystem::path, std::shared_ptr<const BitmapFont>>;

std::shared_ptr<const BitmapFont> loadFont(const std::string& file, const std::filesystem::path& path) {
    auto& known = (*immortal<FontCache>())[path];
    // A failed load leaves a null entry, which doesn't count as known, so the next label tries
    // again.
    if (known) return known;
    const auto text = Files::read(file);
    if (auto font = text ? BitmapFont::parse(*text) : std::nullopt) {
        known = std::make_shared<BitmapFont>(std::move(*font));
    } else if (text) {
        Log::write("not a usable font: {}", file);
    }
    return known;
}

// At a scale of 2, a glyph of 64 by 32 font pixels becomes 32 by 16 units.
Rect shrunk(const Rect& rect, float scale) {
    return Rect::of(rect.origin() / scale, rect.size() * (1 / scale));
}

}  // namespace

Ref<BitmapLabel> BitmapLabel::create(const std::string& text, const std::string& fontFile, float wrapWidth) {
    auto label = makeRef<BitmapLabel>(text, fontFile, wrapWidth);
    return label->page_ ? label : nullptr;
}

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile, float wrapWidth)
    : text_(std::move(text)), wrapWidth_(wrapWidth) {
    setAnchorPoint({0.5F, 0.5F});
    const Files::Found found = Files::find(fontFile).value_or(Files::Found{});
    scale_ = found.scale;
    font_ = loadFont(fontFile, found.path);
    // The page is loaded only with a font, so a page implies a font; layOut relies on this.
    if (font_) page_ = TextureCache::getInstance()->load(Files::folderOf(fontFile) + font_->getPageFile());
    layOut();
}

void BitmapLabel::setString(const std::string& text) {
    // Equal text spares a new layout and, with the fallback, a new Label.
    if (text == text_) return;
    text_ = text;
    noteChange();
    layOut();
}

void BitmapLabel::setAlignment(HAlign alignment) {
    alignment_ = alignment;
    layOut();
}

// The glyphs serve for one line. Breaking lines is left to the TrueType label, which knows how in every script.
void BitmapLabel::layOut() {
    if (!page_) return;
    // Both forms are cleared first, since draw shows whatever it finds in either.
    glyphs_.clear();
    fallback_ = nullptr;
    auto line = font_->setLine(text_);
    // The line is in font pixels, the wrap width in design units: 500 pixels at scale 2 are 250
    // units and don't fit 200.
    if (!line || (wrapWidth_ > 0 && line->size.width / scale_ > wrapWidth_)) {
        useFallback();
        return;
    }
    glyphs_ = std::move(line->glyphs);
    Node::setContentSize(line->size * (1 / scale_));
}

void BitmapLabel::useFallback() {
    const TextStyle& style = font_->getFallback();
    fallback_ = makeRef<Label>(text_, style.font, style.size / scale_);
    fallback_->setAnchorPoint({0, 0});
    fallback_->setTextColor(style.color);
    fallback_->setOutline(style.outlineColor, style.outlineWidth / scale_);
    fallback_->setAlignment(alignment_);
    // Measured unwrapped first, so a text that fits keeps its own width instead of taking the
    // whole wrap width.
    if (wrapWidth_ > 0 && fallback_->getContentSize().width > wrapWidth_) fallback_->setDimensions({wrapWidth_, 0});
    Node::setContentSize(fallback_->getContentSize());
}

void BitmapLabel::draw(DrawList& list, const DrawState& state) {
    // The fallback is not a child of this node, so it must be visited here by hand.
    if (fallback_) fallback_->visit(list, state);
    for (const auto& [source, target] : glyphs_) {
        list.addImage(*page_, shrunk(source, scale_), shrunk(target, scale_), state.toWorld, state.color);
    }
}

}  // namespace tovin
