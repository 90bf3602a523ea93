// How often the costly steps of drawing have run. In a steady frame neither does.
#pragma once

namespace tovin {

struct DrawCounters {
    long textureUploads = 0;
    long textRasterisations = 0;
    // Frames shown whole and in part, and the pixels that were drawn for them.
    long wholeFrames = 0;
    long partFrames = 0;
    double pixelsDrawn = 0;
    // Regions drawn apart, and the calls that gave OpenGL quads.
    long regions = 0;
    long drawCalls = 0;
};

inline DrawCounters drawCounters;

}  // namespace tovin
