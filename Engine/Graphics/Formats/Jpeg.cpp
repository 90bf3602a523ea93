#include "Engine/Graphics/Formats/Jpeg.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <utility>

// It needs FILE and size_t declared first.
#include <jpeglib.h>

namespace tovin {

// The library's only way to give up is a long jump, so nothing here may have a destructor.
bool decodeJpegInto(Picture& picture, std::string_view bytes) {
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
        std::cmp_equal(jpeg.image_width, picture.width) && std::cmp_equal(jpeg.image_height, picture.height);
    if (fits) {
        jpeg.out_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
        jpeg_start_decompress(&jpeg);
        while (jpeg.output_scanline < jpeg.output_height) {
            auto* row = reinterpret_cast<JSAMPROW>(&picture.pixels[std::size_t{jpeg.output_scanline} * picture.width]);
            jpeg_read_scanlines(&jpeg, &row, 1);
        }
    }
    jpeg_destroy_decompress(&jpeg);
    return fits;
}

}  // namespace tovin
