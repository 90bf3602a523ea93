/*
 * Packs images into one page in rows, tallest first, so that each row wastes little height. The
 * page width is fixed from the total area before placing starts, while the height grows with the
 * rows. Places are stored by original index, so callers can match them to their images despite the
 * sorting.
 */
#include "Content/Toolkit/Sheet.h"

#include <algorithm>
#include <numeric>

namespace tovin::content {
namespace {

constexpr int kGap = 2;

int pageWidthFor(const std::vector<Image>& images) {
    int widest = 0;
    double area = 0;
    for (const Image& image : images) {
        widest = std::max(widest, image.width());
        area += (image.width() + kGap) * (image.height() + kGap);
    }
    // At least the widest image plus a gap on both sides, so an image at the start of a row always
    // fits.
    return std::max(widest, static_cast<int>(std::sqrt(area) * 1.15)) + 2 * kGap;
}

}  // namespace

Sheet pack(const std::vector<Image>& images) {
    std::vector<std::size_t> tallestFirst(images.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater(), [&](std::size_t i) { return images[i].height(); });

    const int width = pageWidthFor(images);
    std::vector<Sheet::Place> places(images.size());
    int x = kGap, y = kGap, bottom = kGap;
    for (const std::size_t i : tallestFirst) {
        if (x + images[i].width() + kGap > width) {
            x = kGap;
            // `bottom` already includes the gap under the tallest image so far.
            y = bottom;
        }
        places[i] = {x, y, images[i].width(), images[i].height()};
        x += images[i].width() + kGap;
        bottom = std::max(bottom, y + images[i].height() + kGap);
    }

    const Image page = render({0, 0, width, bottom}, 1, [&](Canvas& canvas) {
        for (std::size_t i = 0; i < images.size(); ++i) {
            canvas.image(images[i], {places[i].x, places[i].y, places[i].width, places[i].height});
        }
    });
    return {page, places};
}

}  // namespace tovin::content
