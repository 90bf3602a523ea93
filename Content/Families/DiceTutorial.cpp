// The pictures of the dice tutorials: the board under the pages, six seats, each showing a throw, the badge of a
// triple, the bowl being lifted, the winner's rosette, and where the KEN goes in each game. They carry no words, since
// the pages are in four languages; the captions and rules are the texts beside them.
#include "Content/Art/Fairground.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

struct Throw {
    const char* name;
    const char* face;
    Color seat;
    int dice[3];
    // The own seat at the bottom keeps a strip free under the plate for its caption.
    double footroom = 0;
};

// The seat numbers follow the table: 1 the own seat at the bottom, 3 the top, 5 and 6 the upper sides, 4 and 2 the
// lower ones. Seats 3 and 5 throw triples, and the triple of fives is the best hand of all.
constexpr Throw kThrows[] = {
    {"11", "🧑‍🌾", kBlue, {6, 5, 2}, 14},
    {"22", "🐶", kGreen, {1, 2, 3}},
    {"33", "🐱", kPurple, {3, 3, 3}},
    {"44", "🦉", kTeal, {4, 6, 1}},
    {"55", "🐰", kOrange, {5, 5, 5}},
    {"66", "🐸", kPink, {2, 4, 6}},
};

// Narrow enough that the rules' backdrop between the side seats keeps clear of them.
constexpr Size kSeatPicture{150, 80};

void felt(Canvas& canvas, Box box) {
    const Path plate = roundRect(box, 16);
    canvas.shadow(plate);
    canvas.shape(plate, vertical(kWood.lighter(0.2), kDarkWood), kInk, 2);
    canvas.fill(roundRect(box.inset(6), 11),
                radial(box.center(), box.width / 1.6, kRed.darker(0.05), kRed.darker(0.5)));
}

void seat(Canvas& canvas, const Throw& player) {
    const Box plate{2, 2, kSeatPicture.width - 4, kSeatPicture.height - 6 - player.footroom};
    felt(canvas, plate);
    const Point face{plate.x + 28, plate.center().y};
    canvas.shape(circle(face, 22), radial(face, 24, player.seat.lighter(0.4), player.seat), kCream, 2.5);
    canvas.emoji(player.face, face, 30);
    const double middle = plate.center().y;
    for (int die = 0; die < 3; ++die) {
        fair::die(canvas, {plate.x + 70 + die * 28.0, middle}, 26, (die - 1) * 8.0, player.dice[die]);
    }
}

// A golden rosette with the triple's face on it.
void triple(Canvas& canvas, int face) {
    const Point middle = canvas.center();
    canvas.shadow(star(middle, 46, 36, 16));
    canvas.shape(star(middle, 46, 36, 16), radial(middle, 46, kGold.lighter(0.4), kOrange), kOrange.darker(0.4), 2);
    canvas.shape(circle(middle, 30), kCream, kOrange.darker(0.3), 2);
    fair::die(canvas, middle + Point{-12, -6}, 20, -10, face);
    fair::die(canvas, middle + Point{12, -6}, 20, 10, face);
    fair::die(canvas, middle + Point{0, 12}, 20, 0, face);
}

// The bowl tilts up off the plate, a hand taps it, and the dice beneath show.
void lifting(Canvas& canvas) {
    const Box box = canvas.box();
    const Point plate{box.width / 2, box.height - 22};
    canvas.shadow(ellipse(plate, 74, 20));
    canvas.shape(ellipse(plate, 74, 20), vertical(kCream, kGrey), kInk, 2);
    fair::die(canvas, plate + Point{-28, -6}, 30, -8, 4);
    fair::die(canvas, plate + Point{2, -8}, 30, 6, 2);
    fair::die(canvas, plate + Point{32, -4}, 30, 12, 6);
    canvas.at({box.width / 2 + 14, 46}, 1, -24, [&] {
        const Path bowl = sector({0, 18}, 58, 180, 360);
        canvas.shadow(bowl);
        canvas.shape(bowl, vertical(kBlue.lighter(0.55), kBlue.darker(0.1)), kNavy, 2);
        canvas.stroke(arc({0, 18}, 44, 200, 340), kWhite.alpha(0.7), 3);
        canvas.shape(ellipse({0, -40}, 10, 6), kGold, kInk, 1.5);
    });
    sticker(canvas, "👆", {box.width - 30, 58}, 36);
}

// A rosette with a cup, pinned to the best hand, no wider than its seat's dice, so that it leaves the rules beside it
// in sight.
void winner(Canvas& canvas) {
    const Box box = canvas.box();
    ribbon(canvas, box.inset(3, 8), kRed);
    sticker(canvas, "🏆", box.center(), 30);
    for (const double side : {-1.0, 1.0}) canvas.fill(star(box.center() + Point{side * 32, 0}, 8, 3.5), kGold);
}

void arrow(Canvas& canvas, Point from, Point to, Color color) {
    const Point way = to - from;
    const double length = std::hypot(way.x, way.y);
    const Point along = way * (1 / length);
    const Point across{-along.y, along.x};
    const Point base = to - along * 18;
    canvas.stroke(line(from, base), color.darker(0.35), 11);
    canvas.stroke(line(from, base), color, 7);
    canvas.shape(polygon({to, base + across * 13, base - across * 13}), color, color.darker(0.35), 2);
}

void coins(Canvas& canvas, Point at, int count) {
    for (int each = 0; each < count; ++each) coin(canvas, at + Point{0, -6.0 * each}, 13);
}

// The players around the middle, as small seats of their own colour.
void player(Canvas& canvas, Point at, const Throw& who, bool best) {
    canvas.shape(circle(at, 30), radial(at, 32, who.seat.lighter(0.4), who.seat), best ? kGold : kCream, best ? 4 : 3);
    canvas.emoji(who.face, at, 38);
}

constexpr Size kPayout{460, 300};
constexpr Point kMiddle{230, 150};
const Point kAround[] = {{230, 262}, {62, 210}, {62, 90}, {398, 90}, {398, 210}};

// Ngau Cai: the owner's bank in the middle pays the better hands and takes the others' bets.
void bank(Canvas& canvas) {
    felt(canvas, canvas.box());
    // The owner threw the triple of threes: only the triple of fives beats it.
    const bool wins[] = {false, false, false, false, true};
    const int seats[] = {0, 1, 5, 3, 4};
    for (int each = 0; each < 5; ++each) {
        const Point at = kAround[each];
        const Point toward = (kMiddle - at) * 0.42;
        if (wins[each]) {
            arrow(canvas, kMiddle - toward * 0.55, at + toward * 0.75, kGreen);
        } else {
            arrow(canvas, at + toward * 0.75, kMiddle - toward * 0.55, kRed.lighter(0.15));
        }
        player(canvas, at, kThrows[seats[each]], wins[each]);
    }
    canvas.shape(circle(kMiddle, 40), radial(kMiddle, 42, kPurple.lighter(0.4), kPurple), kGold, 4);
    canvas.emoji("🐱", kMiddle, 46);
    sticker(canvas, "👑", kMiddle + Point{0, -44}, 30);
    coins(canvas, kMiddle + Point{44, 30}, 4);
}

// Ngau Rua: every stake goes into the pot, and the best hand takes it all.
void pot(Canvas& canvas) {
    felt(canvas, canvas.box());
    const int seats[] = {0, 1, 2, 5, 4};
    for (int each = 0; each < 4; ++each) {
        const Point at = kAround[each];
        const Point toward = (kMiddle - at) * 0.42;
        arrow(canvas, at + toward * 0.75, kMiddle - toward * 0.55, kGold.darker(0.1));
        player(canvas, at, kThrows[seats[each]], false);
        coin(canvas, at + Point{26, 22}, 11);
    }
    const Point best{398, 210};
    arrow(canvas, kMiddle + Point{40, 12}, best + Point{-36, -10}, kGreen);
    player(canvas, best, kThrows[4], true);
    sticker(canvas, "🏆", best + Point{30, -30}, 28);
    canvas.shape(ellipse(kMiddle + Point{0, 12}, 46, 30), vertical(kWood.lighter(0.3), kDarkWood), kInk, 2);
    coins(canvas, kMiddle + Point{-18, 10}, 4);
    coins(canvas, kMiddle + Point{16, 14}, 3);
    sticker(canvas, "💰", kMiddle + Point{0, -26}, 40);
}

// The board the pages lie on, stretched by thirds: a wooden rim round a dark green felt, which the red seats and the
// yellow captions stand out from.
void board(Canvas& canvas) {
    const Path rim = roundRect(canvas.box().inset(2), 18);
    canvas.shape(rim, kWood, kInk, 2);
    canvas.shape(roundRect(canvas.box().inset(11), 10), rgb(0x1f5236), kInk.alpha(0.6), 1.5);
}

void build(const Site& site) {
    const Output out = site.package();
    out.picture("minigame/tuto/board.png", {96, 96}, board);
    for (const Throw& each : kThrows) {
        out.picture(std::string("minigame/tuto/") + each.name + ".png",
                    {kSeatPicture.width, kSeatPicture.height + each.footroom},
                    [&](Canvas& canvas) { seat(canvas, each); });
    }
    out.picture("minigame/tuto/trip3.png", {100, 100}, [](Canvas& canvas) { triple(canvas, 3); });
    out.picture("minigame/tuto/trip5.png", {100, 100}, [](Canvas& canvas) { triple(canvas, 5); });
    out.picture("minigame/tuto/6.png", {240, 120}, lifting);
    out.picture("minigame/tuto/WINNER.png", {112, 50}, winner);
    out.picture("minigame/tuto/ken_win2.png", kPayout, bank);
    out.picture("minigame/tuto/ken_win1.png", kPayout, pot);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
