// The lucky ball: its banner and cells, the digits of its scores, and the web server's pictures of the league's
// teams and competitions.
#include <fmt/format.h>

#include "Content/Toolkit/BitmapFont.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Draws the lucky ball's small pictures into the package, and the league's crests and trophies
// into the web server's folders. The football, crest and trophy take their measures from a radius
// or a width, which lets one drawing serve several pictures, while the banner and goal use fixed
// coordinates that must agree with the sizes given in build. The clubs come from a table there,
// one crest for each row; the two competitions are written singly.
void football(Canvas& canvas, Point center, double radius) {
    canvas.shadow(circle(center, radius));
    // The light's centre lies a third of the radius up and to the left, which makes the ball look
    // round.
    canvas.shape(circle(center, radius), radial(center + Point{-radius / 3, -radius / 3}, radius * 1.4, kWhite, kGrey),
                 kInk, radius / 14);
    canvas.shape(star(center, radius * 0.38, radius * 0.3), kInk, kInk, 0);
    for (int patch = 0; patch < 5; ++patch) {
        // Five patches sit 72 degrees apart, the first at -90, straight above the centre.
        canvas.fill(circle(center + Point::polar(radius * 0.86, 72 * patch - 90), radius * 0.22), kInk);
    }
}

void banner(Canvas& canvas) {
    bunting(canvas, {14, 14}, {326, 14}, 18, 22);
    canvas.shape(roundRect({40, 34, 260, 52}, 26), shaded(kGreen), kInk, 2.5);
    // Stripes start at 66, 112, 158, 204 and 250. The last ends at 273, so they keep to the bar's
    // straight part, which runs from 66 to 274 between its rounded ends.
    for (double x = 66; x < 280; x += 46) canvas.fill(rect({x, 38, 23, 44}), kWhite.alpha(0.12));
}

void goal(Canvas& canvas) {
    const Box card{6, 6, 228, 188};
    canvas.shadow(roundRect(card, 16));
    canvas.shape(roundRect(card, 16), linear({0, 0}, {0, 200}, kCream, kParchment), kWood, 3);
    const Box pitch{14, 50, 212, 100};
    canvas.shape(roundRect(pitch, 10), shaded(kGrass, 0.1), kLeaf.darker(0.2), 2);
    // A step of 26.5 divides the pitch's width of 212 into eight pairs of light and plain stripes,
    // each 13.25 wide.
    for (double x = 14; x < 226; x += 26.5) canvas.fill(rect({x, 52, 13.25, 96}), kWhite.alpha(0.1));
    canvas.stroke(svg("M120 52V148"), kWhite.alpha(0.8), 2);
    canvas.stroke(circle({120, 100}, 22), kWhite.alpha(0.8), 2);
    canvas.stroke(rect({14, 72, 26, 56}), kWhite.alpha(0.8), 2);
    canvas.stroke(rect({200, 72, 26, 56}), kWhite.alpha(0.8), 2);
}

// Everything is a fraction of the width and the height is not consulted, so the picture must be
// about as high as it is wide. At 70 the shield runs from 7 to 63 across and its tip reaches 67.2.
// The numbered placeholders reuse the same coordinates on both sides, which keeps it symmetrical.
void crest(Canvas& canvas, Color color, const std::string& symbol) {
    const Box box = canvas.box();
    const double w = box.width;
    const Path shield = svg(fmt::format("M{0} {1}H{2}V{3}Q{2} {4} {5} {6}Q{0} {4} {0} {3}Z", w * 0.1, w * 0.08, w * 0.9,
                                        w * 0.5, w * 0.82, w * 0.5, w * 0.96));
    canvas.shadow(shield);
    canvas.shape(shield, shaded(color), kInk, w / 28);
    canvas.stroke(svg(fmt::format("M{0} {1}H{2}", w * 0.18, w * 0.22, w * 0.82)), kWhite.alpha(0.6), w / 24);
    sticker(canvas, symbol, {w / 2, w * 0.52}, w * 0.46);
}

void trophy(Canvas& canvas, Color color, const std::string& symbol) {
    const double w = canvas.box().width;
    canvas.shadow(circle({w / 2, w / 2}, w * 0.46));
    canvas.shape(circle({w / 2, w / 2}, w * 0.46), radial({w / 2, w / 2}, w * 0.5, color.lighter(0.35), color), kInk,
                 w / 40);
    sunburst(canvas, {w / 2, w / 2}, w * 0.42, kWhite.alpha(0.3));
    sticker(canvas, "🏆", {w / 2, w * 0.46}, w * 0.5);
    // Drawn last, so the competition's own symbol lies over the cup's lower right corner.
    sticker(canvas, symbol, {w * 0.72, w * 0.72}, w * 0.26);
}

// The icon is the complete file name, extension included, and is used as it stands.
struct Club {
    std::string icon;
    Color color;
    std::string symbol;
};

void build(const Site& site) {
    const Output out = site.package();
    out.picture("luckyball/banner.png", {340, 96}, banner);
    out.picture("luckyball/head.png", {64, 64}, [](Canvas& canvas) { football(canvas, {32, 32}, 27); });
    out.picture("luckyball/goal.png", {240, 200}, goal);
    out.picture("luckyball/vs.png", {56, 40}, [](Canvas& canvas) {
        canvas.shape(roundRect({3, 3, 50, 34}, 12), shaded(kRed), kWhite, 2.5);
        canvas.text("VS", {28, 21}, captionStyle(22, kRed));
    });
    out.picture("luckyball/clock.png", {34, 34}, [](Canvas& canvas) { sticker(canvas, "⏰", {17, 17}, 28); });
    out.picture("luckyball/miniball.png", {64, 64}, [](Canvas& canvas) { football(canvas, {32, 32}, 24); });
    out.picture("luckyball/mark.png", {180, 70}, [](Canvas& canvas) {
        canvas.shape(roundRect({3, 3, 174, 64}, 16), kGold.alpha(0.55), kOrange, 4);
    });
    out.picture("luckyball/cup.png", {56, 56}, [](Canvas& canvas) { sticker(canvas, "🏆", {28, 28}, 46); });

    // The braces in the path stand for the three folder names, so a picture is drawn by one call
    // and not once per folder here.
    const Output web = site.web("filemgr/football/{}", {"Small/", "Normal/", "HD/"});
    const Club clubs[] = {
        {"oakfield.png", kGreen, "🌳"}, {"millbrook.png", kBlue, "💧"},        {"cloverhill.png", kLeaf, "🍀"},
        {"riverside.png", kTeal, "🐴"}, {"sunnyvale.png", kOrange, "☀️"}, {"thistle.png", kPurple, "🌸"},
        {"harvest.png", kYellow, "🌾"}, {"windmill.png", kRed, "⭐"},
    };
    for (const Club& club : clubs) {
        web.picture(club.icon, {70, 70}, [&club](Canvas& canvas) { crest(canvas, club.color, club.symbol); });
    }
    web.picture("meadowcup.png", {100, 100}, [](Canvas& canvas) { trophy(canvas, kGreen, "🌼"); });
    web.picture("valleyleague.png", {100, 100}, [](Canvas& canvas) { trophy(canvas, kBlue, "⛰️"); });
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
