// A font of ready-drawn, outlined letters: ASCII, German and Vietnamese unless told otherwise.
#pragma once

#include <string>

#include "Content/Toolkit/Output.h"

namespace tovin::content {

struct BitmapFont {
    double size = 24;
    // The letters shade from the one to the other.
    Color top = rgb(0xffffff);
    Color bottom = rgb(0xffffff);
    Color outline = rgb(0x511908);
    double outlineWidth = 2;
    // Empty for the usual ones.
    std::string characters;

    // Writes name.fnt and name.png.
    void write(const Output& output, const std::string& name) const;
};

}  // namespace tovin::content
