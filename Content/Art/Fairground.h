// The buildings of the village fair and the land around it. Each building is drawn with the middle of its foot at the
// origin.
#pragma once

#include "Content/Toolkit/Theme.h"

namespace tovin::content::fair {

// Sky, mountains, hills and a line of trees, down to where the meadow begins; and the meadow below.
void countryside(Canvas& canvas, Box box, double horizon);

// About 300 wide and 250 high. Its pennants fly from kGatePoles.
void gate(Canvas& canvas);
constexpr std::array<Point, 2> kGatePoles{{{-112, -256}, {112, -256}}};
// These are about 180 wide and 150 high.
void stall(Canvas& canvas);
void tent(Canvas& canvas);
constexpr Point kTentPole{0, -178};
void stable(Canvas& canvas);
void barn(Canvas& canvas);

// The sails turn about kMillHub.
void mill(Canvas& canvas);
void millSails(Canvas& canvas);
constexpr Point kMillHub{0, -66};

// These are drawn about the origin, the pennant to its right.
void pennant(Canvas& canvas, Color color);
void airBalloon(Canvas& canvas);
void horseshoe(Canvas& canvas, Point center, double radius, Color metal = kGold);
// Only the pips of `face` show.
void die(Canvas& canvas, Point center, double size, double angle, int face, Color body = kWhite);

}  // namespace tovin::content::fair
