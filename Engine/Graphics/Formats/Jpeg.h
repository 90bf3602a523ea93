// Decodes a JPEG straight into a picture. The boards are large, and going by way of a surface would hold them twice.
#pragma once

#include "Engine/Graphics/Picture.h"

namespace tovin {

// False when the bytes are broken, or hold a picture of another size than `picture` has.
bool decodeJpegInto(Picture& picture, std::string_view bytes);

}  // namespace tovin
