// The theme's brushes for the countryside.
#include <algorithm>

#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Mixed into leaves, land and grass for their dark parts, and faded out for ground shadows.
constexpr Color kShade = rgb(0x14492c);

struct Puff {
    Point center;
    double radius;
};

// Round masses under one outline, each lit from the upper left; later ones lie in front.
void foliage(Canvas& canvas, const std::vector<Puff>& puffs, Color leaves) {
    Path crown;
    // The circles run the same way round, so they fill as one mass. Its outline goes down first;
    // the fills in the next loop cover the arcs inside the mass and leave the outer edge showing.
    for (const auto& [center, radius] : puffs) crown += circle(center, radius);
    canvas.shape(crown, leaves, leaves.mixed(kShade, 0.75), 1.4);
    for (const auto& [center, radius] : puffs) {
        // The light sits about 0.58 radii from the centre, so the far rim is 1.58 radii away and a
        // gradient of 1.6 just reaches it.
        const Point lit = center - Point{0.3, 0.5} * radius;
        canvas.fill(circle(center, radius),
                    radial(lit, radius * 1.6,
                           {{0, leaves.mixed(rgb(0xeeff88), 0.42)}, {0.6, leaves}, {1, leaves.mixed(kShade, 0.35)}}));
        // With y down and clockwise angles, 215 to 255 degrees is the upper left, on the lit side.
        canvas.stroke(arc(center, radius * 0.68, 215, 255), kWhite.alpha(0.28), radius * 0.13);
    }
}

}  // namespace

void sky(Canvas& canvas, Box box) {
    canvas.fill(rect(box), vertical({{0, kSky}, {0.65, rgb(0xb5e6fb)}, {1, rgb(0xf4f8dc)}}));
}

void sun(Canvas& canvas, Point center, double radius) {
    sunburst(canvas, center, radius * 4.5, rgb(0xfffbd0, 0.55));
    canvas.shape(circle(center, radius), radial(center, radius, rgb(0xfffde0), rgb(0xffe566)), kWhite.alpha(0.35),
                 radius * 0.16);
}

void cloud(Canvas& canvas, Point center, double width) {
    // Drawn 100 units wide. The circles end at 16, 14 and 17, above the pill's bottom at 20, so
    // the base stays flat.
    canvas.at(center, width / 100, [&] {
        const Path puffs = pill({-50, 0, 100, 20}) + circle({-26, 1}, 15) + circle({-3, -7}, 21) + circle({23, 1}, 16);
        canvas.fill(puffs, vertical({{0, kWhite}, {0.6, kWhite}, {1, rgb(0xd5ecfb)}}));
    });
}

void hills(Canvas& canvas, Box box, Color color, double swell, int crests) {
    std::vector<Point> ridge;
    const int lift = canvas.random().below(2);
    // One point beyond each side keeps the ends of the ridge outside the clip; two crests give i
    // from -1 to 5. `crests` must be at least 1, as it divides the width.
    for (int i = -1; i <= 2 * crests + 1; ++i) {
        // y runs down, so a large depth is a valley. `lift` swaps which points are valleys; -1 % 2
        // is -1, which still counts as true.
        const double depth = (i + lift) % 2 ? canvas.random().between(0.7, 1) : canvas.random().between(0.05, 0.35);
        ridge.push_back({box.x + box.width * i / (2 * crests), box.y + swell * depth});
    }
    const Path land = curve(ridge).lineTo({ridge.back().x, box.bottom()}).lineTo({ridge[0].x, box.bottom()}).close();
    canvas.clipped(rect(box), [&] {
        canvas.fill(land, vertical(color.lighter(0.18), color.mixed(kShade, 0.14)));
        canvas.stroke(curve(ridge), color.lighter(0.4), 2.5);
    });
}

void meadow(Canvas& canvas, Box box, Color color) {
    // A reference, because the draws must advance the canvas's own generator; a copy would repeat
    // its numbers on the next call.
    Random& random = canvas.random();
    canvas.clipped(rect(box), [&] {
        canvas.fill(rect(box), vertical(color.lighter(0.12), color.mixed(kShade, 0.1)));
        // Patches follow the area: a box of 400 by 200 gets 5 here and 16 tufts below.
        for (int i = 0; i < box.width * box.height / 16000; ++i) {
            const Point center = random.in(box);
            const double radius = random.between(30, 90);
            canvas.fill(ellipse(center, radius, radius * 0.36), i % 2 ? kCream.alpha(0.1) : kLeaf.alpha(0.13));
        }
        for (int i = 0; i < box.width * box.height / 5000; ++i) {
            const Point foot = random.in(box);
            tuft(canvas, foot, random.between(6, 11), color.mixed(kShade, 0.24));
        }
    });
}

void trail(Canvas& canvas, const Path& course, double width) {
    // Widest first, so each stroke leaves a border of the one before. A width of 40 gives strokes
    // of 50, 44, 40 and 22.
    canvas.stroke(course, kLeaf.alpha(0.4), width + 10);
    canvas.stroke(course, kSand.mixed(kSoil, 0.35), width + 4);
    canvas.stroke(course, kSand, width);
    canvas.stroke(course, kSand.lighter(0.25), width * 0.55);
}

void groundShadow(Canvas& canvas, Point center, double radiusX, double radiusY) {
    // Stretching a unit circle stretches its gradient too, so the shadow fades to nothing along
    // the whole rim of the ellipse.
    canvas.stretched(center, radiusX, radiusY, [&] {
        canvas.fill(circle({}, 1),
                    radial({}, 1, {{0, kShade.alpha(0.36)}, {0.65, kShade.alpha(0.28)}, {1, kShade.alpha(0)}}));
    });
}

void tree(Canvas& canvas, Point foot, double height, Color leaves) {
    // Drawn 100 units tall from the foot: the top puff ends at -77 - 22 = -99. The trunk comes
    // before the leaves, which hide its upper end.
    canvas.at(foot, height / 100, [&] {
        groundShadow(canvas, {2, 0}, 36, 10);
        canvas.shape(svg("M-10 1Q-4-8-5-40H5Q4-8 10 1Q0 4-10 1Z"), horizontal(kWood, kDarkWood), kInk, 1.2);
        foliage(canvas,
                {{{0, -77}, 22}, {{-22, -62}, 18}, {{22, -62}, 18}, {{-17, -44}, 17}, {{18, -44}, 17}, {{0, -54}, 21}},
                leaves);
    });
}

void pine(Canvas& canvas, Point foot, double height) {
    const Color needles = rgb(0x2f9455);
    canvas.at(foot, height / 100, [&] {
        groundShadow(canvas, {2, 0}, 28, 8);
        canvas.shape(roundRect({-4, -20, 8, 21}, 2), kDarkWood, kInk, 1.2);
        // From the bottom up, so each higher skirt covers the tip below it. The first tip is at
        // -60, and the second skirt, scaled by 0.83 and raised by 41, starts at about -79.
        for (int tier = 0; tier < 3; ++tier) {
            const Path skirt = svg("M0-46Q12-18 30-4Q0 8-30-4Q-12-18 0-46Z").scaled(1 - 0.17 * tier);
            canvas.shape(skirt.moved({0, -14 - 27 * tier}), horizontal(needles.lighter(0.25), needles.darker(0.15)),
                         kShade, 1.2);
        }
    });
}

void bush(Canvas& canvas, Point foot, double width, Color leaves) {
    // The puffs span -34 to 34, close to 70 units with their outline.
    canvas.at(foot, width / 70, [&] {
        groundShadow(canvas, {1, -1}, 40, 9);
        foliage(canvas, {{{-7, -25}, 17}, {{12, -22}, 15}, {{-21, -13}, 13}, {{22, -12}, 12}, {{0, -13}, 14}}, leaves);
    });
}

void tuft(Canvas& canvas, Point foot, double height, Color color) {
    const Path blades = svg("M-4 0Q-4-4-8-7Q-3-6-2-2Q-2-7 0-10Q2-7 2-2Q3-6 8-7Q4-4 4 0Z");
    // The blades are 10 units tall with the foot at the origin, so they must be scaled before they
    // are moved or the foot would shift.
    canvas.fill(blades.scaled(height / 10).moved(foot), color);
}

void flower(Canvas& canvas, Point center, double radius, Color petals) {
    Path bloom;
    // Starts at -90 degrees so that one petal points up. Petals begin 0.18 radii from the centre,
    // and the disc of 0.33 drawn last covers the gap between them.
    for (int i = 0; i < 5; ++i) bloom += circle(center + Point::polar(radius * 0.6, 72 * i - 90), radius * 0.42);
    canvas.shape(bloom, petals, petals.darker(0.4).alpha(0.5), radius * 0.09);
    canvas.fill(circle(center, radius * 0.33), kOrange.lighter(0.2));
}

void flowers(Canvas& canvas, Box box, int count, double radius) {
    for (int i = 0; i < count; ++i) {
        const Point center = canvas.random().in(box);
        const double size = radius * canvas.random().between(0.75, 1.2);
        // The foot is 1.8 sizes down and the blades rise 1.7, so they end just below the centre,
        // where the flower then covers them.
        tuft(canvas, center + Point{0, size * 1.8}, size * 1.7);
        // White is listed twice, so it comes up two times in five.
        flower(canvas, center, size, canvas.random().pick({kWhite, kWhite, kPink, kYellow, kPurple.lighter(0.4)}));
    }
}

void rock(Canvas& canvas, Point foot, double width) {
    canvas.at(foot, width / 40, [&] {
        groundShadow(canvas, {1, 0}, 25, 6);
        canvas.shape(roundPolygon({{-21, 1}, {-15, -17}, {2, -24}, {16, -15}, {21, 1}}, 6), shaded(kGrey),
                     kGrey.darker(0.55), 1.2);
        canvas.stroke(curve({{-12, -13}, {-6, -17}, {1, -19}}), kWhite.alpha(0.55), 2);
    });
}

void fence(Canvas& canvas, Point from, Point to, double height, Color color) {
    const Color edge = color.mixed(kInk, 0.65);
    const double thick = height * 0.13, outline = std::max(0.8, height * 0.035);
    for (const double up : {0.28, 0.64}) {
        const Path rail = line(from, to).moved({0, -height * up});
        // The wider stroke shows as an outline on both sides of the rail: a height of 50 gives 6.5
        // of colour on 10 of edge.
        canvas.stroke(rail, edge, thick + 2 * outline);
        canvas.stroke(rail, color.darker(0.08), thick);
    }
    // Rounded down, so posts stand at least 0.8 heights apart unless only one gap is left. A
    // length of 200 at height 50 gives 5 gaps and 6 posts; the minimum of 1 keeps the division
    // below valid.
    const int gaps = std::max(1, static_cast<int>((to - from).length() / (height * 0.8)));
    for (int i = 0; i <= gaps; ++i) {
        const Point foot = mix(from, to, static_cast<double>(i) / gaps);
        groundShadow(canvas, foot, height * 0.24, height * 0.08);
        canvas.shape(svg("M-1 0V-8.6L0-10L1-8.6V0Z").scaled(height / 10).moved(foot),
                     horizontal(color.lighter(0.3), color.darker(0.1)), edge, outline);
    }
}

void bunting(Canvas& canvas, Point from, Point to, double sag, double flagSize) {
    constexpr std::array kFlags{kRed, kYellow, kBlue, kGreen, kPink, kOrange};
    // A parabola that hangs `sag` below the straight line at its middle. The cord's control point
    // at twice the sag traces the same curve, so flags and cord meet; change both together.
    const auto along = [&](double share) { return mix(from, to, share) + Point{0, 4 * sag * share * (1 - share)}; };
    const int count = std::max(1, static_cast<int>((to - from).length() / (flagSize * 1.1)));
    for (int i = 0; i < count; ++i) {
        // Each flag takes the middle 80 percent of its share, which leaves a gap to the next.
        const Point left = along((i + 0.1) / count), right = along((i + 0.9) / count);
        const Color color = kFlags[i % kFlags.size()];
        canvas.shape(polygon({left, right, mix(left, right, 0.5) + Point{0, flagSize}}), shaded(color, 0.12),
                     color.darker(0.5), flagSize * 0.04);
    }
    canvas.stroke(Path().moveTo(from).quadTo(mix(from, to, 0.5) + Point{0, 2 * sag}, to), kDarkWood, flagSize * 0.07);
}

}  // namespace tovin::content
