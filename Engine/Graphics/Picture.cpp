#include "Engine/Graphics/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <memory>

#include "Engine/Base/LateLibrary.h"
#include "Engine/Graphics/Formats/Jpeg.h"

namespace tovin {
namespace {

// PNG comes by way of the picture library, loaded with the first PNG, after the window: it brings the codecs of many
// formats that the game never reads.
struct ImageLibrary {
    LateLibrary library{"libSDL2_image-2.0.so.0"};
    decltype(&IMG_LoadTyped_RW) load = library.find<decltype(load)>("IMG_LoadTyped_RW");
    decltype(&IMG_SavePNG_RW) savePng = library.find<decltype(savePng)>("IMG_SavePNG_RW");
};

// Null when the library is missing.
const ImageLibrary* images() {
    static const ImageLibrary loaded;
    return loaded.library.whole() ? &loaded : nullptr;
}

constexpr std::uint64_t kMaxSide = 8192;
constexpr std::uint64_t kMaxPixels = 25'000'000;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Header {
    bool isJpeg;
    std::uint64_t width;
    std::uint64_t height;
    std::uint64_t components = 4;
};

std::uint64_t numberAt(std::string_view bytes, std::size_t offset, std::size_t width) {
    std::uint64_t number = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), width)) {
        number = number << 8U | static_cast<std::uint8_t>(byte);
    }
    return number;
}

std::optional<Header> readHeader(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.size() > 24 && bytes.substr(12, 4) == "IHDR") {
        return Header{false, numberAt(bytes, 16, 4), numberAt(bytes, 20, 4)};
    }
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    // A JPEG is a chain of segments, each a marker and a length. The size is in the start of the frame.
    for (std::size_t at = 2; at < bytes.size() && numberAt(bytes, at, 1) == 0xFF;
         at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::uint64_t marker = numberAt(bytes, at + 1, 1);
        if (marker >= 0xC0 && marker <= 0xC2)
            return Header{true, numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2), numberAt(bytes, at + 9, 1)};
        const bool hasLength = marker == 0xC4 || (marker >= 0xDB && marker != 0xFF);
        if (!hasLength) break;
    }
    return std::nullopt;
}

// Whether the file runs to its end: a PNG through its chunks to IEND with some image data on the way, a JPEG through
// its segments to the start of a scan and on to the end marker. A download cut short is refused before anything is
// decoded; damage inside the compressed data shows only when decoding.
bool runsToItsEnd(std::string_view bytes, bool isJpeg) {
    if (isJpeg) {
        for (std::size_t at = 2; at + 4 <= bytes.size() && numberAt(bytes, at, 1) == 0xFF;
             at += 2 + numberAt(bytes, at + 2, 2)) {
            if (numberAt(bytes, at + 1, 1) == 0xDA) return bytes.find("\xFF\xD9", at) != std::string_view::npos;
        }
        return false;
    }
    bool hasData = false;
    for (std::size_t at = 8; at + 12 <= bytes.size(); at += 12 + numberAt(bytes, at, 4)) {
        const std::string_view type = bytes.substr(at + 4, 4);
        if (type == "IEND") return hasData;
        hasData = hasData || type == "IDAT";
    }
    return false;
}

// Each new pixel is the mean of those it covers.
Picture middleSquare(const Picture& source, int side) {
    const int span = std::min(source.width, source.height);
    const int left = (source.width - span) / 2;
    const int top = (source.height - span) / 2;
    Picture square(side, side);
    std::vector<std::array<std::uint64_t, 5>> sums(square.pixels.size());
    for (int y = 0; y < span; ++y) {
        for (int x = 0; x < span; ++x) {
            auto& sum = sums[y * side / span * side + x * side / span];
            const std::uint32_t pixel = source.pixels[(top + y) * source.width + left + x];
            for (unsigned channel = 0; channel < 4; ++channel) sum[channel] += pixel >> (8 * channel) & 0xFFU;
            ++sum[4];
        }
    }
    std::ranges::transform(sums, square.pixels.begin(), [](const auto& sum) {
        std::uint64_t pixel = 0;
        for (unsigned channel = 0; channel < 4; ++channel) pixel |= sum[channel] / sum[4] << (8 * channel);
        return static_cast<std::uint32_t>(pixel);
    });
    return square;
}

}  // namespace

Picture::Picture(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

std::optional<std::pair<int, int>> Picture::measure(std::string_view bytes) {
    const auto header = readHeader(bytes);
    if (!header || header->width == 0 || header->height == 0 || std::max(header->width, header->height) > kMaxSide ||
        header->width * header->height > kMaxPixels || !runsToItsEnd(bytes, header->isJpeg)) {
        return std::nullopt;
    }
    return std::pair(static_cast<int>(header->width), static_cast<int>(header->height));
}

std::optional<Picture> Picture::decode(std::string_view bytes) {
    if (!measure(bytes)) return std::nullopt;
    const auto header = readHeader(bytes);
    if (header->isJpeg) {
        Picture picture(static_cast<int>(header->width), static_cast<int>(header->height));
        // Without any transparency there is nothing to multiply.
        picture.premultiplied = true;
        return decodeJpegInto(picture, bytes) ? std::optional(std::move(picture)) : std::nullopt;
    }
    if (!images()) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface loaded(images()->load(stream, 1, "PNG"), SDL_FreeSurface);
    if (!loaded || loaded->w < 1 || loaded->h < 1) return std::nullopt;

    Picture picture(loaded->w, loaded->h);
    const Surface target(SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height, 32,
                                                            picture.pitch(), SDL_PIXELFORMAT_ARGB8888),
                         SDL_FreeSurface);
    SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) return std::nullopt;
    return picture;
}

bool Picture::decodeInBands(std::string_view bytes, int rows,
                            const std::function<void(Picture& band, int firstRow)>& take) {
    const auto size = measure(bytes);
    if (!size) return false;
    if (!readHeader(bytes)->isJpeg) {
        auto whole = decode(bytes);
        if (whole) take(*whole, 0);
        return whole.has_value();
    }
    Picture band(size->first, std::min(rows, size->second));
    const int bandRows = band.height;
    return decodeJpegInBands(bytes, size->second, band, [&](int firstRow, int filled) {
        band.height = filled;
        band.premultiplied = true;
        take(band, firstRow);
        band.height = bandRows;
    });
}

bool Picture::isColourJpeg(std::string_view bytes) {
    const auto header = readHeader(bytes);
    return header && header->isJpeg && header->components == 3;
}

void Picture::premultiply() {
    if (premultiplied) return;
    premultiplied = true;
    SDL_PremultiplyAlpha(width, height, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch(), SDL_PIXELFORMAT_ARGB8888,
                         pixels.data(), pitch());
}

std::string Picture::toPng() const {
    if (!images()) return {};
    // SDL only reads the pixels, but has no surface that says so.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                             32, pitch(), SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    // Even pixels that do not compress at all fit in this.
    std::string png(pixels.size() * 5 + 4096, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    png.resize(images()->savePng(surface.get(), stream, 0) == 0 ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
    SDL_RWclose(stream);
    return png;
}

std::optional<std::string> shrinkToFit(std::string_view bytes, int side, std::size_t maxBytes) {
    const auto picture = Picture::decode(bytes);
    if (!picture) return std::nullopt;
    for (side = std::min({side, picture->width, picture->height}); side > 0; side = side * 3 / 4) {
        if (std::string png = middleSquare(*picture, side).toPng(); !png.empty() && png.size() <= maxBytes) return png;
    }
    return std::nullopt;
}

}  // namespace tovin
