// The lucky cards: the backs and faces of the twelve cards, the panel beside them, the prize wheel with its prizes and
// its pointer.
#include <fmt/format.h>

#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Sound.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

constexpr Size kCard{100, 150};
constexpr Box kFace{4, 4, 92, 142};

void cardBack(Canvas& canvas) {
    const Path face = roundRect(kFace, 12);
    canvas.shadow(face);
    canvas.shape(face, linear({0, 0}, {0, 150}, kPurple.lighter(0.2), kPurple.darker(0.25)), kInk, 2);
    canvas.stroke(roundRect(kFace.inset(7), 8), kGold, 2.5);
    canvas.clipped(roundRect(kFace.inset(9), 7), [&] {
        for (double y = -150; y < 150; y += 18)
            canvas.stroke(svg(fmt::format("M0 {}L100 {}", y, y + 100)), kWhite.alpha(0.12), 5);
    });
    canvas.shape(circle({50, 75}, 25), shaded(kGold), kInk, 1.6);
    canvas.text("?", {50, 76}, captionStyle(34, kOrange));
    sparkle(canvas, {24, 30}, 6);
    sparkle(canvas, {78, 122}, 5);
}

struct Face {
    std::string name;
    std::string symbol;
    // A number or a sign. A figure of four digits or more is grouped as the language of its players groups it: the
    // server names the picture that fits the player, the plain name for points, the name with "_comma" for commas.
    std::string caption;
    Color color;
};

void cardFace(Canvas& canvas, const Face& face) {
    const Path outline = roundRect(kFace, 12);
    canvas.shadow(outline);
    canvas.shape(outline, linear({0, 0}, {0, 150}, kCream, kParchment), kInk, 2);
    canvas.shape(roundRect(kFace.inset(6).moved({0, 0}), 9), radial({50, 62}, 60, face.color.lighter(0.45), face.color),
                 face.color.darker(0.3), 1.5);
    sunburst(canvas, {50, 60}, 44, kWhite.alpha(0.35), 12);
    sticker(canvas, face.symbol, {50, 62}, 52);
    if (!face.caption.empty()) {
        canvas.text(face.caption, {50, 124},
                    TextStyle{.size = 22, .fill = kWhite, .outline = kInk, .outlineWidth = 3, .maxWidth = 82});
    }
}

void wheel(Canvas& canvas) {
    const Point hub{282, 282};
    canvas.shadow(circle(hub, 270));
    canvas.shape(circle(hub, 272), shaded(kWood), kInk, 3);
    const Color colours[] = {kRed, kYellow, kBlue, kGreen, kOrange, kPurple};
    for (int slot = 0; slot < 12; ++slot) {
        canvas.shape(sector(hub, 246, 30 * slot, 30 * slot + 30), shaded(colours[slot % 6], 0.12), kInk, 1.5);
    }
    for (int bulb = 0; bulb < 24; ++bulb)
        canvas.shape(circle(hub + Point::polar(259, 15 * bulb), 5), shaded(kGold), kInk, 1);
    canvas.shape(circle(hub, 46), shaded(kGold), kInk, 2.5);
    sticker(canvas, "🍀", hub, 48);
}

// A prize on the wheel lies along its slot, from the rim towards the hub: the sign at the rim, the amount inside.
constexpr Size kWheelPrize{150, 60};

void wheelPrize(Canvas& canvas, const Face& face) {
    canvas.shape(roundRect({4, 8, 142, 44}, 22), linear({0, 8}, {0, 52}, kCream, kParchment), face.color.darker(0.3),
                 2);
    sticker(canvas, face.symbol, {30, 30}, 40);
    if (!face.caption.empty()) {
        canvas.text(
            face.caption, {56, 31},
            TextStyle{.size = 22, .fill = kWhite, .outline = kInk, .outlineWidth = 3, .maxWidth = 84, .align = 0});
    }
}

Skeleton pointer() {
    Skeleton arrow;
    arrow.bone("arrow", "root").picture("arrow", {-40, -60, 80, 120}, [](Canvas& canvas) {
        canvas.shape(svg("M-18-56H18V4H34L0 56L-34 4H-18Z"), shaded(kRed), kWhite, 3);
    });
    arrow.slot("arrow", "arrow", "arrow");
    arrow.animation("slide").move("arrow", {{0, {0, 30}, Ease::Smooth}, {0.6, {0, -30}, Ease::Smooth}, {1.2, {0, 30}}});
    return arrow;
}

void build(const Site& site) {
    const Output& out = site.package();
    out.picture("reward/card1.png", kCard, cardBack);
    const Face faces[] = {
        {"ken50", "🪙", "50", kYellow},
        {"ken100", "🪙", "100", kYellow},
        {"ken200", "💰", "200", kOrange},
        {"ken500", "💰", "500", kOrange},
        {"ken1000", "💎", "1.000", kTeal},
        {"ken1000_comma", "💎", "1,000", kTeal},
        {"ken5000", "💎", "5.000", kBlue},
        {"ken5000_comma", "💎", "5,000", kBlue},
        {"ken20000", "👑", "20.000", kPurple},
        {"ken20000_comma", "👑", "20,000", kPurple},
        {"spin", "🔄", "+1", kGreen},
        {"giftcode", "🎁", "", kPink},
        {"hay", "🌾", "", kSand},
        {"carrot", "🥕", "", kGrass},
        {"clover", "🍀", "", kLeaf},
        {"empty", "🌫️", "", kGrey},
    };
    for (const Face& face : faces) {
        out.picture("reward/" + face.name + ".png", kCard, [&face](Canvas& canvas) { cardFace(canvas, face); });
        out.picture("luckywheel/" + face.name + ".png", kWheelPrize,
                    [&face](Canvas& canvas) { wheelPrize(canvas, face); });
    }
    out.picture("luckywheel/Wheel.png", {564, 564}, wheel);
    pointer().write(out, "luckywheel/point");
    Sound().notes(0, 0.14, "E5 C5 A4:3", voices::kPluck, 0.12).write(out, "sound/lose.mp3");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
