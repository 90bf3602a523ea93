// The medallions by which a game is chosen. The game writes each title on the plate beneath the picture.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Scenes are drawn about the origin, for a medallion of this radius.
constexpr double kSceneRadius = 100;

struct Medallion {
    std::string file;
    Color color;
    double radius;
    double plateWidth;
    // How far below the picture's middle the title stands.
    double titleDrop;
    Drawing scene;
};

void addMedallion(const Output& out, const Medallion& medallion) {
    const Size size{std::max(medallion.plateWidth, 2 * medallion.radius + 20), 2 * (medallion.titleDrop + 28)};
    out.picture(medallion.file, size, [&](Canvas& canvas) {
        const Point title = canvas.center() + Point{0, medallion.titleDrop};
        canvas.at(title - Point{0, medallion.radius + 2}, medallion.radius / kSceneRadius, [&] {
            const Path face = circle({}, kSceneRadius - 9);
            const Color color = medallion.color;
            canvas.shape(circle({}, kSceneRadius), shaded(kGold, 0.3), kInk, 2.5);
            canvas.shape(face, radial({0, -10}, 110, color.lighter(0.5), color.darker(0.15)), kInk, 1.5);
            canvas.clipped(face, [&] { sunburst(canvas, {0, -10}, 150, kWhite.alpha(0.3)); });
            medallion.scene(canvas);
        });
        panel(canvas, Box::around(title + Point{0, 1}, {medallion.plateWidth, 54}), 4, 20);
    });
}

void die(Canvas& canvas, Point center, double side, double angle, int pips) {
    canvas.at(center, side / 60, angle, [&] {
        const Path body = roundRect({-30, -30, 60, 60}, 13);
        canvas.shadow(body, {3, {0, 4}});
        canvas.shape(body, vertical(kWhite, kParchment), kInk, 2);
        const auto pip = [&](Point at) { canvas.fill(circle(at, pips == 1 ? 9 : 5.5), pips % 3 == 1 ? kRed : kNavy); };
        const auto pair = [&](Point at) { pip(at), pip(at * -1); };
        if (pips % 2 == 1) pip({});
        if (pips >= 2) pair({15, -15});
        if (pips >= 4) pair({15, 15});
        if (pips == 6) pair({15, 0});
    });
}

// Spread like a hand that is held at `grip`. Hearts and spades take turns.
void fan(Canvas& canvas, Point grip, double scale, const std::vector<std::string>& ranks) {
    const Path heart = svg("M0 14C-24-2-12-20 0-8C12-20 24-2 0 14Z");
    const Path spade = heart.scaled(1, -1) + svg("M0 4L6 17H-6Z");
    double angle = -9 * static_cast<double>(ranks.size() - 1);
    bool red = ranks.size() % 2 == 1;
    for (const std::string& rank : ranks) {
        canvas.at(grip, scale, angle, [&] {
            const Path face = roundRect({-32, -116, 64, 92}, 8);
            const Color ink = red ? kRed : kNavy.darker(0.4);
            canvas.shadow(face, {3});
            canvas.shape(face, vertical(kWhite, kCream), kInk, 1.6);
            canvas.text(rank, {-19, -100}, {.size = 26, .fill = ink});
            canvas.fill((red ? heart : spade).scaled(1.15).moved({3, -62}), ink);
        });
        angle += 18;
        red = !red;
    }
}

void numberBall(Canvas& canvas, Point center, double radius, Color color, const std::string& number) {
    const Path ball = circle(center, radius);
    canvas.shadow(ball, {3, {0, 4}});
    canvas.shape(ball, shaded(color, 0.3), kInk, 2);
    canvas.fill(circle(center, radius * 0.62), kWhite);
    canvas.text(number, center, {.size = radius * 0.95, .fill = kNavy});
}

void turtleDice(Canvas& canvas) {
    sticker(canvas, "🐢", {0, -24}, 116);
    die(canvas, {-32, 46}, 48, -14, 3);
    die(canvas, {30, 48}, 48, 12, 4);
}

void plateOfDice(Canvas& canvas) {
    canvas.shape(ellipse({0, 34}, 80, 34), shaded(kWhite, 0.1), kInk, 2);
    canvas.stroke(ellipse({0, 33}, 66, 25), kBlue, 3);
    die(canvas, {2, -38}, 58, 24, 1);
    die(canvas, {-33, 16}, 56, -12, 5);
    die(canvas, {34, 20}, 56, 9, 6);
}

void fourTwos(Canvas& canvas) {
    fan(canvas, {0, 76}, 1.2, {"2", "2", "2", "2"});
}

void countedHand(Canvas& canvas) {
    fan(canvas, {-6, 66}, 1.15, {"7", "8", "9"});
    for (const Point at : {Point{-42, 48}, {48, 40}, {18, 54}}) coin(canvas, at, 22);
}

void threeHands(Canvas& canvas) {
    fan(canvas, {0, 16}, 0.84, {"Q", "Q", "Q"});
    fan(canvas, {0, 96}, 0.98, {"10", "J", "Q", "K", "A"});
}

void lotoBalls(Canvas& canvas) {
    numberBall(canvas, {0, -38}, 40, kRed, "7");
    numberBall(canvas, {-39, 26}, 38, kGreen, "25");
    numberBall(canvas, {39, 26}, 38, kBlue, "88");
}

void football(Canvas& canvas) {
    sticker(canvas, "🏆", {-26, -16}, 104);
    sticker(canvas, "⚽", {32, 26}, 84);
}

void build(const Site& site) {
    const Medallion medallions[] = {
        {"UI/ngaurua.png", kTeal, 74, 180, 107, turtleDice},
        {"UI/ngaucai.png", kRed, 74, 180, 82, plateOfDice},
        {"card/tienlenicon.png", kGreen, 74, 180, 85, fourTwos},
        {"card/demlaicon.png", kOrange, 66, 180, 105, countedHand},
        {"card/mauthauicon.png", kPurple, 74, 180, 70, threeHands},
        {"loto/logo2.png", kYellow, 74, 180, 90, lotoBalls},
        {"luckyball/gl4.png", kBlue, 74, 180, 90, football},
    };
    for (const Medallion& medallion : medallions) addMedallion(site.package(), medallion);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
