// The side bet of a race: the disc of big and small, the stake's panel, and the bowl that shakes three dice.
#include "Content/Art/Fairground.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"

namespace tovin::content {
namespace {

// The sides are told by their sums, which need no translation.
struct Side {
    // Goes into the file names of the half discs, and in verdict() names both the picture and the
    // animation, so a change here renames them all.
    std::string name;
    std::string sums;
    Color color;
    // 1 for the lower half of the disc, -1 for the upper.
    double half;
};
// Three dice add up to 3 to 18. The sums 3 and 18 come only from triples, which have their own
// sign in verdict(), so the two ranges leave them out.
const Side kBig{"tai", "11-17", kRed, 1};
const Side kSmall{"ciu", "4-10", kBlue, -1};

constexpr Size kHalfDisc{152, 76};
// The game pushes each half this far over the middle.
constexpr double kOverlap = 6;

void halfDisc(Canvas& canvas, const Side& side, bool chosen) {
    // The centre lies 6 inside the straight edge: at (76, 6) for the lower half and (76, 70) for
    // the upper. When the halves are pushed together by kOverlap each, the two centres meet.
    const Point center{kHalfDisc.width / 2, side.half > 0 ? kOverlap : kHalfDisc.height - kOverlap};
    const Color color = chosen ? side.color.lighter(0.15) : side.color.darker(0.08);
    const double from = side.half > 0 ? 0 : 180;
    canvas.shape(sector(center, 62, from, from + 180), shaded(chosen ? kGold : kWood), kInk, 1.8);
    // Cuts a whole circle down to a half and stops 2 short of the centre line, so the rim below
    // shows along the straight side. For the lower half the clip runs from y 8 to 76, for the
    // upper from 0 to 68.
    canvas.clipped(rect({0, side.half > 0 ? center.y + 2 : 0, kHalfDisc.width, kHalfDisc.height - kOverlap - 2}), [&] {
        canvas.shape(circle(center, 54), radial(center, 56, color.lighter(0.25), color.darker(0.15)), kInk, 1.2);
    });
    // Six studs per half, at 15, 45 and on to 165 degrees from the start. Radius 58.5 keeps them
    // on the rim between 54 and 62.
    for (double angle = from + 15; angle < from + 180; angle += 30) {
        canvas.fill(circle(center + Point::polar(58.5, angle), 2), chosen ? kWhite : kParchment);
    }
    // Needs half to be exactly 1 or -1, since it scales the offset: the text lands at y 30 in the
    // lower half and at y 46 in the upper.
    canvas.text(side.sums, center + Point{0, 24 * side.half}, chosen ? goldStyle(30) : captionStyle(28, side.color));
}

void bowl(Canvas& canvas) {
    // The bowl is drawn around the origin, as its picture bounds are centred there. Its radius of
    // 47 lets the plate of 54 show as a rim of 7 around it.
    const Path dome = circle({}, 47);
    canvas.shadow(dome);
    canvas.shape(dome, radial({-14, -16}, 66, kWhite, kSky.lighter(0.45)), kNavy, 2);
    canvas.stroke(circle({}, 40), kBlue, 3);
    for (int angle = 0; angle < 360; angle += 45) flower(canvas, Point::polar(28, angle), 6, kBlue);
    canvas.shape(circle({}, 14), shaded(kCream), kNavy, 1.6);
}

void plate(Canvas& canvas) {
    canvas.shadow(circle({}, 54));
    canvas.shape(circle({}, 54), shaded(kCream), kNavy, 2);
    canvas.shape(circle({}, 46), radial({}, 46, kTeal, kTeal.darker(0.35)), kGold, 2);
}

// The game shows it twice, as the plate under the dice and as the bowl over them.
Skeleton crockery() {
    const Box bounds = Box::around({}, {128, 128});
    Skeleton set;
    // The plate hangs on "shake" and the bowl on a bone below it, so shaking moves both while a
    // swing or a lift moves the bowl alone.
    set.bone("shake", "root").bone("bowl", "shake").picture("plate", bounds, plate).picture("bowl", bounds, bowl);
    set.slot("plate", "shake", "").slot("bowl", "bowl", "");
    // The fade and move keys at 0 put the bowl back in place and in full view, because "bowl" and
    // "out" leave it shifted and transparent.
    set.animation("shake")
        .show("plate", {{0, "plate"}})
        .show("bowl", {{0, "bowl"}})
        .fade("bowl", {{0, 1}})
        .move("bowl", {{0, {}}})
        .bob("shake", {5, 3}, 1, 0, 6)
        .swing("bowl", 12, 1, 0, 4);
    // The bowl stays opaque for the first 0.3 of its way and is gone when it arrives at 0.6.
    set.animation("bowl")
        .show("plate", {{0, ""}})
        .show("bowl", {{0, "bowl"}})
        .move("bowl", {{0, {}, Ease::In}, {0.6, {70, -50}}})
        .fade("bowl", {{0.3, 1}, {0.6, 0}});
    // The second key changes no picture; it carries the timeline to 0.6, as long as the lift in
    // "bowl".
    set.animation("plate").show("plate", {{0, "plate"}, {0.6, "plate"}});
    // The dice tables bring the bowl in over the dice and take it away after the game.
    set.animation("in")
        .show("plate", {{0, ""}})
        .show("bowl", {{0, "bowl"}})
        .move("bowl", {{0, {0, 60}, Ease::Out}, {0.4, {}}})
        .fade("bowl", {{0, 0}, {0.3, 1}});
    // Holds the bowl at the spot where "bowl" left it, with alpha 0 throughout, so a bowl that was
    // already lifted does not flash up again.
    set.animation("out")
        .show("plate", {{0, ""}})
        .show("bowl", {{0, "bowl"}})
        .move("bowl", {{0, {70, -50}}})
        .fade("bowl", {{0, 0}, {0.3, 0}});
    return set;
}

Skeleton verdict() {
    Skeleton sign;
    sign.bone("sign", "root", {34, 0}).slot("sign", "sign", "");
    // A half of 0 marks the triple, which has no half disc; verdict() tests for it, and this side
    // must not go to halfDisc().
    for (const Side& side : {kBig, kSmall, Side{"bao", "3 ×", kPurple, 0}}) {
        // Captures by value, so the drawing stays valid even if it runs after the loop's side is
        // gone.
        sign.picture(side.name, Box::around({}, {108, 56}), [=](Canvas& canvas) {
            const Point middle = button(canvas, canvas.box(), side.color);
            const bool triple = side.half == 0;
            canvas.text(side.sums, middle + Point{triple ? -16 : 0, 0}, captionStyle(32, side.color));
            if (triple) fair::die(canvas, middle + Point{24, 0}, 24, 10, 3);
        });
        sign.animation(side.name)
            .show("sign", {{0, side.name}})
            .scale("sign", {{0, 0.1, Ease::Out}, {0.2, 1.2}, {0.35, 1}});
    }
    return sign;
}

void build(const Site& site) {
    const Output out = site.package();
    for (const Side& side : {kBig, kSmall}) {
        out.picture("UI/" + side.name + ".png", kHalfDisc, [&](Canvas& canvas) { halfDisc(canvas, side, false); });
        out.picture("UI/" + side.name + "_tap.png", kHalfDisc, [&](Canvas& canvas) { halfDisc(canvas, side, true); });
    }
    out.picture("UI/panel.png", {220, 56}, [](Canvas& canvas) { card(canvas, canvas.box(), kCream, 16); });
    out.picture("UI/slideray.png", {180, 16},
                [](Canvas& canvas) { canvas.shape(pill(canvas.box().inset(2)), shaded(kOrange), kInk, 1.6); });
    out.picture("UI/taiciu/K1.png", {36, 36}, [](Canvas& canvas) { coin(canvas, canvas.center(), 15); });
    for (int face = 1; face <= 6; ++face) {
        // The number in the file name is the face itself, from 1 to 6. The die is centred at y 26,
        // 4 below the middle of its picture.
        out.picture("GameAnimation/minidice/dice" + std::to_string(face) + ".png", {34, 44}, [=](Canvas& canvas) {
            fair::die(canvas, {17, 26}, 27, 0, face);
        });
    }
    crockery().write(out, "GameAnimation/minidice/minidice");
    verdict().write(out, "GameAnimation/Minitaiciu");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
