// What the race board shows around its horses: whose they are, where they may go, and what they have won.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Particles.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// The board is seen at a slant, which flattens its circles by this much.
constexpr double kSlant = 0.5;

void goldStar(Canvas& canvas, double radius) {
    const Path shape = star({}, radius, radius * 0.52);
    canvas.shape(shape, vertical(kYellow.lighter(0.55), kOrange), kInk, radius * 0.07 + 1);
    canvas.gloss(shape);
}

// A ring, through whose tinted middle the cell's number or mark still shows between a horse's legs.
void base(Canvas& canvas, Color color) {
    const Path top = ellipse({0, -3}, 52, 52 * kSlant);
    const Path middle = ellipse({0, -3}, 33, 33 * kSlant);
    groundShadow(canvas, {0, 5}, 62, 32);
    // The same ellipse, repeated 7 lower, forms the thick rim of the disc.
    canvas.shape(top + top.moved({0, 7}), color.darker(0.35), color.darker(0.75), 2.5);
    canvas.fill(top, kWhite);
    // Slightly smaller than the white below it, so a white edge of 4 remains at the sides and 3 at
    // front and back.
    canvas.fill(ellipse({0, -3}, 48, 48 * kSlant - 1), vertical(color.darker(0.1), color.lighter(0.14)));
    // Clears the middle down through ring, rim and shadow. Without this the faint tint that
    // follows would lie on the disc and hide the cell.
    canvas.erase(middle);
    canvas.fill(middle, color.alpha(0.22));
    canvas.stroke(middle, color.darker(0.5), 1.5);
}

void dot(Canvas& canvas, Color color) {
    canvas.shape(ellipse({}, 19, 12), kWhite, color.darker(0.7), 2.2);
    canvas.fill(ellipse({}, 15, 8.6), shaded(color));
}

// Adds one seat's pictures and animations to the skeleton that all seats share, so the letter goes
// into each name to keep them apart: R gives "baseR", "Rcircleactive" and "miniRatv".
void addSeatActions(Skeleton& mark, const std::string& letter, Color color) {
    const std::string basePicture = "base" + letter;
    const std::string dotPicture = "dot" + letter;
    mark.picture(basePicture, {-62, -34, 124, 72}, [=](Canvas& canvas) { base(canvas, color); });
    mark.picture(dotPicture, {-24, -16, 48, 32}, [=](Canvas& canvas) { dot(canvas, color); });

    // The ripple spreads from 0.9 to 1.5 and has faded to nothing when the 0.9 seconds end, so its
    // return to the start goes unseen when the animation loops.
    mark.animation(letter + "circleactive")
        .show("mark", {{0, basePicture}})
        .pulse("mark", 0.06, 0.9)
        .show("ripple", {{0, "ripple"}})
        .scale("ripple", {{0, 0.9, Ease::Out}, {0.9, 1.5}})
        .tint("ripple", {{0, kWhite, Ease::In}, {0.9, color.lighter(0.5).alpha(0)}});
    // Looped under a waiting horse, so it stands still; played once on a target, so it is short.
    mark.animation(letter + "circleINactive").show("mark", {{0, basePicture}, {0.15, basePicture}});
    mark.animation("mini" + letter + "atv").show("mark", {{0, dotPicture}}).pulse("mark", 0.12, 0.9);
    mark.animation("mini" + letter + "atv-fade")
        .show("mark", {{0, dotPicture}})
        .scale("mark", {{0, 1}, {0.25, 0.4}})
        .fade("mark", {{0, 1}, {0.25, 0}});
}

Skeleton seatCircle() {
    Skeleton mark;
    // Both slots start without a picture, and the animations choose what to show. That is why the
    // ripple appears in the active circle alone.
    mark.bone("ripple", "root").slot("ripple", "ripple", "").bone("mark", "root").slot("mark", "mark", "");
    mark.picture("ripple", {-62, -34, 124, 68},
                 [](Canvas& canvas) { canvas.stroke(ellipse({}, 56, 56 * kSlant), kWhite, 7); });
    const std::string letters = "RGBY";
    for (std::size_t seat = 0; seat < letters.size(); ++seat) {
        // The seat number picks the letter as well as the colour, so the letters must keep to the
        // order of kSeatColors.
        addSeatActions(mark, letters.substr(seat, 1), kSeatColors.at(seat));
    }
    return mark;
}

// Hangs a sunburst on the given bone. The bone and the part are both called "rays", the name that
// the callers animate. The callers add it before their main picture, so that it lies behind.
void addRays(Skeleton& skeleton, const std::string& parent, double radius) {
    skeleton.bone("rays", parent).part("rays", "rays", Box::around({}, {2 * radius, 2 * radius}), [=](Canvas& canvas) {
        sunburst(canvas, {}, radius, kYellow.lighter(0.5), 12);
    });
}

Skeleton summonStar() {
    Skeleton mark;
    // The star and its rays both hang from "mark", so the flattening to 0.75 and the growth in
    // "tap" reach both. Fading is set on each picture separately.
    mark.bone("mark", "root", {0, -8}, 0, {1, 0.75}).bone("star", "mark");
    addRays(mark, "mark", 80);
    mark.part("star", "star", {-50, -52, 100, 96}, [](Canvas& canvas) { goldStar(canvas, 44); });
    // All three motions last 3.6, so they come round together when the animation loops.
    mark.animation("norm").spin("rays", 3.6).pulse("star", 0.1, 3.6, 0, 4).swing("star", 8, 3.6, 0, 2);
    mark.animation("tap")
        .scale("mark", {{0, 1, Ease::Out}, {0.3, 1.6}})
        .fade("star", {{0, 1}, {0.3, 0}})
        .fade("rays", {{0, 1}, {0.3, 0}});
    return mark;
}

Skeleton pickArrow() {
    Skeleton pick;
    pick.bone("arrow", "root", {0, -30}).part("arrow", "arrow", {-38, -68, 76, 76}, [](Canvas& canvas) {
        const Path shape =
            roundPolygon({{0, 2}, {-33, -34}, {-14, -34}, {-14, -60}, {14, -60}, {14, -34}, {33, -34}}, 5);
        // The dark stroke reaches 6 beyond the shape and the white one drawn over it 1.7, which
        // leaves a dark rim of 4.3 around the white line.
        canvas.stroke(shape, kInk, 12);
        canvas.shape(shape, vertical(kYellow.lighter(0.3), kOrange), kWhite, 3.4);
        canvas.gloss(shape);
    });
    pick.animation("norm").bob("arrow", {0, 9}, 0.7).pulse("arrow", 0.05, 0.7);
    return pick;
}

Skeleton bestGoalCrown() {
    Skeleton mark;
    mark.bone("crown", "root", {0, -36});
    addRays(mark, "crown", 60);
    mark.part("crown", "crown", {-40, -34, 80, 60}, [](Canvas& canvas) {
        const Path shape = roundPolygon({{-25, 20}, {-32, -16}, {-14, -1}, {0, -24}, {14, -1}, {32, -16}, {25, 20}}, 2);
        canvas.shape(shape, shaded(kGold, 0.3), kInk, 2.6);
        canvas.shape(circle({-31, -17}, 4) + circle({0, -25}, 4.5) + circle({31, -17}, 4), kCream, kInk, 2);
        canvas.shape(circle({0, 8}, 5.5) + circle({-15, 10}, 3.2) + circle({15, 10}, 3.2), shaded(kPurple), kInk, 1.4);
    });
    mark.animation("animation").bob("crown", {0, 4}, 6, 0, 4).spin("rays", 6);
    // Shows the crown at rest, without its rays.
    mark.animation("root").fade("rays", {{0, 0}});
    return mark;
}

Skeleton levelUp() {
    Skeleton cheer;
    cheer.bone("cheer", "root", {0, -150});
    addRays(cheer, "cheer", 90);
    cheer.part("badge", "cheer", {-48, -54, 96, 104}, [](Canvas& canvas) {
        const Path chevron = roundPolygon({{0, -4}, {32, 16}, {32, 32}, {0, 13}, {-32, 32}, {-32, 16}}, 3);
        canvas.shape(chevron.moved({0, 12}), shaded(kTeal), kInk, 2.6);
        canvas.at({0, -16}, [&] { goldStar(canvas, 32); });
    });
    // The whole badge rises 100 in 1.6 seconds, from 50 below its place to 50 above, and pops past
    // full size on the way. The rays are gone at 1.5, just before the badge.
    cheer.animation("cheers")
        .move("cheer", {{0, {0, 50}, Ease::Out}, {1.6, {0, -50}}})
        .scale("cheer", {{0, 0.2, Ease::Out}, {0.25, 1.2}, {0.4, 1}})
        .rotate("rays", {{0, 0, Ease::Linear}, {1.6, 120}})
        .fade("rays", {{1, 1}, {1.5, 0}})
        .fade("badge", {{1.2, 1}, {1.6, 0}});
    return cheer;
}

// A fan of stars: the more experience, the more of them.
Skeleton experienceBurst() {
    constexpr int kMostStars = 12;
    Skeleton burst;
    burst.picture("star", {-20, -20, 40, 40}, [](Canvas& canvas) { goldStar(canvas, 16); });
    const auto nameOf = [](int star) { return "star" + std::to_string(star); };
    // There are bones and empty slots for the largest burst. An action fills as many as it needs,
    // and the others stay invisible.
    for (int i = 0; i < kMostStars; ++i) burst.bone(nameOf(i), "root", {0, -80}).slot(nameOf(i), nameOf(i), "");
    const std::map<std::string, int> actions{
        {"animation", 6}, {"out1", 3}, {"out2", 6}, {"out3", 9}, {"out4", kMostStars}};
    for (const auto& [action, stars] : actions) {
        for (int i = 0; i < stars; ++i) {
            // The stars share out the upper half circle, each in the middle of its slice: three of
            // them fly at -150, -90 and -30 degrees. Odd ones go 26 further, so here the distances
            // are 79, 105 and 79.
            const Point peak = Point::polar(70 + 3 * stars + i % 2 * 26, -180 + 180 * (i + 0.5) / stars);
            burst.animation(action)
                .show(nameOf(i), {{0, "star"}})
                .move(nameOf(i), {{0, {}, Ease::Out}, {0.55, peak, Ease::In}, {1, peak + Point{peak.x * 0.15, 26}}})
                .scale(nameOf(i), {{0, 0.3, Ease::Out}, {0.4, 1.1}, {1, 0.6}})
                .rotate(nameOf(i), {{0, 0, Ease::Out}, {1, peak.x}})
                .fade(nameOf(i), {{0.65, 1}, {1, 0}});
        }
    }
    return burst;
}

void writeExperienceBurst(const Output& package) {
    // Its skeleton goes by another name than its atlas.
    std::vector<Output::Folder> folders = package.folders();
    // These folders are a copy, so the renaming below does not touch what the package writes for
    // the other marks.
    for (auto& folder : folders) {
        // The closure holds the former writer by value, since folder.write itself is being
        // replaced. Names ending in .json become the one fixed name, which suits a single
        // skeleton; all other files keep theirs.
        folder.write = [write = folder.write](const std::string& name, const std::string& bytes) {
            write(name.ends_with(".json") ? "GameAnimation/exphorse.json" : name, bytes);
        };
    }
    experienceBurst().write(Output(folders), "GameAnimation/exp");
}

Particles sparks(Color color) {
    Particles sparks;
    sparks.count = 30;
    sparks.duration = 0.5;
    sparks.life = {0.9, 0.25};
    sparks.angle = {-90, 35};
    sparks.speed = {190, 70};
    sparks.spread = {44, 10};
    sparks.startSize = {38, 12};
    sparks.endSize = {12};
    sparks.endSpin = {0, 180};
    sparks.startColor = color;
    // White at zero alpha lets a spark fade out completely by the end of its life.
    sparks.endColor = kWhite.alpha(0);
    sparks.drawing = [](Canvas& canvas) {
        canvas.fill(circle({}, 22), radial({}, 22, kWhite.alpha(0.6), kWhite.alpha(0)));
        sparkle(canvas, {}, 31);
    };
    return sparks;
}

Particles confetti() {
    // Starts from the sparks and replaces what differs. Angle, spread and start size are kept, so
    // a change to those in sparks changes the confetti too.
    Particles confetti = sparks(rgb(0xc0b0a0));
    confetti.count = 80;
    confetti.duration = 0.9;
    confetti.life = {1.5, 0.3};
    confetti.speed = {400, 110};
    confetti.gravity = {0, 430};
    confetti.endSize = {26};
    confetti.endSpin = {0, 720};
    confetti.startColorVariance = rgb(0xa0a0a0, 0);
    confetti.endColor = kGold.alpha(0.2);
    // The scrap is drawn white so that the varying start colour can tint it.
    confetti.drawing = [](Canvas& canvas) { canvas.fill(roundRect({-16, -9, 32, 18}, 3), kWhite); };
    return confetti;
}

void build(const Site& site) {
    const Output package = site.package();
    seatCircle().write(package, "GameAnimation/circle");
    summonStar().write(package, "GameAnimation/summonstar");
    pickArrow().write(package, "GameAnimation/pick");
    bestGoalCrown().write(package, "GameAnimation/thauma");
    levelUp().write(package, "GameAnimation/lvlup");
    writeExperienceBurst(package);
    sparks(kYellow).write(package, "GameAnimation/Particles/summonstar.plist");
    sparks(kTeal.lighter(0.4)).write(package, "GameAnimation/Particles/lvlup.plist");
    confetti().write(package, "GameAnimation/Particles/thauma.plist");
}

// Constructed at start-up like any object at namespace scope, and given build as it is. Nothing
// else in this namespace calls build.
const Family family(build);

}  // namespace
}  // namespace tovin::content
