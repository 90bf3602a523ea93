// The pony, in every breed: as a still drawing and as an animated figure. It faces left with its hooves on the
// origin, and stands about 150 high and 135 long.
#pragma once

#include "Content/Toolkit/Skeleton.h"

namespace tovin::content {

// Breeds are numbered from 1; 0 is the plain pony that stands in while a breed is being fetched.
constexpr int kLastBreed = 20;

enum class HorseStance { Standing, Trotting, Galloping, Rearing, Kicking, Dizzy, Sleeping };

void drawHorse(Canvas& canvas, int breed, HorseStance stance = HorseStance::Standing);
// The head and neck alone, within about 55 units of the origin.
void drawHorsePortrait(Canvas& canvas, int breed);

Skeleton horseSkeleton(int breed);

}  // namespace tovin::content
