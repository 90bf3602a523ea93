// The medallions by which a game is chosen. The game writes each title on the plate beneath the picture.
#include "Content/Art/Horse.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Scenes are drawn about the origin, for a medallion of this radius.
constexpr double kSceneRadius = 100;

// Radius, plate width and title drop are in the picture's own units, while the scene is drawn for
// kSceneRadius and scaled to the radius. The table in build fills the fields by position, so their
// order counts.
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
    // The title hangs off the picture's middle, so each half has to hold the larger need: the
    // plate below (drop + 28) or the medallion above. For radius 100, plate 230 and drop 91 that
    // is max(119, 139), giving 230 by 278 with 28 free above the rim.
    const Size size{std::max(medallion.plateWidth, 2 * medallion.radius + 20),
                    2 * std::max(medallion.titleDrop + 28, 2.3 * medallion.radius - medallion.titleDrop)};
    // The capture is by reference, so this drawing is valid only while the Medallion lives, which
    // is until build returns.
    out.picture(medallion.file, size, [&](Canvas& canvas) {
        const Point title = canvas.center() + Point{0, medallion.titleDrop};
        // Puts the medallion's lowest point 2 above the title's middle, where the plate, drawn
        // last, covers it.
        canvas.at(title - Point{0, medallion.radius + 2}, medallion.radius / kSceneRadius, [&] {
            const Path face = circle({}, kSceneRadius - 9);
            const Color color = medallion.color;
            canvas.shape(circle({}, kSceneRadius), shaded(kGold, 0.3), kInk, 2.5);
            canvas.shape(face, radial({0, -10}, 110, color.lighter(0.5), color.darker(0.15)), kInk, 1.5);
            // The rays reach 150, well past the face, and are clipped to it so that the gold rim
            // stays plain. The scene that follows isn't clipped here and may stick out over the
            // rim.
            canvas.clipped(face, [&] { sunburst(canvas, {0, -10}, 150, kWhite.alpha(0.3)); });
            medallion.scene(canvas);
        });
        // Outside the scaling above, so the plate keeps its height of 54 on small medallions too.
        panel(canvas, Box::around(title + Point{0, 1}, {medallion.plateWidth, 54}), 4, 20);
    });
}

// Drawn on a square of 60 and scaled to the side asked for. The pips have to be from 1 to 6.
void die(Canvas& canvas, Point center, double side, double angle, int pips) {
    canvas.at(center, side / 60, angle, [&] {
        const Path body = roundRect({-30, -30, 60, 60}, 13);
        canvas.shadow(body, {3, {0, 4}});
        canvas.shape(body, vertical(kWhite, kParchment), kInk, 2);
        // A single pip is larger, and the remainder turns 1 and 4 red.
        const auto pip = [&](Point at) { canvas.fill(circle(at, pips == 1 ? 9 : 5.5), pips % 3 == 1 ? kRed : kNavy); };
        // Draws a pip and its opposite through the centre. So 5 is the middle one and two diagonal
        // pairs, and 6 is three pairs with none in the middle.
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
    // A spade is the heart turned upside down with a stem added.
    const Path spade = heart.scaled(1, -1) + svg("M0 4L6 17H-6Z");
    // Half the spread to the left, at 18 degrees a card: four cards stand at -27, -9, 9 and 27. An
    // empty list draws nothing, as the loop doesn't run.
    double angle = -9 * static_cast<double>(ranks.size() - 1);
    // An odd count begins in red and an even one in black, so the last card, which lies on top, is
    // red either way.
    bool red = ranks.size() % 2 == 1;
    for (const std::string& rank : ranks) {
        canvas.at(grip, scale, angle, [&] {
            // The card lies wholly above the origin, from 116 to 24 up, so turning it about the
            // grip spreads the hand.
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

void pasture(Canvas& canvas) {
    // The same circle as the face in addMedallion; the two have to change together, or the meadow
    // would spill onto the rim or fall short of it.
    canvas.clipped(circle({}, kSceneRadius - 9), [&] {
        hills(canvas, {-100, 30, 200, 80}, kGrass, 10, 2);
        fence(canvas, {-100, 40}, {100, 40}, 26);
    });
}

constexpr int kChestnut = 1;
constexpr int kZebra = 10;
constexpr int kGolden = 17;

// The height is divided by 150, which a horse at scale 1 is taken to measure: 134 gives about
// 0.89. The foot is the point it stands on.
void racer(Canvas& canvas, Point foot, double height, int breed, HorseStance stance = HorseStance::Galloping) {
    canvas.outlined(kWhite, 3, [&] { canvas.at(foot, height / 150, [&] { drawHorse(canvas, breed, stance); }); });
}

void classicRace(Canvas& canvas) {
    pasture(canvas);
    racer(canvas, {0, 68}, 134, kChestnut);
    die(canvas, {-84, 50}, 40, -16, 6);
    die(canvas, {84, 50}, 40, 14, 1);
}

void crazyRace(Canvas& canvas) {
    canvas.shape(star({0, -6}, 90, 60, 11), radial({0, -6}, 90, kWhite, kYellow), kOrange, 2);
    racer(canvas, {4, 66}, 134, kZebra, HorseStance::Kicking);
}

void vipRace(Canvas& canvas) {
    racer(canvas, {0, 66}, 134, kGolden, HorseStance::Trotting);
    for (const Point at : {Point{-84, 40}, {-62, 60}, {84, 40}, {62, 60}}) coin(canvas, at, 19);
}

// For the rules: one horse runs its rivals down.
void stampede(Canvas& canvas) {
    // This picture has no medallion around it, so its coordinates count from the upper left corner
    // of 520 by 240.
    const Box view = canvas.box().inset(12);
    panel(canvas, canvas.box(), 8, 24);
    canvas.clipped(roundRect(view.inset(0, 2), 14), [&] {
        sky(canvas, view);
        hills(canvas, {0, 110, 520, 130}, kGrass, 16, 3);
        trail(canvas, line({0, 192}, {520, 192}), 50);
        for (const int y : {104, 130, 156}) canvas.stroke(line({440, y}, {490, y}), kWhite, 5);
        canvas.shape(star({290, 140}, 46, 24, 9), kYellow, kOrange, 2);
        racer(canvas, {370, 204}, 140, kZebra);
        // The horse's foot is set 36 below the turning point, so it tumbles about its body and not
        // about its hooves.
        canvas.at({214, 100}, 1, -40, [&] { racer(canvas, {0, 36}, 100, kChestnut, HorseStance::Dizzy); });
        canvas.at({90, 90}, 1, -130, [&] { racer(canvas, {0, 32}, 90, kGolden, HorseStance::Dizzy); });
    });
}

void turtleDice(Canvas& canvas) {
    sticker(canvas, "🐢", {0, -24}, 116);
    die(canvas, {-32, 46}, 48, -14, 3);
    die(canvas, {30, 48}, 48, 12, 4);
}

void plateOfDice(Canvas& canvas) {
    canvas.shape(ellipse({0, 34}, 80, 34), shaded(kWhite, 0.1), kInk, 2);
    canvas.stroke(ellipse({0, 33}, 66, 25), kBlue, 3);
    // The upper die comes first, so the two in front overlap it.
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
    // The hand behind is drawn first, with its grip 80 higher, so its cards show above the larger
    // hand in front.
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
        {"UI/classic.png", kSky, 100, 230, 91, classicRace},
        {"UI/crazy.png", kRed, 100, 230, 108, crazyRace},
        {"UI/Bilnaire.png", kPurple, 100, 230, 80, vipRace},
        {"UI/ngaurua.png", kTeal, 74, 180, 107, turtleDice},
        {"UI/ngaucai.png", kRed, 74, 180, 82, plateOfDice},
        {"card/tienlenicon.png", kGreen, 74, 180, 85, fourTwos},
        {"card/demlaicon.png", kOrange, 66, 194, 105, countedHand},
        {"card/mauthauicon.png", kPurple, 74, 180, 70, threeHands},
        {"loto/logo2.png", kYellow, 74, 180, 90, lotoBalls},
        {"luckyball/gl4.png", kBlue, 74, 180, 90, football},
    };
    for (const Medallion& medallion : medallions) addMedallion(site.package(), medallion);
    // Drawn straight to the package, as it has no title plate to make room for.
    site.package().picture("UI/Crazymode.png", {520, 240}, stampede);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
