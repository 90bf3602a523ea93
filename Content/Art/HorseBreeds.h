// What tells one breed of pony from another: its coat, its hair and its tack.
#pragma once

#include <optional>
#include <vector>

#include "Content/Toolkit/Paint.h"

namespace tovin::content {

struct Breed {
    enum class Marking { Plain, Dapples, Patches, Spots, Stripes, Stars, Flames };
    enum class Gift { None, Horn, Wings, Crown };

    Color coat;
    Color muzzle;
    // Mane and tail shade through these, from root to tip.
    std::vector<Color> hair;
    Color blanket;
    std::optional<Color> socks = {};
    bool blaze = false;
    Marking marking = Marking::Plain;
    Color markingColor = {};
    Gift gift = Gift::None;
};

const Breed& breedOf(int id);

}  // namespace tovin::content
