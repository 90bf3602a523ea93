// How a pony holds itself, and the actions that lead from pose to pose.
#pragma once

#include <map>

#include "Content/Art/Horse.h"
#include "Content/Art/HorseParts.h"

namespace tovin::content {

// Angles are clockwise: a positive one lifts the nose, swings a leg forward or lets the tail hang.
struct HorsePose {
    Point shift = {};
    // About the hooves; a negative x turns the pony round.
    Point stretch = {1, 1};
    double body = 0;
    double neck = 0;
    double head = 0;
    double ear = 0;
    double tail = 0;
    // The near leg and the far one.
    struct Pair {
        double near = 0;
        double far = 0;
    };
    Pair fore = {};
    Pair hind = {};
    Face face = Face::Awake;

    double angleOf(const std::string& joint) const;
};

HorsePose poseOf(HorseStance stance);
const std::map<std::string, std::vector<Key<HorsePose>>>& horseActions();

}  // namespace tovin::content
