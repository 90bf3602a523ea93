// Decodes a JPEG straight into a picture. The boards are large, and going by way of a surface would hold them twice.
#pragma once

#include <functional>

#include "Engine/Graphics/Picture.h"

namespace tovin {

// False when the bytes are broken, or hold a picture of another size than `picture` has.
bool decodeJpegInto(Picture& picture, std::string_view bytes);

// The same a band of rows at a time: `band` is as wide as the picture, and as high as a band. `take` hears each band
// once it is filled, with the number of its first row and its rows; the last may have fewer.
bool decodeJpegInBands(std::string_view bytes, int height, Picture& band,
                       const std::function<void(int firstRow, int rows)>& take);

}  // namespace tovin
