// The pieces that a pony is put together from, and the joints that they turn on.
#pragma once

#include <string>
#include <vector>

#include "Content/Art/HorseBreeds.h"
#include "Content/Toolkit/Canvas.h"

namespace tovin::content {

// Joints and parts are placed as on the standing pony, whose hooves are on the origin.
struct HorseJoint {
    std::string name;
    std::string parent;
    Point at;
};

struct HorsePart {
    std::string name;
    std::string joint;
    Box bounds;
    Drawing drawing;
};

enum class Face { Awake, Asleep, Happy, Fierce, Scared, Dizzy, Sad };

// Parents come before their children.
const std::vector<HorseJoint>& horseJoints();
const HorseJoint& horseJoint(const std::string& name);

// From back to front. The part named "face" shows `face`.
std::vector<HorsePart> horseParts(const Breed& breed, Face face = Face::Awake);
HorsePart horseFace(const Breed& breed, Face face);

}  // namespace tovin::content
