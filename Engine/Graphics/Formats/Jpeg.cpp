/*
 * Decodes JPEG bytes with libjpeg, one row at a time into a buffer the height of a band, and hands
 * each filled band to a callback. One path writes 32-bit pixels into the caller's picture; the
 * other splits each row into brightness and two halved colour planes. The buffer is used again for
 * the next band, so a callback must finish with its rows before it returns. Library errors jump
 * back to the setjmp() of the running function, which releases the decompressor and returns false,
 * possibly after some bands were already handed over.
 */
#include "Engine/Graphics/Formats/Jpeg.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <utility>

// It needs FILE and size_t declared first.
#include <jpeglib.h>

namespace tovin {

namespace {

// A decompressor, not yet created, that says nothing and gives up by a jump to `failed`.
jpeg_decompress_struct quiet(jpeg_error_mgr& errors, std::jmp_buf& failed) {
    // jpeg_std_error() fills in the default handlers, so the two below must be replaced after it.
    // The library's own exit handler would end the process.
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors), .client_data = &failed};
    errors.error_exit = [](j_common_ptr common) { std::longjmp(*static_cast<std::jmp_buf*>(common->client_data), 1); };
    errors.output_message = [](j_common_ptr) {};
    return jpeg;
}

}  // namespace

bool decodeJpegInto(Picture& picture, std::string_view bytes) {
    // The band is as high as the whole picture, so it is filled once and there is nothing to hand
    // on.
    return decodeJpegInBands(bytes, picture.height, picture, [](int, int) {});
}

// The library's only way to give up is a long jump, so nothing here may have a destructor.
bool decodeJpegInBands(std::string_view bytes, int height, Picture& band,
                       const std::function<void(int firstRow, int rows)>& take) {
    std::jmp_buf failed;
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg = quiet(errors, failed);
    // Set before the decompressor is created, since creating it can already fail. Destroying one
    // that was never created does nothing, as its memory manager is still null.
    if (setjmp(failed) != 0) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    // Checked before any row is written, as the rows go straight into the band's pixels. A height
    // of zero would also break the remainder below.
    const bool fits =
        std::cmp_equal(jpeg.image_width, band.width) && std::cmp_equal(jpeg.image_height, height) && band.height > 0;
    if (fits) {
        // Either byte order reads as the same 32-bit word, with alpha in the top byte, then red,
        // green and blue.
        jpeg.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        jpeg_start_decompress(&jpeg);
        while (jpeg.output_scanline < jpeg.output_height) {
            const auto inBand = static_cast<int>(jpeg.output_scanline % static_cast<unsigned>(band.height));
            auto* row = reinterpret_cast<JSAMPROW>(&band.pixels[static_cast<std::size_t>(inBand) * band.width]);
            jpeg_read_scanlines(&jpeg, &row, 1);
            const auto done = static_cast<int>(jpeg.output_scanline);
            // With 10 rows and bands of 4, the calls are (0, 4), (4, 4) and, when the picture ends
            // early in its band, (8, 2).
            if (inBand + 1 == band.height || done == height) take(done - inBand - 1, inBand + 1);
        }
    }
    jpeg_destroy_decompress(&jpeg);
    return fits;
}

namespace {

// Each colour sample of the band is the mean of the two by two pixels it covers.
void halve(const std::vector<std::uint8_t>& full, int width, int rows, int channel, std::vector<std::uint8_t>& half,
           int halfWidth) {
    for (int y = 0; y < (rows + 1) / 2; ++y) {
        const std::uint8_t* top = &full[static_cast<std::size_t>(2 * y * width) * 3];
        // With an odd number of rows the last one stands in for the missing row below it, and
        // likewise the last column further down.
        const std::uint8_t* bottom = 2 * y + 1 < rows ? top + static_cast<std::size_t>(width) * 3 : top;
        for (int x = 0; x < halfWidth; ++x) {
            const int left = 2 * x * 3 + channel;
            const int right = 2 * x + 1 < width ? left + 3 : left;
            // Adding 2 rounds to the nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives 11.
            half[static_cast<std::size_t>(y * halfWidth + x)] =
                static_cast<std::uint8_t>((top[left] + top[right] + bottom[left] + bottom[right] + 2) / 4);
        }
    }
}

}  // namespace

bool decodeJpegPlanes(std::string_view bytes, int rows,
                      const std::function<void(const JpegPlanes& band, int firstRow, int rows)>& take) {
    std::jmp_buf failed;
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg = quiet(errors, failed);
    // Made before the jump point, so that a jump leaves nothing to destroy on the way.
    JpegPlanes planes;
    std::vector<std::uint8_t> band;
    if (setjmp(failed) != 0) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    // Only colour kept as brightness and colour comes out so without a conversion.
    if (jpeg.jpeg_color_space != JCS_YCbCr) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg.out_color_space = JCS_YCbCr;
    jpeg_start_decompress(&jpeg);
    const auto width = static_cast<int>(jpeg.output_width);
    const auto height = static_cast<int>(jpeg.output_height);
    // `rows` must be above zero and even. Colour rows are paired within a band, so bands of 3 over
    // 6 rows would give 2 + 2 colour rows instead of 3.
    const int bandRows = std::min(rows, height);
    planes.width = width;
    // Rounded up, so that an odd last column keeps a colour sample: a width of 5 gives 3.
    planes.halfWidth = (width + 1) / 2;
    band.resize(static_cast<std::size_t>(width) * 3 * bandRows);
    planes.brightness.resize(static_cast<std::size_t>(width) * bandRows);
    planes.blue.resize(static_cast<std::size_t>(planes.halfWidth) * ((bandRows + 1) / 2));
    planes.red.resize(planes.blue.size());
    while (jpeg.output_scanline < jpeg.output_height) {
        const auto first = static_cast<int>(jpeg.output_scanline);
        // The last band may be shorter. The planes keep their size, and rows past `filled` still
        // hold the band before.
        const int filled = std::min(bandRows, height - first);
        for (int row = 0; row < filled; ++row) {
            JSAMPROW line = &band[static_cast<std::size_t>(row) * width * 3];
            jpeg_read_scanlines(&jpeg, &line, 1);
        }
        for (std::size_t pixel = 0; pixel < static_cast<std::size_t>(width) * filled; ++pixel) {
            planes.brightness[pixel] = band[pixel * 3];
        }
        // Each pixel is three bytes: brightness, then blue, then red difference.
        halve(band, width, filled, 1, planes.blue, planes.halfWidth);
        halve(band, width, filled, 2, planes.red, planes.halfWidth);
        take(planes, first, filled);
    }
    // An error here still jumps back and returns false, though every band has been handed over.
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return true;
}

}  // namespace tovin
