// The farm shop and the building panels: the sliding shop with its tabs and rows, the pack chooser, the panels'
// frames and buttons, the achievement row, and the thumbnails of everything on sale that the web server hands out.
#include <fmt/format.h>

#include "Content/Art/Fairground.h"
#include "Content/Art/Horse.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Particles.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Thumbnails are drawn on a square of 110 and handed out at this size.
constexpr Size kThumb{88, 88};
// Comes to 0.8, so a point at 55, the middle of the drawing square, lands at 44, the middle of the
// thumbnail. It repeats the 88 of kThumb, and the two have to change together.
constexpr double kThumbScale = 88.0 / 110;

void bigPanel(Canvas& canvas) {
    panel(canvas, canvas.box().inset(4), 18, 34);
}

// The shadow goes down first because the plank has to cover all of it but the rim. The pale line
// runs 6 inside the plank's edge with its corner radius cut by the same 6, from 20 to 14, which
// keeps the two curves parallel.
void titlePlate(Canvas& canvas) {
    const Box box = canvas.box().inset(4, 6);
    canvas.shadow(roundRect(box, 20), {5, {0, 3}, kInk.alpha(0.3)});
    plank(canvas, box, kWood, 20);
    canvas.stroke(roundRect(box.inset(6), 14), kCream.alpha(0.5), 2);
}

// The chosen tab is bright and ringed in gold; the others are dimmed.
Drawing tab(Color color, const std::string& symbol, Press press) {
    // The capture is by value because the drawing runs after tab has returned, when the string
    // behind symbol may be gone. The other functions here that return a Drawing copy their
    // arguments for the same reason.
    return [=](Canvas& canvas) {
        const bool chosen = press == Press::Down;
        const Box box = canvas.box().inset(5);
        // The gold lies under the button and reaches 4 further on each side (inset 1 against 5),
        // and that margin is what shows as the ring. Filled after the button, it would hide it.
        if (chosen) canvas.fill(roundRect(canvas.box().inset(1), 30), kGold);
        canvas.faded(chosen ? 1 : 0.8, [&] {
            // The button is drawn as Press::Up in both states: press only picks the colour, the
            // ring and the fading, so a chosen tab doesn't look pushed in.
            iconButton(canvas, box, chosen ? color.lighter(0.15) : color.darker(0.3), symbol, Press::Up);
        });
    };
}

// The stitching runs 7 inside the card's edge, inset 10 against 3, and its radius shrinks with it
// from 16 to 10.
void rowCard(Canvas& canvas) {
    card(canvas, canvas.box().inset(3), kCream, 16);
    canvas.dashed(roundRect(canvas.box().inset(10), 10), kWood.alpha(0.4), 1.5, 6, 5);
}

void pedestal(Canvas& canvas) {
    const Box box = canvas.box().inset(3);
    const Point c = box.center();
    canvas.shape(ellipse(c, box.width / 2, box.height / 2), vertical(kWood.lighter(0.2), kDarkWood), kInk, 2);
    // The lighter ellipse is the top face. At 80 by 26 the body is 37 by 10 in half axes and this
    // one 29 by 5, its centre raised by 4, so it spans from 9 above the middle to 1 below and
    // stays within the body.
    canvas.fill(ellipse(c + Point{0, -box.height * 0.2}, box.width / 2 - 8, box.height * 0.25), kWood.lighter(0.35));
}

void packBubble(Canvas& canvas) {
    const Box box = canvas.box().inset(6);
    const Path bubble = roundRect(box, 40);
    canvas.shadow(bubble, {8, {0, 4}, kInk.alpha(0.3)});
    canvas.shape(bubble, kCream, kWood, 4);
}

void arrowRight(Canvas& canvas) {
    // Fixed coordinates for a picture of 48 by 50, not taken from the box. The points mirror about
    // y = 25, where the tip lies, so a change to one half needs its twin in the other.
    const Path arrow = polygon({{4, 16}, {24, 16}, {24, 4}, {44, 25}, {24, 46}, {24, 34}, {4, 34}});
    canvas.shape(arrow, vertical(kGreen.lighter(0.3), kGreen), kLeaf.darker(0.4), 3);
    canvas.gloss(arrow);
}

// The card keeps clear of the panel's frame, which the row spans.
void achievementRow(Canvas& canvas) {
    card(canvas, canvas.box().inset(12, 3), kCream, 18);
    // The left 72 stay free of the parchment, and the 92 taken off the width are those 72 and 20
    // at the right: in a row 480 wide it runs from 72 to 460.
    canvas.fill(roundRect(Box{72, 10, canvas.box().width - 92, 46}, 10), kParchment.alpha(0.7));
}

void progressFill(Canvas& canvas) {
    const Path bar = pill(canvas.box().inset(6));
    canvas.shape(bar, vertical(kSky.lighter(0.3), kBlue), kNavy.alpha(0.6), 2);
    canvas.gloss(bar);
}

void claimButton(Canvas& canvas) {
    button(canvas, canvas.box().inset(3), kGreen, Press::Up, 18);
    canvas.emoji("🎁", canvas.center(), 34);
}

Drawing badge(Color color, const std::string& symbol) {
    return [=](Canvas& canvas) { iconButton(canvas, canvas.box().inset(2), color, symbol); };
}

Drawing pictogram(const std::string& symbol) {
    // The symbol follows the height of the picture, so one function serves several sizes: 42 in a
    // box of 50, 58.8 in one of 70.
    return [=](Canvas& canvas) { sticker(canvas, symbol, canvas.center(), canvas.box().height * 0.84, kInk); };
}

// A building about the middle of its foot, shrunk to a thumbnail.
// A wooden watchtower on four legs, about 150 wide and 250 high, with the middle of its foot at the origin.
void watchtower(Canvas& canvas) {
    groundShadow(canvas, {0, 0}, 80, 16);
    // Heights are negative, as y grows downwards from the foot. The outer legs lean in from 52 to
    // 36 and the inner ones from 18 to 14, all ending at 150 up, just inside the platform, which
    // covers their tops.
    canvas.stroke(svg("M-52 0L-36-150M52 0L36-150M-18 4L-14-150M18 4L14-150"), kDarkWood, 9);
    canvas.stroke(svg("M-46-40L40-100M46-40L-40-100"), kWood, 5);
    canvas.shape(roundRect({-62, -178, 124, 34}, 6), horizontal(kWood.lighter(0.2), kDarkWood), kInk, 2);
    for (const double x : {-44.0, -22.0, 0.0, 22.0, 44.0})
        canvas.stroke(line({x, -176}, {x, -146}), kInk.alpha(0.35), 1.5);
    canvas.shape(svg("M-74-176L0-236L74-176Z"), shaded(kRed), kInk, 2);
    canvas.stroke(line({0, -236}, {0, -262}), kDarkWood, 3);
    // The pennant is drawn about its own origin, moved here to the top of the pole. If the pole's
    // end changes, this point has to follow.
    canvas.at({0, -262}, 1, [&] { fair::pennant(canvas, kBlue); });
}

// The watchtower as it stands on the farm, at two heights for its two levels.
Drawing towerOnFarm(double scale) {
    return [=](Canvas& canvas) {
        const Box box = canvas.box();
        // The foot stands 12 above the lower edge. At scale 1.05 in a picture 330 high, the pole's
        // top is 275 above a foot at 318, which leaves about 43 over it; the second level needs
        // its 360 to leave about as much at 1.15.
        canvas.at({box.width / 2, box.height - 12}, scale, [&] { watchtower(canvas); });
    };
}

// The workshop as its shop row shows it: a shed under a red roof, tools at the door.
void workshopShed(Canvas& canvas) {
    canvas.shape(rect({-70, -70, 140, 70}), vertical(kWood.lighter(0.25), kWood), kDarkWood, 3);
    // The eaves reach 14 past each wall and come down 2 below the wall's top edge, so no gap shows
    // between them.
    canvas.shape(polygon({{-84, -68}, {0, -122}, {84, -68}}), vertical(kRed.lighter(0.2), kRed.darker(0.1)), kInk, 3);
    canvas.shape(roundRect({-22, -50, 44, 50}, 6), vertical(kDarkWood.lighter(0.2), kDarkWood), kInk, 2);
    canvas.emoji("⚒️", {-46, -38}, 28);
}

// The function passed in has to draw about the middle of its foot, since that point is put at (55,
// 96) and the scale works from there. The scale is picked for each building to fit the 110 square:
// the watchtower, 262 to the top of its pole, takes 89 at 0.34 and ends about 7 below the upper
// edge.
Drawing building(void (*draw)(Canvas&), double scale) {
    return [=](Canvas& canvas) {
        groundShadow(canvas, {55, 96}, 44, 9);
        canvas.at({55, 96}, scale, [&] { draw(canvas); });
    };
}

void field(Canvas& canvas) {
    const Path plot = polygon({{55, 40}, {104, 70}, {55, 100}, {6, 70}});
    canvas.shape(plot, vertical(kSoil.lighter(0.25), kSoil), kDarkWood, 3);
    // The tufts stand at (35, 66), (55, 70) and (75, 74), a row slanting gently across the
    // lozenge.
    for (int row = 0; row < 3; ++row) tuft(canvas, {35.0 + row * 20, 66.0 + row * 4}, 14);
}

void flowerBed(Canvas& canvas) {
    canvas.shape(ellipse({55, 78}, 43, 20), vertical(kSoil.lighter(0.3), kSoil), kDarkWood, 3);
    flowers(canvas, Box{22, 44, 66, 40}, 9, 7);
}

Drawing seedSack(const std::string& crop) {
    return [=](Canvas& canvas) {
        const Path sack = svg("M30 40 Q22 100 55 102 Q88 100 80 40 Q70 30 55 34 Q40 30 30 40Z");
        canvas.shadow(sack, {5, {0, 3}, kInk.alpha(0.3)});
        canvas.shape(sack, vertical(kSand, kWood.lighter(0.1)), kDarkWood, 3);
        // The tie is drawn over the finished sack, just below its mouth, and the crop's symbol
        // sits lower, clear of it.
        canvas.stroke(line({36, 44}, {74, 44}), kDarkWood, 3);
        canvas.emoji(crop, {55, 72}, 40);
    };
}

Drawing onDisc(const std::string& symbol, Color color) {
    return [=](Canvas& canvas) {
        canvas.shape(circle({55, 55}, 48), vertical(color.lighter(0.35), color), kDarkWood, 3);
        canvas.emoji(symbol, {55, 55}, 62);
    };
}

// A foal of that breed, young and small, on a disc of meadow.
Drawing foalOnDisc(int breed) {
    return [=](Canvas& canvas) {
        canvas.shape(circle({55, 55}, 48), vertical(kGrass.lighter(0.35), kGrass), kDarkWood, 3);
        canvas.outlined(kWhite, 2, [&] { canvas.at({60, 92}, 0.5, [&] { drawHorse(canvas, breed); }); });
    };
}

// One entry gives two files. The image is the stem of both names, and being a string literal it
// needs no owner.
struct Thumb {
    const char* image;
    Drawing drawing;
};

// A locked thumbnail is the thing greyed, under a padlock.
Drawing locked(const Drawing& drawing) {
    return [=](Canvas& canvas) {
        // Only the thing itself passes through the greying and fading; the padlock is drawn after
        // both have ended and keeps its full colour.
        canvas.greyed([&] { canvas.faded(0.75, [&] { drawing(canvas); }); });
        sticker(canvas, "🔒", {80, 30}, 38, kInk);
    };
}

void thumbnails(const Site& site) {
    // Each drawing here works on the 110 square and knows nothing of the final size. The number in
    // an image's name isn't a breed: foal2 shows breed 3.
    const Thumb thumbs[] = {
        {"house1", building(fair::stable, 0.36)},
        {"house2", building(fair::stable, 0.4)},
        {"storage1", building(fair::stall, 0.45)},
        {"storage2", building(fair::stall, 0.52)},
        {"market1", building(fair::tent, 0.42)},
        {"barn1", building(fair::barn, 0.42)},
        {"workshop1", building(workshopShed, 0.45)},
        {"tower1", building(watchtower, 0.3)},
        {"tower2", building(watchtower, 0.34)},
        {"plot1", field},
        {"flowerbed", flowerBed},
        {"wheat", seedSack("🌾")},
        {"carrot", seedSack("🥕")},
        {"corn", seedSack("🌽")},
        {"tomato", seedSack("🍅")},
        {"potato", seedSack("🥔")},
        {"pepper", seedSack("🌶️")},
        {"eggplant", seedSack("🍆")},
        {"pumpkin", seedSack("🎃")},
        {"strawberry", seedSack("🍓")},
        {"hammer", onDisc("🔨", kGrey)},
        {"shovel", onDisc("⛏️", kGrey)},
        {"axe", onDisc("🪓", kGrey)},
        {"dumbbell", onDisc("🏋️", kBlue)},
        {"foal1", foalOnDisc(1)},
        {"foal2", foalOnDisc(3)},
    };
    const Output web = site.web("resource/tovin/farm/thumb/{}");
    // The scaling is wrapped round the finished drawing, so it takes a padlock along too: set at
    // (80, 30), it ends up at (64, 24).
    const auto shrunk = [](const Drawing& drawing) {
        return [=](Canvas& canvas) { canvas.at({0, 0}, kThumbScale, [&] { drawing(canvas); }); };
    };
    for (const auto& [image, drawing] : thumbs) {
        web.picture(std::string(image) + "thumb.png", kThumb, shrunk(drawing));
        // The picture with the padlock is the one whose name ends in thumbunlock.png, and the
        // plain one ends in thumb.png.
        web.picture(std::string(image) + "thumbunlock.png", kThumb, shrunk(locked(drawing)));
    }
    const Output farm = site.web("resource/tovin/farm/{}");
    farm.picture("tower1.png", {280, 330}, towerOnFarm(1.05));
    farm.picture("tower2.png", {280, 360}, towerOnFarm(1.15));
}

// Bursts of coloured sparks that rise and fall all over the screen, for a battle's rewards.
void fireFlowers(const Output& package) {
    Particles flowers;
    flowers.count = 120;
    flowers.duration = 2.5;
    flowers.life = {1.4, 0.4};
    flowers.angle = {-90, 180};
    flowers.speed = {260, 90};
    flowers.gravity = {0, 260};
    flowers.spread = {360, 200};
    flowers.startSize = {34, 10};
    flowers.endSize = {8};
    flowers.endSpin = {0, 360};
    flowers.startColor = kGold;
    flowers.startColorVariance = rgb(0x909090, 0);
    // The sparks end fully transparent, so they fade away and don't blink out at the end of their
    // life.
    flowers.endColor = kPink.alpha(0);
    flowers.additive = true;
    flowers.drawing = [](Canvas& canvas) {
        // The glow thins to nothing at its rim, which keeps a hard edge from showing where the
        // bursts overlap and their light adds up.
        canvas.fill(circle({}, 24), radial({}, 24, kWhite.alpha(0.7), kWhite.alpha(0)));
        sparkle(canvas, {}, 30);
    };
    flowers.write(package, "farm/partical/fireflower.plist");
}

void build(const Site& site) {
    // The type has no name because only this table uses it; the loop below unpacks its fields in
    // the order declared, so that order matters. Each plain tab and its _select twin have to share
    // colour and symbol, or the tab would seem to change its subject when chosen.
    const struct {
        std::string file;
        Size size;
        Drawing drawing;
    } pictures[] = {
        {"farm/bgshop.png", {360, 600}, bigPanel},
        {"farm/bgtitle.png", {260, 76}, titlePlate},
        {"farm/button_shop.png", {110, 110}, badge(kOrange, "🛒")},
        {"farm/button_horse.png", {100, 90}, tab(kBlue, "🐴", Press::Up)},
        {"farm/button_horse_select.png", {100, 90}, tab(kBlue, "🐴", Press::Down)},
        {"farm/button_barn.png", {100, 90}, tab(kGreen, "🌱", Press::Up)},
        {"farm/button_barn_select.png", {100, 90}, tab(kGreen, "🌱", Press::Down)},
        {"farm/button_deco.png", {100, 90}, tab(kPink, "🌷", Press::Up)},
        {"farm/button_deco_select.png", {100, 90}, tab(kPink, "🌷", Press::Down)},
        {"farm/button_habiliment.png", {100, 90}, tab(kPurple, "🧰", Press::Up)},
        {"farm/button_habiliment_select.png", {100, 90}, tab(kPurple, "🧰", Press::Down)},
        {"farm/bgcontent.png", {182, 130}, rowCard},
        {"farm/shel.png", {80, 26}, pedestal},
        {"farm/menubuyseed.png", {225, 200}, packBubble},
        {"farm/arrowupgrade.png", {48, 50}, arrowRight},
        {"farm/upgradebig.png", {90, 90}, badge(kGreen, "⏫")},
        {"farm/backicon.png", {90, 90}, badge(kBlue, "↩️")},
        {"farm/helperlock.png", {52, 52}, badge(kRed, "🔒")},
        {"farm/helperunlock.png", {52, 52}, badge(kGreen, "🔓")},
        {"farm/bgachievementitem.png", {480, 118}, achievementRow},
        {"farm/cup.png", {70, 70}, pictogram("🏆")},
        {"farm/done.png", {80, 52}, claimButton},
        {"farm/timeblue.png", {360, 44}, progressFill},
        {"farm/hammer.png", {50, 50}, pictogram("🔨")},
        {"farm/ax.png", {50, 50}, pictogram("🪓")},
        {"farm/shovel.png", {50, 50}, pictogram("⛏️")},
        {"farm/excersice.png", {50, 50}, pictogram("🏋️")},
    };
    for (const auto& [file, size, drawing] : pictures) site.package().picture(file, size, drawing);
    thumbnails(site);
    fireFlowers(site.package());
}

// Building this object as the program's globals are set up is what hands build over; nothing in
// this file calls it. The unnamed namespace lets other files have a family and a build of their
// own.
const Family family(build);

}  // namespace
}  // namespace tovin::content
