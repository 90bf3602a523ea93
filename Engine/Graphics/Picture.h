// Pixels in memory, and their way from and to PNG and JPEG.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tovin {

struct Picture {
    // Recognises the format by content, and refuses an unreasonable size before it allocates anything.
    static std::optional<Picture> decode(std::string_view bytes);
    // For a big picture without a copy of it whole: a JPEG comes a band of `rows` at a time, and anything else in one
    // band. Each band is handed to `take` with the number of its first row, and may be changed there. False when the
    // bytes are broken, which may show only after some bands.
    static bool decodeInBands(std::string_view bytes, int rows,
                              const std::function<void(Picture& band, int firstRow)>& take);
    // Width and height, from the header and a walk through the file's parts, with the same checks as decode(); none for
    // bytes that are no picture, one of an unreasonable size, or a file cut short.
    static std::optional<std::pair<int, int>> measure(std::string_view bytes);
    // A JPEG of three colour components, which may be kept as brightness and colour apart.
    static bool isColourJpeg(std::string_view bytes);

    Picture() = default;
    // Clear all over.
    Picture(int width, int height);

    int pitch() const { return width * 4; }
    void premultiply();
    std::string toPng() const;

    int width = 0;
    int height = 0;
    // 0xAARRGGBB, row by row from the top.
    std::vector<std::uint32_t> pixels;
    bool premultiplied = false;
};

// The square in the middle of a picture file as a PNG of at most that side and that many bytes.
std::optional<std::string> shrinkToFit(std::string_view bytes, int side, std::size_t maxBytes);

}  // namespace tovin
