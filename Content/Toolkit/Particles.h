// Describes a particle effect and writes its plist. Like the canvas it takes y down and clockwise angles.
#pragma once

#include <string>

#include "Content/Toolkit/Output.h"

namespace tovin::content {

// Deflated in zlib's framing, then Base64: how the client reads packed text such as a particle's picture or a farm's
// layout.
std::string deflatedBase64(const std::string& bytes);

struct Particles {
    struct Varying {
        double value = 0;
        double variance = 0;
    };

    int count = 50;
    // Seconds of emission; -1 for ever.
    double duration = -1;
    Varying life{1};
    // -90 is straight up.
    Varying angle{-90};
    Varying speed{100};
    Point gravity;
    // How far from the source a particle may start.
    Point spread;
    Varying startSize{24};
    Varying endSize{24};
    Varying startSpin;
    Varying endSpin;
    Color startColor = rgb(0xffffff);
    Color endColor = rgb(0xffffff, 0);
    Color startColorVariance = rgb(0, 0);
    Color endColorVariance = rgb(0, 0);
    bool additive = false;
    // One particle, within 32 units of the origin.
    Drawing drawing;

    void write(const Output& output, const std::string& name) const;
};

}  // namespace tovin::content
