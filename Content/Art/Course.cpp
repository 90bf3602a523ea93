/*
 * Works out where everything on a cross-shaped horse race course stands, and paints it in
 * perspective. Places are reckoned on a flat plan whose centre is {0, 0} and whose y grows towards
 * the viewer, mostly for side 0 alone; turned carries them to the other sides and project brings
 * them onto the canvas. The ring's cells, the ladders and the track's width all follow from
 * pitch(), so they move together when reach_ changes. Later strokes cover earlier ones, so the
 * order of painting decides what stands in front.
 */
#include "Content/Art/Course.h"

#include "Content/Art/Fairground.h"

namespace tovin::content {
namespace {

// Plan units from the centre to the last cells of an arm, however many cells the arm holds.
constexpr double kArm = 7;
// The seats sit at the middles of the screen's edges, with names and balances around them, and the near one a little
// to the right. The arms end short of them, so that no horse at an arm's end stands under a seat, and none covers one.
constexpr Point kMiddle{960, 706};
// What one plan unit measures on the canvas at the centre. It is about half as deep as it is wide,
// which makes the flat plan look seen at a slant.
constexpr Size kStep{86, 44.5};
// How much larger things look with each unit towards the viewer.
constexpr double kPerspective = 0.008;

constexpr Color kClay = rgb(0xd9955a);
constexpr Color kStraw = rgb(0xf3d27a);
constexpr Color kStone = rgb(0xfffaea);

// From side 0's part of the plan to the same place of another side.
Point turned(Point point, int side) {
    // Each pass is a quarter turn: {0, 7}, the end of the near arm, becomes {7, 0} on the right,
    // then {0, -7} and {-7, 0}.
    for (; side > 0; --side) point = {point.y, -point.x};
    return point;
}

Path turned(const Path& path, int side) {
    return path.mapped([side](Point point) { return turned(point, side); });
}

// Each lies beside its side's start. Horses stand tall, so the near ones keep further from the track.
Box paddockOf(int side) {
    // Sides 0 and 1 lie on the right, 2 and 3 mirrored on the left: 2.35 + 4.5 = 6.85. The near
    // pair begins 3.3 from the centre line, while the far pair ends at -6.1 + 3.8 = -2.3.
    return {side < 2 ? 2.35 : -6.85, side == 0 || side == 3 ? 3.3 : -6.1, 4.5, 3.8};
}

Path cross(double halfWidth, double length, double radius) {
    std::vector<Point> corners;
    for (int side = 0; side < Course::kSides; ++side) {
        // Three corners a side are enough: the fourth corner of an arm, where it meets the one
        // before, is that side's {halfWidth, halfWidth}. The order runs round the outline without
        // crossing it.
        for (const Point corner : {Point{-halfWidth, length}, {halfWidth, length}, {halfWidth, halfWidth}}) {
            corners.push_back(turned(corner, side));
        }
    }
    return roundPolygon(corners, radius);
}

// A flat thing that is `height` thick, its face where `face` is.
void slab(Canvas& canvas, const Path& face, const Paint& paint, Color edge, double height) {
    Path body = face;
    // Copies of the face, 2 apart, build up the edge: a height of 6 puts them at 2, 4 and 6. The
    // face itself is painted last, on top of them.
    for (double down = 2; down <= height; down += 2) body += face.moved({0, down});
    canvas.fill(face.moved({2, height + 5}), kInk.alpha(0.2));
    canvas.shape(body, edge, edge.darker(0.45), 2);
    canvas.fill(face, paint);
}

void pit(Canvas& canvas, const Path& mouth) {
    canvas.shape(mouth, kSoil.darker(0.15), kSoil.lighter(0.25), 5);
    // The dark inside lies 13 lower than the mouth and is clipped to it, so a strip of soil stays
    // in sight at the top as the pit's far wall.
    canvas.clipped(mouth, [&] { canvas.fill(mouth.moved({0, 13}), vertical(rgb(0x1d0d08), rgb(0x47240f))); });
    canvas.stroke(mouth, kInk, 2);
}

// A row of stalls under a shingle roof.
void shelter(Canvas& canvas, Point left, Point right) {
    // Only the left corner's height is used. Both corners come from the paddock's back edge, and
    // project gives points of equal plan y the same height.
    const Box wall{left.x, left.y - 56, right.x - left.x, 56};
    canvas.fill(rect({wall.x, wall.bottom(), wall.width, 12}), vertical(kInk.alpha(0.3), kInk.alpha(0)));
    canvas.shape(rect(wall), vertical(kWood.darker(0.2), kWood.lighter(0.15)), kInk, 2.5);
    for (int i = 0; i < Course::kStalls; ++i) {
        const Box door = Box::around(wall.at((i + 0.5) / Course::kStalls, 0.56), {62, 48});
        const Box gate{door.x, door.y + 22, door.width, 26};
        canvas.shape(roundRect(door, 8), kInk.darker(0.3), kCream, 3);
        canvas.shape(rect(gate), kDarkWood.lighter(0.12), kCream, 3);
        canvas.stroke(line(gate.at(0, 0), gate.at(1, 1)) + line(gate.at(1, 0), gate.at(0, 1)), kCream, 3);
    }
    const Box eaves{wall.x - 14, wall.y - 32, wall.width + 28, 38};
    const Path roof = roundPolygon({eaves.at(0.05, 0), eaves.at(0.95, 0), eaves.at(1, 1), eaves.at(0, 1)}, 6);
    const Color shingle = rgb(0xa85f36);
    canvas.shape(roof, shingle, kInk, 2.5);
    canvas.clipped(roof, [&] {
        // From the lowest row up, so that each row overlaps the one below it. Row 1 is shifted by
        // 13, half of the 26 between shingles, to cover the joints.
        for (int row = 2; row >= 0; --row) {
            for (double x = eaves.x + row % 2 * 13; x < eaves.right() + 13; x += 26) {
                canvas.shape(ellipse({x, eaves.y + 4 + row * 12}, 12.5, 11),
                             shingle.lighter(canvas.random().between(0.1, 0.3)), shingle.darker(0.25), 1.5);
            }
        }
    });
    canvas.shape(circle(eaves.at(0.5, 0.5), 21), kCream, kInk, 2.5);
    fair::horseshoe(canvas, eaves.at(0.5, 0.5), 12);
}

}  // namespace

Point Course::project(Point onPlan) {
    // At y 7 this is 1 / 0.944, about 1.06, and at y -7 about 0.95, so the near arm reaches some
    // 330 below kMiddle and the far one 295 above. The plan's y has to stay below 125, where the
    // divisor becomes 0.
    const double nearness = 1 / (1 - kPerspective * onPlan.y);
    return kMiddle + Point{onPlan.x * kStep.width, onPlan.y * kStep.height} * nearness;
}

Path Course::project(const Path& onPlan) {
    return onPlan.mapped([](Point point) { return project(point); });
}

double Course::pitch() const {
    // The distance between neighbouring cells: a reach of 7 gives 1, a reach of 10 gives 0.7. The
    // course keeps its length, and reach_ must not be 0.
    return kArm / reach_;
}

// A quarter runs in along its own arm, out along the next one, and ends before that arm's ladder.
Point Course::cellOnPlan(int index) const {
    // With a reach of 7 and a quarter of 14, side 0 has step 0 at {1, 7}, step 6 at {1, 1}, step 7
    // at {2, 1} and step 12 at {7, 1}. Step 13 falls through both cases and keeps {7, 0}, the
    // middle of the next arm's end. The path has no gap or overlap only while a quarter is twice
    // the reach.
    const int quarter = ringLength_ / kSides;
    const int step = index % quarter;
    Point place{reach_, 0};
    if (step < reach_) {
        place = {1, reach_ - step};
    } else if (step < quarter - 1) {
        place = {step - reach_ + 2, 1};
    }
    return turned(place * pitch(), index / quarter % kSides);
}

Point Course::rungOnPlan(int side, int index) const {
    // Rung 0 lies one pitch in from the arm's end, right after the cell that leads to it, and the
    // last rung one unit from the centre. The 1.0 keeps the division from being done in whole
    // numbers.
    return turned(mix({0, kArm - pitch()}, {0, 1}, index / (kRungs - 1.0)), side);
}

Point Course::stall(int side, int index) {
    // The rows are staggered, so that no horse hides the one behind it.
    constexpr std::array<Point, kStalls> kPlaces{{{0.18, 0.3}, {0.62, 0.3}, {0.38, 0.74}, {0.82, 0.74}}};
    const Point place = kPlaces.at(index);
    // The left paddocks are mirrored, so that stall 0 is in the column next to the track on both
    // halves: 0.18 across becomes 0.82.
    return project(paddockOf(side).at(side < 2 ? place.x : 1 - place.x, place.y));
}

// The track goes under everything. The podium has to follow the ladders, whose decks all begin at
// the centre and would otherwise cover it.
void Course::paint(Canvas& canvas) const {
    paintTrack(canvas);
    for (int side = 0; side < kSides; ++side) paintLadder(canvas, side);
    paintPodium(canvas);
    for (int index = 0; index < ringLength_; ++index) paintCell(canvas, index);
    for (int side = 0; side < kSides; ++side) paintPaddock(canvas, side);
}

void Course::paintTrack(Canvas& canvas) const {
    // The outer rows of cells stand one pitch from the middle line, and the 0.62 beyond leaves a
    // margin around their plates. With a pitch of 1 the track is 1.58 to each side and the kerb
    // 1.70, so that 0.12 of the kerb shows.
    const double halfWidth = pitch() + 0.62;
    const Path kerb = project(cross(halfWidth + 0.08, kArm + 0.74, 0.6));
    const Path track = project(cross(halfWidth - 0.04, kArm + 0.6, 0.5));
    canvas.shadow(kerb, {16, {4, 20}, rgb(0x1d3a10, 0.45)});
    slab(canvas, kerb, kCream, kWood.darker(0.12), 14);
    canvas.shape(track, vertical(kClay.lighter(0.08), kClay.darker(0.04)), kClay.darker(0.35), 1.5);
    // The specks are scattered over the whole bounding box, whose corners lie outside the cross,
    // so they need the clip.
    canvas.clipped(track, [&] {
        for (int i = 0; i < 2400; ++i) {
            const Point at = canvas.random().in(track.bounds());
            const double size = canvas.random().between(2, 5);
            canvas.fill(ellipse(at, size, size / 2), i % 2 ? kCream.alpha(0.22) : kInk.alpha(0.1));
        }
    });
    canvas.innerShadow(track, {8, {0, 5}, kInk.alpha(0.35)});
}

void Course::paintCell(Canvas& canvas, int index) const {
    const int quarter = ringLength_ / kSides;
    const int step = index % quarter;
    const bool start = step == 0;
    const bool end = step == quarter - 1;
    const Point place = cellOnPlan(index);
    const Color color = start ? kPurple.lighter(0.1) : end ? kOrange.lighter(0.1) : step % 2 ? kStone : rgb(0xffecc0);
    const Path face = project(roundRect(Box::around(place, {0.84, 0.76}), 0.26));
    slab(canvas, face, vertical(color.lighter(0.3), color), color.mixed(kWood, 0.35).darker(0.16), 6);

    // The last cell of a quarter points at the first rung of the next side's ladder, not at the
    // next cell of the ring. With a pitch of 1, cell 13 of 14 at {7, 0} looks to {6, 0}, a heading
    // of 180 degrees.
    const Point next = end ? rungOnPlan((index / quarter + 1) % kSides, 0) : cellOnPlan(index + 1);
    const double heading = std::atan2(next.y - place.y, next.x - place.x) / radians(1);
    // Turned on the plan before it is projected, so that the mark lies flat on the course. The
    // marks are drawn pointing along positive x, which is heading 0.
    const auto laid = [&](const Path& mark) { return project(mark.rotated(heading).moved(place)); };
    if (start) {
        canvas.shape(project(star(place + Point{0, 0.02}, 0.33, 0.16)), kWhite, color.darker(0.35), 1.5);
    } else if (end) {
        const Path arrow = svg("M-.24 -.1 H0 V-.24 L.27 0 L0 .24 V.1 H-.24 Z");
        canvas.shape(laid(arrow), kWhite, color.darker(0.35), 1.5);
    } else {
        canvas.stroke(laid(polyline({{-0.06, -0.15}, {0.08, 0}, {-0.06, 0.15}})), kClay.alpha(0.55), 5);
    }
}

void Course::paintLadder(Canvas& canvas, int side) const {
    // Stops half a unit short of rung 0, whose pit has a radius of 0.38, so deck and pit do not
    // touch.
    const double length = kArm - pitch() - 0.5;
    const Path deck = project(turned(roundRect({-0.47, 0, 0.94, length}, 0.12), side));
    canvas.shape(deck, kDarkWood.lighter(0.06), kInk, 2);
    for (double along = 0.6; along < length - 0.1; along += 0.25) {
        canvas.stroke(project(turned(line({-0.45, along}, {0.45, along}), side)), kInk.alpha(0.35), 1.5);
    }
    pit(canvas, project(circle(rungOnPlan(side, 0), 0.38)));
    // From 1, since rung 0 is the pit just painted.
    for (int index = 1; index < kRungs; ++index) {
        const Point center = rung(side, index);
        slab(canvas, ellipse(center, 37, 20), kStone, kParchment.darker(0.2), 4);
    }
}

void Course::paintRungNumber(Canvas& canvas, int index, Point center) {
    // The first rung is a pit, whose number is light on the dark.
    if (index == 0) {
        canvas.text("1", center + Point{0, 3}, {.size = 30, .fill = kSand, .outline = kInk, .outlineWidth = 3});
    } else {
        // The index counts from 0 but the number from 1: index 3 reads 4.
        canvas.text(std::to_string(index + 1), center,
                    {.size = 34, .fill = kInk, .outline = kStone, .outlineWidth = 3});
    }
}

void Course::paintPodium(Canvas& canvas) {
    slab(canvas, ellipse(kMiddle - Point{0, 2}, 52, 28), shaded(kGold), kOrange.darker(0.2), 6);
    canvas.stroke(ellipse(kMiddle - Point{0, 2}, 43, 22), kCream.alpha(0.8), 2.5);
    sticker(canvas, "🏆", kMiddle - Point{0, 8}, 46, kInk);
}

void Course::paintPaddock(Canvas& canvas, int side) {
    const Box plan = paddockOf(side);
    const auto corner = [&](double across, double down) { return project(plan.at(across, down)); };
    // The negative inset makes the floor a little larger than the plan on which stalls and fences
    // are placed.
    const Path floor = project(roundRect(plan.inset(-0.1), 0.3));
    canvas.shape(floor, vertical(kStraw.darker(0.08), kStraw.lighter(0.2)), kStraw.darker(0.25), 4);
    for (int i = 0; i < 220; ++i) {
        const Point at = project(canvas.random().in(plan));
        const Point stalk = Point::polar(11, canvas.random().between(-35, 35));
        canvas.stroke(line(at, at + stalk), i % 2 ? kCream.alpha(0.7) : kWood.alpha(0.4), 2);
    }
    for (int index = 0; index < kStalls; ++index) {
        const Path bed = ellipse(stall(side, index), 58, 27);
        canvas.fill(bed, kWood.alpha(0.25));
        canvas.dashed(bed, kCream, 3, 10, 9);
    }
    // Stands on the back edge, the one farthest from the viewer, and rises from there behind the
    // beds.
    shelter(canvas, corner(0.02, 0), corner(0.98, 0));

    // The side towards the start stays open.
    const double outer = side < 2 ? 1 : 0;
    fence(canvas, corner(outer, 0.04), corner(outer, 1), 32);
    // The front fence comes last, since it is nearest to the viewer.
    fence(canvas, corner(0, 1), corner(1, 1), 32);
}

}  // namespace tovin::content
