// How often the costly steps of drawing have run. In a steady frame neither does.
#pragma once

namespace tovin {

struct DrawCounters {
    long textureUploads = 0;
    long textRasterisations = 0;
};

inline DrawCounters drawCounters;

}  // namespace tovin
