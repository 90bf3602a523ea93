// Packs small images into one page, for an atlas or a font.
#pragma once

#include <vector>

#include "Content/Toolkit/Canvas.h"

namespace tovin::content {

struct Sheet {
    struct Place {
        int x, y, width, height;
    };

    Image page;
    // In pixels, in the order of the images.
    std::vector<Place> places;
};

Sheet pack(const std::vector<Image>& images);

}  // namespace tovin::content
