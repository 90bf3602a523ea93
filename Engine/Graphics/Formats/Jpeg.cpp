#include "Engine/Graphics/Formats/Jpeg.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <utility>

// It needs FILE and size_t declared first.
#include <jpeglib.h>

namespace tovin {

bool decodeJpegInto(Picture& picture, std::string_view bytes) {
    return decodeJpegInBands(bytes, picture.height, picture, [](int, int) {});
}

// The library's only way to give up is a long jump, so nothing here may have a destructor.
bool decodeJpegInBands(std::string_view bytes, int height, Picture& band,
                       const std::function<void(int firstRow, int rows)>& take) {
    std::jmp_buf failed;
    jpeg_error_mgr errors{};
    jpeg_decompress_struct jpeg{.err = jpeg_std_error(&errors), .client_data = &failed};
    errors.error_exit = [](j_common_ptr common) { std::longjmp(*static_cast<std::jmp_buf*>(common->client_data), 1); };
    errors.output_message = [](j_common_ptr) {};
    if (setjmp(failed) != 0) {
        jpeg_destroy_decompress(&jpeg);
        return false;
    }
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&jpeg, TRUE);
    const bool fits =
        std::cmp_equal(jpeg.image_width, band.width) && std::cmp_equal(jpeg.image_height, height) && band.height > 0;
    if (fits) {
        jpeg.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        jpeg_start_decompress(&jpeg);
        while (jpeg.output_scanline < jpeg.output_height) {
            const auto inBand = static_cast<int>(jpeg.output_scanline % static_cast<unsigned>(band.height));
            auto* row = reinterpret_cast<JSAMPROW>(&band.pixels[static_cast<std::size_t>(inBand) * band.width]);
            jpeg_read_scanlines(&jpeg, &row, 1);
            const auto done = static_cast<int>(jpeg.output_scanline);
            if (inBand + 1 == band.height || done == height) take(done - inBand - 1, inBand + 1);
        }
    }
    jpeg_destroy_decompress(&jpeg);
    return fits;
}

}  // namespace tovin
