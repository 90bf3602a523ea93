/*
 * Holds pictures encoded until their pixels are needed, and answers questions about their opacity.
 * The cache reads a file once and hands the same texture to whoever asks for that name. Opacity is
 * found in two separate ways: showsAt() keeps a byte for each pixel to test single points, while
 * OpaqueRows gathers one run per row from bands and then searches those runs for a large opaque
 * rectangle.
 */
#include "Engine/Graphics/Texture.h"

#include <algorithm>

#include "Engine/Base/Immortal.h"
#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

namespace tovin {

Ref<Texture> Texture::decode(std::string bytes, float scale, std::string file) {
    const auto size = Picture::measure(bytes);
    if (!size) return nullptr;
    const Size pixels{static_cast<float>(size->first), static_cast<float>(size->second)};
    return makeRef<Texture>(Encoded{std::move(bytes), pixels}, scale, std::move(file));
}

Texture::Texture(Encoded encoded, float scale, std::string file)
    : encoded_(std::move(encoded.bytes)), pixelSize_(encoded.pixelSize), scale_(scale), file_(std::move(file)) {}

Texture::Texture(Picture picture, float scale, std::string file)
    : picture_(std::move(picture)),
      pixelSize_{static_cast<float>(picture_.width), static_cast<float>(picture_.height)},
      scale_(scale),
      file_(std::move(file)) {}

Rect Texture::withoutBleed(const Rect& part) const {
    // Half a pixel in design units, 0.25 at scale 2. There a part from 10 to 30 in a texture 100
    // wide shrinks to 10.25 to 29.75, but an edge on the texture's own border stays put.
    const float half = 0.5F / scale_;
    if (part.width < 2 * half || part.height < 2 * half) return part;
    const auto inset = [half](float gapToEdge) { return gapToEdge > half ? half : 0; };
    const Point first{inset(part.x), inset(part.y)};
    const Point last{inset(getSize().width - part.right()), inset(getSize().height - part.top())};
    return {part.x + first.x, part.y + first.y, part.width - first.x - last.x, part.height - first.y - last.y};
}

bool Texture::showsAt(Point texel) const {
    // The flag is set before the attempt, so a picture that fails to decode is not tried again at
    // every touch.
    if (!std::exchange(opacityRead_, true)) {
        std::optional<Picture> decoded;
        if (!picture_.pixels.empty()) {
            decoded = picture_;
        } else if (!encoded_.empty()) {
            decoded = Picture::decode(encoded_);
        } else if (const auto bytes = file_.empty() ? std::nullopt : Files::read(file_)) {
            decoded = Picture::decode(*bytes);
        }
        if (decoded) {
            opacity_.reserve(decoded->pixels.size());
            for (const std::uint32_t pixel : decoded->pixels)
                opacity_.push_back(static_cast<std::uint8_t>(pixel >> 24));
        }
    }
    const auto width = static_cast<int>(pixelSize_.width);
    const auto height = static_cast<int>(pixelSize_.height);
    // Besides a failed read, this catches a file whose size no longer matches the one measured at
    // loading, where the index below would be wrong.
    if (opacity_.size() != static_cast<std::size_t>(width) * height) return true;
    // A point at exactly 1 would fall one past the end, so in a width of 64 it is brought back to
    // column 63.
    const int x = std::clamp(static_cast<int>(texel.x * pixelSize_.width), 0, width - 1);
    const int y = std::clamp(static_cast<int>(texel.y * pixelSize_.height), 0, height - 1);
    // Faint edges and glows are no part of what is touched.
    constexpr std::uint8_t kShown = 64;
    return opacity_[static_cast<std::size_t>(y) * width + x] >= kShown;
}

void OpaqueRows::add(const Picture& band) {
    width_ = band.width;
    const auto opaque = [](std::uint32_t pixel) { return pixel >> 24 == 0xFF; };
    for (int row = 0; row < band.height; ++row) {
        const std::uint32_t* pixels = band.pixels.data() + static_cast<std::size_t>(row) * band.width;
        // The run grows outwards from the middle column and stops at the first pixel that is not
        // fully opaque. In a row of 8 with pixels 2 to 6 opaque it starts at 4 and ends up as 2 to
        // 7, the end being exclusive.
        Run run{band.width / 2, band.width / 2};
        if (band.width > 0 && opaque(pixels[run.first])) {
            while (run.first > 0 && opaque(pixels[run.first - 1])) --run.first;
            while (run.end < band.width && opaque(pixels[run.end])) ++run.end;
        }
        whole_ = whole_ && run.first == 0 && run.end == band.width;
        rows_.push_back(run);
    }
}

// The rows about the middle one are taken in, a pair at a time, while the width that all of them share leaves the
// largest area: a rounded panel gives up its corners, a round picture keeps a square of its middle.
std::optional<Rect> OpaqueRows::part() const {
    const auto height = static_cast<int>(rows_.size());
    if (height < 3 || width_ < 3) return std::nullopt;
    int top = height / 2;
    int bottom = top + 1;
    int first = rows_[static_cast<std::size_t>(top)].first;
    int end = rows_[static_cast<std::size_t>(top)].end;
    Rect best{};
    const auto consider = [&] {
        const auto inset = Rect{static_cast<float>(first + 1), static_cast<float>(top + 1),
                                static_cast<float>(end - first - 2), static_cast<float>(bottom - top - 2)};
        // Both sides are tested because two negative ones would give a positive area. Columns 2 to
        // 7 over rows 0 to 5 leave 3 by 3 here.
        if (inset.width > 0 && inset.height > 0 && inset.width * inset.height > best.width * best.height) best = inset;
    };
    const auto take = [&](int row) {
        const Run& run = rows_[static_cast<std::size_t>(row)];
        // The shared width can only shrink as rows join, so once it is empty no further row can
        // help and the loop ends.
        first = std::max(first, run.first);
        end = std::min(end, run.end);
    };
    while (end > first) {
        consider();
        if (top == 0 && bottom == height) break;
        if (top > 0) take(--top);
        if (bottom < height) take(bottom++);
    }
    if (best.width <= 0) return std::nullopt;
    const auto across = static_cast<float>(width_);
    const auto down = static_cast<float>(height);
    return Rect{best.x / across, best.y / down, best.width / across, best.height / down};
}

TextureCache* TextureCache::getInstance() {
    return immortal<TextureCache>();
}

Ref<Texture> TextureCache::load(const std::string& file) {
    if (const auto known = textures_.find(file); known != textures_.end()) return known->second;
    const auto found = Files::find(file);
    auto bytes = Files::read(file);
    if (!found || !bytes) return nullptr;
    auto texture = Texture::decode(std::move(*bytes), found->scale, file);
    if (!texture) {
        Log::write("not a usable picture: {}", file);
        return nullptr;
    }
    // Only a success is stored, so a file that failed is tried afresh at the next call.
    return textures_[file] = std::move(texture);
}

void TextureCache::remove(const std::string& file) {
    textures_.erase(file);
}

void TextureCache::removeUnused() {
    // A count of one means that the cache alone still holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->useCount() == 1; });
}

void TextureCache::removeAll() {
    textures_.clear();
}

}  // namespace tovin
