// Decodes a JPEG straight into a picture. The boards are large, and going by way of a surface would hold them twice.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Graphics/Picture.h"

namespace tovin {

// False when the bytes are broken, or hold a picture of another size than `picture` has.
bool decodeJpegInto(Picture& picture, std::string_view bytes);

// The same a band of rows at a time: `band` is as wide as the picture, and as high as a band. `take` hears each band
// once it is filled, with the number of its first row and its rows; the last may have fewer.
bool decodeJpegInBands(std::string_view bytes, int height, Picture& band,
                       const std::function<void(int firstRow, int rows)>& take);

// Brightness and colour apart, as the file keeps them: a full plane of brightness and two planes of colour at half the
// width and height, bytes of full range. A renderer that draws without a graphics card holds such a picture in less
// than half the memory. `take` hears each band of at most `rows` rows (an even number) with its three planes.
struct JpegPlanes {
    std::vector<std::uint8_t> brightness, blue, red;
    int width = 0;
    int halfWidth = 0;
};
bool decodeJpegPlanes(std::string_view bytes, int rows,
                      const std::function<void(const JpegPlanes& band, int firstRow, int rows)>& take);

}  // namespace tovin
