/*
 * Turns the pixels of a cairo surface into PNG or JPEG bytes and blurs them in place. The encoders
 * and the blur reach the pixels through one view, pixelsOf, which first flushes cairo's pending
 * drawing. Cairo keeps colour multiplied by alpha: the PNG path divides it out in a copy, while
 * the JPEG path and the blur use the stored values. The blur writes straight into the surface, so
 * it ends by telling cairo that the pixels changed.
 */
#include "Content/Toolkit/Image.h"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <vector>

// It needs FILE and size_t declared first.
#include <jpeglib.h>

namespace tovin::content {
namespace {

constexpr int kJpegQuality = 90;

// Blue, green, red and alpha, as Cairo lays them out on a little-endian machine.
using Pixel = std::array<std::uint8_t, 4>;

// Treats the rows as one unbroken run, which holds for the ARGB32 surfaces that Image creates. The
// span owns nothing and must not outlive the surface.
std::span<Pixel> pixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const std::size_t count = cairo_image_surface_get_width(surface) * cairo_image_surface_get_height(surface);
    return {reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface)), count};
}

// A clear pixel takes the colour of a neighbour, so that filtering leaves no dark fringe.
std::vector<Pixel> withStraightAlpha(std::span<const Pixel> source, std::size_t width) {
    std::vector<Pixel> result(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        Pixel pixel = source[i];
        // Near the start, i - 1 and i - width wrap round to huge unsigned values, which the bounds
        // check rejects like an index past the end. The first neighbour that is not clear wins.
        for (const std::size_t neighbour : {i - 1, i + 1, i - width, i + width}) {
            if (pixel[3] == 0 && neighbour < source.size()) pixel = source[neighbour];
        }
        if (pixel[3] != 0 && pixel[3] != 255) {
            // Half the divisor is added to round to nearest: 64 at alpha 128 becomes (16320 + 64)
            // / 128 = 128.
            for (int c = 0; c < 3; ++c) pixel[c] = std::min(255, (pixel[c] * 255 + pixel[3] / 2) / pixel[3]);
        }
        result[i] = {pixel[0], pixel[1], pixel[2], source[i][3]};
    }
    return result;
}

void boxBlur(std::vector<Pixel>& line, std::vector<Pixel>& spare, int reach) {
    const int count = static_cast<int>(line.size());
    // Fixed point with 16 fraction bits saves a division per channel. At reach 1 the weight is
    // 21845, and three values of 255 still come out as 255.
    const int weight = 65536 / (2 * reach + 1);
    const auto at = [&](int index) { return line[std::clamp(index, 0, count - 1)]; };
    std::array<int, 4> sum{};
    for (int i = -reach; i <= reach; ++i) {
        for (int c = 0; c < 4; ++c) sum[c] += at(i)[c];
    }
    spare.resize(count);
    for (int i = 0; i < count; ++i) {
        const Pixel entering = at(i + reach + 1), leaving = at(i - reach);
        for (int c = 0; c < 4; ++c) {
            spare[i][c] = (sum[c] * weight + 32768) >> 16;
            // Slides the window one pixel on, so the cost per pixel does not grow with the reach.
            sum[c] += entering[c] - leaving[c];
        }
    }
    line.swap(spare);
}

void blurLines(std::span<Pixel> pixels, int lines, int lineStep, int length, int step, int radius) {
    std::vector<Pixel> line(length), spare;
    for (int row = 0; row < lines; ++row) {
        for (int i = 0; i < length; ++i) line[i] = pixels[row * lineStep + i * step];
        // Colour is multiplied by alpha, so a line without alpha has nothing to spread.
        if (std::ranges::all_of(line, [](Pixel pixel) { return pixel[3] == 0; })) continue;
        // Three box passes come close to a Gaussian, and their reaches add up to the radius: 10
        // gives 3, 3 and 4.
        for (int pass = 0; pass < 3; ++pass) boxBlur(line, spare, (radius + pass) / 3);
        for (int i = 0; i < length; ++i) pixels[row * lineStep + i * step] = line[i];
    }
}

}  // namespace

// Copies of an Image share this surface, and the last one destroys it.
Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy) {}

int Image::width() const {
    return cairo_image_surface_get_width(surface());
}

int Image::height() const {
    return cairo_image_surface_get_height(surface());
}

std::string Image::png() const {
    const auto pixels = withStraightAlpha(pixelsOf(surface()), width());
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = width();
    header.height = height();
    header.format = PNG_FORMAT_BGRA;
    header.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound; the write call puts the real length in its place.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string bytes(length, 0);
    if (!png_image_write_to_memory(&header, bytes.data(), &length, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(header.message);
    }
    return bytes.substr(0, length);
}

std::string Image::jpeg() const {
    jpeg_error_mgr errors{};
    jpeg_compress_struct encoder{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&encoder, &buffer, &length);
    encoder.image_width = width();
    encoder.image_height = height();
    encoder.input_components = 4;
    // The fourth byte is skipped, so see-through parts look as if laid over black. This must be
    // set before jpeg_set_defaults, which reads it.
    encoder.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kJpegQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    const auto pixels = pixelsOf(surface());
    for (int y = 0; y < height(); ++y) {
        JSAMPROW row = pixels[y * width()].data();
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string bytes(reinterpret_cast<char*>(buffer), length);
    std::free(buffer);
    return bytes;
}

void blurPixels(cairo_surface_t* surface, double radius) {
    const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    const int reach = static_cast<int>(std::lround(radius));
    const auto pixels = pixelsOf(surface);
    if (pixels.empty()) return;
    blurLines(pixels, height, width, width, 1, reach);
    blurLines(pixels, width, 1, height, width, reach);
    cairo_surface_mark_dirty(surface);
}

}  // namespace tovin::content
