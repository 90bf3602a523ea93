/*
 * Paints the fairground from vector shapes: a landscape that fills a box, and buildings and
 * ornaments that the caller places on the canvas. Pictures are built from back to front, so the
 * order of the calls decides what hides what, and many joins are tucked under a part that is
 * painted later. The helpers in the unnamed namespace supply the shared materials, and the
 * buildings pass them boxes and colours. y grows downwards, so heights above the ground are
 * negative, and angles run clockwise from the right.
 */
#include "Content/Art/Fairground.h"

#include "Content/Art/Horse.h"

namespace tovin::content::fair {
namespace {

constexpr double kLine = 1.8;
constexpr Color kDoorway = rgb(0x4a2412);
constexpr Color kStraw = rgb(0xf4c752);

// Seams stand every 13 units from the left edge of the wall's bounds, so the last board takes what
// is left: the stall's counter, 148 wide, gets 11 seams and a last board of 5. The clip lets the
// wall be any shape, such as the barn's gable.
void boards(Canvas& canvas, const Path& wall, Color color) {
    const Box box = wall.bounds();
    canvas.shape(wall, shaded(color, 0.14), kInk, kLine);
    canvas.clipped(wall, [&] {
        for (double x = box.x + 13; x < box.right(); x += 13) {
            canvas.stroke(line({x, box.y}, {x, box.bottom()}), color.darker(0.5).alpha(0.3), 1.2);
        }
    });
    // Comes after the seams, so that it shades them together with the boards.
    canvas.innerShadow(wall, {8, {0, 7}});
}

// Rows lie 11 apart, and odd rows start 8 further right, half the step of 16, to stagger the
// scales. A radius of 8.5 makes neighbours overlap slightly, and running 8 past the right edge
// leaves no gap there, since the clip trims the rest.
void shingles(Canvas& canvas, const Path& roof, Color color) {
    const Box box = roof.bounds();
    canvas.shape(roof, shaded(color, 0.22), kInk, kLine);
    canvas.clipped(roof, [&] {
        for (int row = 0; row * 11 < box.height; ++row) {
            for (double x = box.x + row % 2 * 8; x < box.right() + 8; x += 16) {
                canvas.stroke(arc({x, box.y + row * 11}, 8.5, 20, 160), color.darker(0.5).alpha(0.4), 1.3);
            }
        }
    });
}

// Striped cloth that widens from `topWidth` to fill the box, and ends in scallops.
void awning(Canvas& canvas, Box box, double topWidth, int stripes, Color color) {
    // These take a seam's number, from 0 at the left to `stripes` at the right, and halves fall
    // between seams. The knee is the control point of a seam's curve: 40% of the way out but 68%
    // of the way down, which makes the cloth sag inwards.
    const auto top = [&](double i) { return Point{box.center().x + topWidth * (i / stripes - 0.5), box.y}; };
    const auto hem = [&](double i) { return box.at(i / stripes, 1); };
    const auto knee = [&](double i) { return Point{mix(top(i), hem(i), 0.4).x, box.at(0, 0.68).y}; };
    std::vector<Path> cloths;
    Path whole;
    for (int i = 0; i < stripes; ++i) {
        Path cloth;
        cloth.moveTo(top(i)).lineTo(top(i + 1)).quadTo(knee(i + 1), hem(i + 1));
        // The scallop hangs below the box by half a stripe's width: 8 for the tower's roof, which
        // is 80 wide with 5 stripes.
        cloth.arcTo(hem(i + 0.5), box.width / stripes / 2, 0, 180).quadTo(knee(i), top(i)).close();
        whole += cloths.emplace_back(cloth);
    }
    // Shadow and ink are laid for all the cloths together, before the stripes are filled, so the
    // fills cover any ink between neighbours. Even stripes take the colour, so an odd count has it
    // at both edges.
    canvas.shadow(whole, {4, {0, 4}});
    canvas.shape(whole, color, kInk, kLine);
    for (int i = 0; i < stripes; ++i) canvas.fill(cloths[i], shaded(i % 2 ? kCream : color, i % 2 ? 0.08 : 0.16));
    canvas.stroke(line(hem(0), hem(stripes)), kInk.alpha(0.25), 1.5);
}

// `top` is the middle of the ball, and the shaft runs down from there. Draw the pole before its
// roof, which then hides the foot: the tower's shaft ends at -216, 10 below the peak of its
// awning.
void pole(Canvas& canvas, Point top, double length) {
    canvas.shape(pill({top.x - 1.5, top.y, 3, length}), kCream, kInk, 1.2);
    canvas.shape(circle(top, 3.5), shaded(kGold), kInk, 1.2);
}

// The arch is a half circle as wide as the box, so the box must be at least half as high as it is
// wide. The wide ink goes under the cream frame and shows as a rim outside it.
void archedWindow(Canvas& canvas, Box box, const Paint& inside) {
    Path opening;
    opening.moveTo(box.at(0, 1)).arcTo({box.center().x, box.y + box.width / 2}, box.width / 2, 180, 360);
    opening.lineTo(box.at(1, 1)).close();
    canvas.stroke(opening, kInk, 8);
    canvas.shape(opening, inside, kCream, 2.6);
}

// The inset of 2 keeps the cream stroke, which reaches 1.7 to either side of its path, inside the
// door's edge.
void bracedDoor(Canvas& canvas, Box box, Color color) {
    canvas.shape(rect(box), shaded(color), kInk, 1.4);
    const Box brace = box.inset(2);
    canvas.stroke(rect(brace) + line(brace.at(0, 0), brace.at(1, 1)) + line(brace.at(1, 0), brace.at(0, 1)), kCream,
                  3.4);
}

void hayBale(Canvas& canvas, Box box) {
    canvas.shape(roundRect(box, 5), shaded(kStraw), kInk, 1.4);
    for (const double across : {0.3, 0.7}) canvas.stroke(line(box.at(across, 0), box.at(across, 1)), kSoil, 1.6);
}

// Stands on the origin; gate() moves it sideways to each pole. Only the y of the first pole is
// used here, so both entries of kGatePoles must keep the same height.
void tower(Canvas& canvas) {
    const Path wall = polygon({{-29, 0}, {-26, -160}, {26, -160}, {29, 0}});
    canvas.shape(wall, horizontal({{0, kWhite}, {0.45, kCream}, {1, rgb(0xe4c089)}}), kInk, kLine);
    canvas.shape(roundRect({-33, -30, 66, 31}, 5), shaded(rgb(0xc9b8a4)), kInk, kLine);
    canvas.stroke(svg("M-33-15H33M-11-30V-15M11-30V-15M-20-15V0M0-15V0M20-15V0"), kInk.alpha(0.35), 1.3);
    archedWindow(canvas, {-9, -148, 18, 26}, vertical(kNavy, kBlue));
    canvas.shape(svg("M-17-108H17V-56L0-44L-17-56Z"), shaded(kBlue), kInk, 1.5);
    canvas.shape(star({0, -80}, 12, 5.5), shaded(kGold), kInk, 1);
    plank(canvas, {-24, -113, 48, 10}, kWood, 4);
    pole(canvas, {0, kGatePoles[0].y}, 40);
    // The roof comes last: its scallops hang to -158, over the top of the wall at -160, and its
    // peak covers the foot of the pole.
    awning(canvas, {-40, -226, 80, 60}, 2, 5, kRed);
}

void gateArch(Canvas& canvas) {
    const Path band = svg("M-92-172Q0-238 92-172V-124Q0-182-92-124Z");
    canvas.shadow(band, {5, {0, 4}});
    canvas.shape(band, shaded(kGold), kInk, kLine);
    const Path face = svg("M-92-163Q0-228 92-163V-133Q0-192-92-133Z");
    canvas.shape(face, kWhite, kInk, 1);
    canvas.clipped(face, [&] {
        // Sixteen columns of 11.5 span the 184 units between the arch's ends, and alternate
        // columns sit 16 lower to make two chequered rows. The mapping then lifts each point by a
        // parabola, 31 in the middle and 0 at x = ±92. That lies between the rises of the face's
        // edges, 32.5 above and 29.5 below, so a change to the face's curves needs a new lift.
        for (int column = 0; column < 16; ++column) {
            const Path square = rect({-92 + column * 11.5, -165 + column % 2 * 16, 11.5, 16});
            canvas.fill(square.mapped([](Point p) {
                return Point{p.x, p.y - 31 * (1 - p.x * p.x / (92 * 92))};
            }),
                        rgb(0x33303f));
        }
    });
    canvas.shape(circle({0, -192}, 36), shaded(kGold), kInk, kLine);
    canvas.shape(circle({0, -192}, 30), radial({0, -200}, 36, kRed.lighter(0.25), kRed.darker(0.2)), kInk, 1);
    horseshoe(canvas, {0, -191}, 18);
}

}  // namespace

// `horizon` is a y inside the box. The sun and hills keep fixed distances from it, whatever the
// height of the box.
void countryside(Canvas& canvas, Box box, double horizon) {
    sky(canvas, {box.x, box.y, box.width, horizon - box.y});
    sun(canvas, {box.at(0.31, 0).x, horizon - 135}, 28);
    // The farther hills come first. Both bands reach below the horizon, by 8 and 14, and the
    // meadow covers that overlap so that no sky shows through.
    hills(canvas, {box.x, horizon - 112, box.width, 120}, rgb(0x93cfd8), 62, 4);
    hills(canvas, {box.x, horizon - 66, box.width, 80}, rgb(0x7fcb78), 42, 3);
    meadow(canvas, {box.x, horizon, box.width, box.bottom() - horizon});
    // A reference, so these draws advance the canvas's own generator; adding or moving one changes
    // the trees that follow. About one tree in three is a pine.
    Random& random = canvas.random();
    for (double x = box.x; x < box.right(); x += random.between(22, 44)) {
        const Point foot{x, horizon + random.between(2, 9)};
        if (random.below(3) == 0)
            pine(canvas, foot, random.between(40, 56));
        else
            bush(canvas, foot, random.between(42, 62), kLeaf.lighter(random.between(0, 0.2)));
    }
}

void gate(Canvas& canvas) {
    groundShadow(canvas, {0, 0}, 160, 16);
    bunting(canvas, {-88, -128}, {88, -128}, 2, 16);
    gateArch(canvas);
    // The towers come last to cover the ends of the arch and bunting: those reach x = ±92 and ±88,
    // while the towers' inner walls stand at about ±86.
    for (const Point top : kGatePoles) canvas.at({top.x, 0}, [&] { tower(canvas); });
}

// The goods go between the back wall and the counter, so that the counter's top, from -48 down,
// hides their lower edges.
void stall(Canvas& canvas) {
    groundShadow(canvas, {0, 0}, 94, 14);
    boards(canvas, rect({-66, -104, 132, 70}), kDarkWood);
    for (const double x : {-72.0, 63.0}) canvas.shape(rect({x, -108, 9, 108}), horizontal(kSand, kWood), kInk, 1.5);
    canvas.emoji("🎁", {-42, -61}, 32);
    canvas.emoji("🥕", {-6, -60}, 30);
    canvas.emoji("👑", {36, -61}, 34);
    boards(canvas, rect({-74, -42, 148, 42}), kWood);
    plank(canvas, {-81, -48, 162, 13}, kWood.lighter(0.25), 4);
    awning(canvas, {-86, -140, 172, 42}, 128, 9, kTeal);
    plank(canvas, {-70, -147, 140, 12}, kWood, 5);
    coin(canvas, {0, -146}, 19);
}

void tent(Canvas& canvas) {
    groundShadow(canvas, {0, 0}, 96, 14);
    const Path wall = svg("M-70-82H70L78-2Q0 8-78-2Z");
    canvas.shape(wall, shaded(kCream, 0.1), kInk, kLine);
    canvas.clipped(wall, [&] {
        // Purple stripes of 16 alternate with bare wall of 16. Multiplying x by 1.12 at the foot
        // fans them out as the wall widens, from 70 at the top to 78 near the ground.
        for (int x = -72; x < 72; x += 32) {
            canvas.fill(polygon({{x, -82}, {x + 16, -82}, {(x + 16) * 1.12, 8}, {x * 1.12, 8}}), shaded(kPurple));
        }
    });
    canvas.shape(svg("M0-76Q10-30 34 2H-34Q-10-30 0-76Z"), radial({0, -5}, 60, kGold, kDoorway), kInk, 1.5);
    const Path curtain = svg("M0-78Q-8-40-30-22L-26 2H-40L-37-24Q-30-50-24-78Z");
    canvas.shape(curtain, shaded(kRed), kInk, 1.4);
    canvas.shape(curtain.mirrored(), shaded(kRed), kInk, 1.4);
    pole(canvas, kTentPole, 36);
    awning(canvas, {-86, -152, 172, 72}, 4, 9, kPurple);
    die(canvas, {-62, -28}, 34, -14, 5);
    // Both cards turn about the same point just below their lower edges, so the two angles spread
    // them like a hand.
    for (const auto& [angle, suit] : {std::pair{-12.0, "♠️"}, {16.0, "♥️"}}) {
        canvas.at({58, -8}, 1, angle, [&] {
            canvas.shape(roundRect({-15, -46, 30, 42}, 4), shaded(kWhite, 0.08), kInk, 1.5);
            canvas.emoji(suit, {0, -25}, 20);
        });
    }
}

void stable(Canvas& canvas) {
    groundShadow(canvas, {0, 0}, 108, 14);
    boards(canvas, rect({-84, -84, 168, 84}), rgb(0xe3a55a));
    int breed = 3;
    for (const double x : {-72.0, -20.0, 32.0}) {
        archedWindow(canvas, {x, -72, 40, 70}, kDoorway);
        // Breeds 3, 4 and 5 look out from left to right. The portrait is scaled to reach about 24
        // units, down to -26, and the half door painted next covers the neck's end from -32.
        canvas.at({x + 19, -50}, 0.44, [&] { drawHorsePortrait(canvas, breed++); });
        bracedDoor(canvas, {x, -32, 40, 31}, kBlue.darker(0.1));
    }
    const Path roof = roundPolygon({{-78, -128}, {78, -128}, {100, -78}, {-100, -78}}, 5);
    shingles(canvas, roof, kBlue);
    boards(canvas, polygon({{-38, -79}, {-38, -108}, {0, -140}, {38, -108}, {38, -79}}), kParchment);
    const Path eaves = polyline({{-46, -103}, {0, -142}, {46, -103}});
    // One line stroked twice: the narrower blue leaves an ink rim of 1.75 on each side. The barn's
    // roof does the same with a rim of 2.
    canvas.stroke(eaves, kInk, 12);
    canvas.stroke(eaves, kBlue.lighter(0.25), 8.5);
    horseshoe(canvas, {0, -103}, 13);
    hayBale(canvas, {-104, -20, 32, 22});
}

void barn(Canvas& canvas) {
    groundShadow(canvas, {0, 0}, 104, 14);
    canvas.shape(rect({-92, -104, 44, 104}), horizontal(kWhite, rgb(0xa9b6c2)), kInk, kLine);
    canvas.stroke(svg("M-92-80q22 6 44 0M-92-56q22 6 44 0M-92-32q22 6 44 0"), kNavy.alpha(0.3), 1.5);
    canvas.shape(sector({-70, -103}, 25, 180, 360), shaded(kOrange), kInk, kLine);
    const std::vector<Point> gable{{-56, -70}, {-36, -116}, {14, -140}, {64, -116}, {84, -70}};
    // The roof line runs 6 past the walls on both sides, so the path steps in to x = 78 and -50
    // before going down. The doors meet at x = 14, under the ridge.
    boards(canvas, polyline(gable).lineTo({78, -70}).lineTo({78, 0}).lineTo({-50, 0}).lineTo({-50, -70}).close(), kRed);
    canvas.stroke(polyline(gable), kInk, 15);
    canvas.stroke(polyline(gable), kCream, 11);
    archedWindow(canvas, {1, -112, 26, 28}, vertical(kDoorway, kStraw));
    for (const double x : {-20.0, 14.0}) bracedDoor(canvas, {x, -66, 34, 66}, kRed.darker(0.2));
    canvas.outlined(kInk, 1.2, [&] {
        canvas.emoji("🌻", {-56, -34}, 40);
        canvas.emoji("🐓", {76, -22}, 36);
    });
    hayBale(canvas, {-100, -20, 32, 22});
}

void mill(Canvas& canvas) {
    groundShadow(canvas, {0, 0}, 32, 7);
    canvas.shape(svg("M-22 0L-14-62H14L22 0Q0 4-22 0Z"), horizontal(kWhite, rgb(0xe4c089)), kInk, 1.3);
    canvas.shape(svg("M-19-60Q-14-82 0-86Q14-82 19-60Z"), shaded(kRed), kInk, 1.3);
    canvas.fill(svg("M-6 1V-12Q0-22 6-12V1Z"), kDarkWood);
}

// Drawn about its own hub, apart from the mill, so that the sails can turn while the mill stands
// still. Starting at 20 degrees gives four sails at 20, 110, 200 and 290.
void millSails(Canvas& canvas) {
    for (int angle = 20; angle < 360; angle += 90) {
        canvas.at({}, 1, angle, [&] {
            canvas.shape(rect({13, 0, 37, 13}), kCream, kDarkWood, 1.1);
            canvas.stroke(svg("M22 0v13M31 0v13M40 0v13"), kWood, 1);
            canvas.stroke(line({}, {52, 0}), kDarkWood, 2.6);
        });
    }
    canvas.shape(circle({}, 4), kGold, kInk, 1.2);
}

void pennant(Canvas& canvas, Color color) {
    // The cloth starts at x = 2, just clear of a pole's shaft, and at y = 4, just under its ball,
    // when the origin is the pole's top.
    canvas.shape(svg("M2 4Q12 0 20 6T38 10Q28 19 19 17T2 23Z"), shaded(color), kInk, 1.3);
}

void airBalloon(Canvas& canvas) {
    canvas.stroke(svg("M-8 28L-6 42M8 28L6 42"), kDarkWood, 1.2);
    canvas.shape(roundRect({-8, 40, 16, 11}, 3), shaded(kWood), kInk, 1.2);
    const Path envelope = svg("M-8 30C-50-4-34-38 0-38C34-38 50-4 8 30Z");
    canvas.shape(envelope, shaded(kOrange), kInk, 1.3);
    // Narrowing the envelope only in x keeps its top and bottom in place, so the three colours
    // nest as upright gores.
    canvas.fill(envelope.scaled(0.68, 1), shaded(kCream, 0.08));
    canvas.fill(envelope.scaled(0.28, 1), shaded(kRed));
}

void horseshoe(Canvas& canvas, Point center, double radius, Color metal) {
    // The outline is made for a radius of 20 and scaled from there. Nails are listed for the right
    // side and mirrored to the left.
    canvas.at(center, radius / 20, [&] {
        const Path shoe =
            svg("M-18-21H-6V-16C-15-2-10 11 0 11C10 11 15-2 6-16V-21H18V-15H16C27 4 18 22 0 22"
                "C-18 22-27 4-16-15H-18Z");
        canvas.shape(shoe, shaded(metal, 0.3), kInk, 1.4);
        for (const Point nail : {Point{13.5, -8}, {15.5, 3}, {10, 13}}) {
            canvas.fill(circle(nail, 1.6) + circle(nail, 1.6).mirrored(), metal.darker(0.6));
        }
    });
}

// Made 40 units wide and scaled to `size`. The lower body is 4 taller than the bright face above
// it, and that strip shows as the die's thickness.
void die(Canvas& canvas, Point center, double size, double angle, int face, Color body) {
    canvas.at(center, size / 40, angle, [&] {
        canvas.shape(roundRect({-20, -20, 40, 42}, 9), body.darker(0.25), kInk, 1.6);
        canvas.fill(roundRect({-20, -20, 40, 38}, 9), shaded(body, 0.08));
        // Odd faces start with a middle pip, and each pair adds a pip and its opposite: 5 is the
        // middle plus two diagonals, 6 is two diagonals plus the middle row.
        Path pips = face % 2 ? circle({}, face == 1 ? 6 : 3.8) : Path{};
        const auto addPair = [&](Point pip) { pips += circle(pip, 3.8) + circle(pip * -1, 3.8); };
        if (face >= 2) addPair({-10, 10});
        if (face >= 4) addPair({10, 10});
        if (face == 6) addPair({10, 0});
        // Raised by 1 because the bright face runs from -20 to 18, so its middle is at -1.
        canvas.fill(pips.moved({0, -1}), face == 1 || face == 4 ? kRed : kNavy);
    });
}

}  // namespace tovin::content::fair
