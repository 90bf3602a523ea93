// The farm's tutorial: the straw guide with its speech bubble, the veil and the speaking horse of the intro pages, the
// pointing hand, and a little scene for each lesson, all four on one sheet.
#include "Content/Art/Fairground.h"
#include "Content/Art/Horse.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"

namespace tovin::content {
namespace {

// The horse that speaks on the intro pages.
constexpr int kGuideBreed = 3;

// Everything is placed from c, so moving it moves the guide, except the lower end of the pole,
// which is fixed at 168. The parts are laid from back to front: the pole begins at 108, tucked
// behind the head, whose rim reaches 110.
void scarecrow(Canvas& canvas) {
    const Point c{36, 118};
    canvas.stroke(line({c.x, c.y - 10}, {c.x, 168}), kDarkWood, 8);
    canvas.stroke(line({c.x - 28, c.y + 12}, {c.x + 28, c.y + 12}), kDarkWood, 7);
    // A checked shirt over the cross, straw at the cuffs.
    const Path shirt = roundRect({c.x - 26, c.y - 6, 52, 70}, 14);
    canvas.shape(shirt, vertical(kRed.lighter(0.2), kRed.darker(0.1)), kInk, 2.5);
    // The clip trims the stripes to the shirt's rounded corners. They stand at x = 10, 23, 36 and
    // 49, and the first would stick out over the left edge without it.
    canvas.clipped(shirt, [&] {
        for (double x = c.x - 26; x < c.x + 26; x += 13)
            canvas.stroke(line({x, c.y - 6}, {x, c.y + 64}), kWhite.alpha(0.3), 4);
    });
    // The sign mirrors one cuff onto the other side of the pole.
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < 4; ++i) {
            // The four straws leave one point and spread: their tips lie 46, 48, 50 and 52 from
            // the middle, at heights from 2 to 23 below c, around the arm's 12.
            canvas.stroke(line({c.x + side * 40, c.y + 12}, {c.x + side * (46 + i * 2), c.y + 2 + i * 7}), kYellow,
                          2.5);
        }
    }
    const Path head = circle({c.x, c.y - 34}, 26);
    // The light sits 8 up and 8 left of the head's centre, which makes the flat circle look round.
    canvas.shape(head, radial({c.x - 8, c.y - 42}, 30, rgb(0xf5deb0), rgb(0xd9b77a)), kInk, 2.5);
    canvas.fill(circle({c.x - 9, c.y - 36}, 3.5), kInk);
    canvas.fill(circle({c.x + 9, c.y - 36}, 3.5), kInk);
    canvas.stroke(Path().moveTo({c.x - 11, c.y - 24}).quadTo({c.x, c.y - 16}, {c.x + 11, c.y - 24}), kInk, 2.5);
    canvas.fill(circle({c.x - 15, c.y - 27}, 4), kRed.alpha(0.35));
    canvas.fill(circle({c.x + 15, c.y - 27}, 4), kRed.alpha(0.35));
    // The straw hat.
    canvas.shape(ellipse({c.x, c.y - 56}, 34, 9), vertical(kYellow, kOrange), kInk, 2);
    // The crown comes after the brim and ends on the brim's middle line, so it seems to rise out
    // of it; the red band then covers the crown just above that join.
    canvas.shape(roundRect({c.x - 20, c.y - 84, 40, 28}, 10), vertical(kYellow.lighter(0.2), kOrange), kInk, 2);
    canvas.stroke(line({c.x - 20, c.y - 62}, {c.x + 20, c.y - 62}), kRed, 5);
}

// A bubble whose tail hangs from its lower right corner, towards whoever speaks.
void callout(Canvas& canvas) {
    const Box box = canvas.box();
    const Path bubble = roundRect({6, 4, box.width - 12, box.height - 26}, 34);
    // The lower 22 of the picture belong to the tail. With a height of 150 the bubble ends at 128
    // and the tail's tip reaches 148.
    const double bottom = box.height - 22;
    const Path tail =
        polygon({{box.width - 92, bottom - 8}, {box.width - 24, box.height - 2}, {box.width - 58, bottom - 8}});
    canvas.shadow(bubble, {6, {0, 3}, kInk.alpha(0.25)});
    // The tail starts 8 above the bubble's lower edge and is drawn before it, so the bubble hides
    // the tail's upper outline.
    canvas.shape(tail, kCream, kDarkWood, 3);
    canvas.shape(bubble, vertical(kWhite, kCream), kDarkWood, 3);
    // The bubble's own outline still cuts across the mouth of the tail. This smaller patch without
    // an outline paints over it, so that the two read as one shape, and it stays inside the tail's
    // border.
    canvas.fill(
        polygon({{box.width - 89, bottom - 12}, {box.width - 34, box.height - 9}, {box.width - 61, bottom - 12}}),
        kCream);
}

void veil(Canvas& canvas) {
    canvas.fill(rect(canvas.box()), vertical(kInk.alpha(0.5), kInk.alpha(0.65)));
}

void crops(Canvas& canvas) {
    const Point soilAt{130, 140};
    canvas.shape(ellipse(soilAt, 118, 30), vertical(kSoil.lighter(0.2), kSoil), kDarkWood, 3);
    canvas.shape(ellipse({40, 60}, 30, 30), kCream, kDarkWood, 3);
    canvas.emoji("🌱", {40, 60}, 38);
    canvas.text("×1", {40, 20}, captionStyle(22));
    canvas.shape(polygon({{80, 52}, {110, 52}, {110, 40}, {134, 62}, {110, 84}, {110, 72}, {80, 72}}), kGold, kInk, 2);
    // The remainder gives the column and the quotient the row: (172, 56), (206, 56), (172, 92),
    // (206, 92).
    for (int i = 0; i < 4; ++i) canvas.emoji("🌾", {172.0 + (i % 2) * 34, 56.0 + (i / 2) * 36}, 34);
    canvas.text("×4", {220, 20}, captionStyle(22));
    // The row runs from 52 to 208, evenly about the soil's centre at 130.
    for (int i = 0; i < 4; ++i) canvas.emoji("🌾", {52.0 + i * 52, 132}, 34);
}

// A lesson is drawn about the middle of the panel's upper part.
constexpr Box kProp{-36, -36, 72, 72};

// An animation needs both names: movement and scaling are given the bone, while fading is given
// the part, as with tuto2_carrot. The symbol is drawn about the bone's origin, so it grows and
// turns around its middle.
void emojiPart(Skeleton& skeleton, const std::string& name, const std::string& bone, const std::string& symbol,
               double size = 60) {
    skeleton.part(name, bone, kProp, [symbol, size](Canvas& canvas) { canvas.emoji(symbol, {}, size); });
}

// Bone and part share one name here. The box leaves a few units round the ellipse of 76 by 22 for
// its outline.
void soilPart(Skeleton& skeleton, const std::string& name, Point at) {
    skeleton.bone(name, "root", at).part(name, name, {-80, -26, 160, 52}, [](Canvas& canvas) {
        canvas.shape(ellipse({}, 76, 22), vertical(kSoil.lighter(0.25), kSoil), kDarkWood, 3);
    });
}

Skeleton buyHorse() {
    Skeleton scene;
    scene.bone("cart", "root", {-70, 10});
    emojiPart(scene, "tuto1_shop", "cart", "🛒", 80);
    scene.bone("horse", "root", {-40, 0});
    emojiPart(scene, "tuto1_horse", "horse", "🐎", 64);
    scene.bone("coin", "root", {60, -50});
    emojiPart(scene, "tuto1_coin", "coin", "🪙", 40);
    // The horse waits, walks 120 to the right and rests there until 2.6. The last key comes only
    // 0.01 later, so its return is a jump and not a walk backwards.
    scene.animation("anim")
        .move("horse", {{0, {0, 0}}, {0.8, {0, 0}}, {1.8, {120, 10}}, {2.6, {120, 10}}, {2.61, {0, 0}}})
        .pulse("coin", 0.25, 1.3);
    return scene;
}

Skeleton feedHorse() {
    Skeleton scene;
    scene.bone("horse", "root", {50, 0});
    emojiPart(scene, "tuto2_horse", "horse", "🐴", 80);
    scene.bone("food", "root", {-80, -40});
    emojiPart(scene, "tuto2_carrot", "food", "🥕", 44);
    // The carrot travels from (-80, -40) to (10, 0), beside the horse at 50. It is faded out by
    // 1.6 and stays so until 1.7, which hides its jump back at 1.61; shifting one of these times
    // means shifting the others.
    scene.animation("anim")
        .move("food", {{0, {0, 0}}, {1.2, {90, 40}}, {1.6, {90, 40}}, {1.61, {0, 0}}, {2.4, {0, 0}}})
        .fade("tuto2_carrot", {{0, 1}, {1.3, 1}, {1.6, 0}, {1.7, 0}, {1.9, 1}})
        .bob("horse", {0, -6}, 0.8, 0, 3);
    return scene;
}

Skeleton sow() {
    Skeleton scene;
    soilPart(scene, "tuto3_soil", {0, 40});
    scene.bone("bag", "root", {-70, -30}, -20);
    emojiPart(scene, "tuto3_seeds", "bag", "🌱", 50);
    scene.bone("sprout", "root", {20, 30});
    emojiPart(scene, "tuto3_sprout", "sprout", "🌿", 36);
    // The bag passes over the soil in 1.4. The sprout stays at size nothing until 0.7, when the
    // bag is halfway across, and is full grown as the bag arrives.
    scene.animation("anim")
        .move("bag", {{0, {0, 0}}, {1.4, {140, 0}}, {1.6, {140, 0}}, {1.61, {0, 0}}, {2.4, {0, 0}}})
        .scale("sprout", {{0, 0}, {0.7, 0}, {1.4, 1}, {2.4, 1}});
    return scene;
}

Skeleton harvest() {
    Skeleton scene;
    soilPart(scene, "tuto4_soil", {0, 40});
    for (int i = 0; i < 3; ++i) {
        // The animation below builds the same name again to find the bone, so both places have to
        // agree.
        const std::string name = "tuto4_wheat" + std::to_string(i);
        scene.bone(name, "root", {-50.0 + i * 50, 16});
        emojiPart(scene, name, name, "🌾", 48);
    }
    scene.bone("sickle", "root", {-90, -30});
    scene.part("tuto4_sickle", "sickle", kProp, [](Canvas& canvas) {
        canvas.outlined(kInk, 2, [&] {
            canvas.stroke(line({-4, 8}, {-20, 30}), kWood, 8);
            canvas.stroke(Path().moveTo({-4, 8}).quadTo({30, -4}, {14, -30}), rgb(0xc9d3dc), 7);
        });
    });
    // A reference, so that the calls in the loop add to the scene's own animation and not to a
    // copy.
    auto& anim = scene.animation("anim");
    anim.move("sickle", {{0, {0, 0}}, {1.5, {180, 10}}, {2.0, {180, 10}}, {2.01, {0, 0}}, {2.6, {0, 0}}})
        .swing("sickle", 25, 0.5, 0, 1);
    for (int i = 0; i < 3; ++i) {
        // The stalks fall at 0.5, 1.0 and 1.5. The sickle is then at about -30, 30 and 90, each
        // time just past the stalk at -50, 0 or 50. They grow back by 2.6, so the end matches the
        // start when the scene repeats.
        const double cut = 0.5 + i * 0.5;
        anim.scale("tuto4_wheat" + std::to_string(i), {{0, 1}, {cut, 1}, {cut + 0.15, 0.2}, {2.4, 0.2}, {2.6, 1}});
    }
    return scene;
}

// A finger that taps where the next touch belongs.
Skeleton hand() {
    Skeleton pointer;
    pointer.bone("finger", "root");
    pointer.part("hand", "finger", {-60, -60, 120, 120}, [](Canvas& canvas) {
        // The ring marks the fingertip and belongs to the same part, so it moves with the tap.
        canvas.shape(circle({0, -34}, 22), kWhite.alpha(0.35), kWhite, 3);
        canvas.emoji("👆", {0, 8}, 96);
    });
    pointer.animation("anim").move("finger", {{0, {0, 0}}, {0.35, {0, 16}}, {0.7, {0, 0}}, {1.0, {0, 0}}});
    return pointer;
}

// The arrow around an object held long, to say that it can now be turned or moved.
Skeleton turnArrow() {
    Skeleton arrow;
    arrow.bone("ring", "root");
    arrow.part("muiten", "ring", {-70, -70, 140, 140}, [](Canvas& canvas) {
        canvas.outlined(kInk, 2, [&] {
            canvas.stroke(Path().moveTo({-54, 0}).quadTo({-54, -54}, {0, -54}), kGold, 10);
            // This arc and the second arrowhead are the first ones turned half round the origin,
            // so the figure stays balanced as the ring spins about that point.
            canvas.stroke(Path().moveTo({54, 0}).quadTo({54, 54}, {0, 54}), kGold, 10);
            canvas.fill(polygon({{0, -68}, {22, -54}, {0, -40}}), kGold);
            canvas.fill(polygon({{0, 68}, {-22, 54}, {0, 40}}), kGold);
        });
    });
    arrow.animation("anim").spin("ring", 0.8).scale("ring", {{0, 0.6}, {0.4, 1.1}, {0.8, 1}});
    return arrow;
}

void build(const Site& site) {
    const Output package = site.package();
    package.picture("farm/tuto/angel.png", {110, 230}, scarecrow);
    package.picture("farm/tuto/callout.png", {340, 150}, callout);
    package.picture("farm/tuto/tuto5.png", {260, 170}, crops);
    package.picture("farm/shape.png", {40, 40}, veil);
    // The atlas call below takes pointers into this array, so the skeletons have to be kept here
    // until it returns. Each part's name carries its lesson's prefix, and none occurs twice on the
    // shared sheet.
    const Skeleton lessons[] = {buyHorse(), feedHorse(), sow(), harvest()};
    Skeleton::writeSharingAtlas(package, "farm/tuto/tuto",
                                {{"farm/tuto/tuto1", &lessons[0]},
                                 {"farm/tuto/tuto2", &lessons[1]},
                                 {"farm/tuto/tuto3", &lessons[2]},
                                 {"farm/tuto/tuto4", &lessons[3]}});
    hand().write(package, "farm/tuto/hand");
    turnArrow().write(package, "farm/muiten");
    // The 11 belongs to the file's name only; the breed drawn is kGuideBreed.
    horseSkeleton(kGuideBreed).write(package, "farm/tuto/horse11");
}

// Hands build to the toolkit while the globals are set up; no other line here refers to it.
const Family family(build);

}  // namespace
}  // namespace tovin::content
