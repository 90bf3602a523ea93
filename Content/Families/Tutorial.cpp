// The pages of the rules: a chalkboard, a plan of the course, and a scene for each rule.
#include "Content/Art/Fairground.h"
#include "Content/Art/Horse.h"
#include "Content/Art/Symbols.h"
#include "Content/Toolkit/Family.h"

namespace tovin::content {
namespace {

constexpr Size kSheet{860, 560};
// A scene is drawn about the middle of its track.
constexpr Box kScene{-370, -160, 740, 226};
constexpr double kCellStep = 100;

void chalkboard(Canvas& canvas) {
    canvas.fill(rect(canvas.box()), shaded(kWood));
    canvas.stroke(rect(canvas.box()), kInk, 5);
    const Path slate = roundRect(canvas.box().inset(11), 12);
    canvas.shape(slate, radial(canvas.center(), 520, rgb(0x2f7a62), rgb(0x184a40)), kInk, 2);
    canvas.innerShadow(slate, {10, {0, 4}});
}

// Faces right. The reader's horses are those of seat 0.
void racer(Canvas& canvas, Point foot, double height, int seat = 0, HorseStance stance = HorseStance::Trotting) {
    constexpr std::array kBreeds{1, 5, 3, 4};
    // A height of 150 means the horse's drawn size, so 100 gives two thirds of it. The minus sign
    // on the width below mirrors the horse about its foot.
    const double scale = height / 150;
    canvas.stretched(foot, -scale, scale, [&] { drawHorse(canvas, kBreeds.at(seat), stance); });
}

void arrow(Canvas& canvas, Point from, Point to, double rise, Color color = kWhite) {
    // A quadratic curve passes halfway between its chord and its control point, so lifting the
    // control by twice the rise puts the middle of the arc just `rise` above the line: a rise of
    // 16 lifts the control by 32. A rise of 0 gives a straight line.
    const Point control = mix(from, to, 0.5) - Point{0, rise * 2};
    // The curve ends in the direction from its control point, so the head follows that and not the
    // line between the ends. atan2 answers in radians, and dividing by radians(1) turns that into
    // degrees.
    const Point heading = to - control;
    const Path head = polygon({{8, 0}, {-9, 10}, {-9, -10}}).rotated(std::atan2(heading.y, heading.x) / radians(1));
    canvas.outlined(kInk, 1.6, [&] {
        canvas.stroke(Path().moveTo(from).quadTo(control, to), color, 5);
        canvas.fill(head.moved(to), color);
    });
}

Point cellAt(double index) {
    return {(index - 3) * kCellStep, 0};
}

void cell(Canvas& canvas, Point center, Color color, const std::string& number = "") {
    canvas.shape(ellipse(center + Point{0, 6}, 42, 19), color.darker(0.35), kInk, 1.6);
    canvas.shape(ellipse(center, 42, 19), shaded(color, 0.1), kInk, 1.2);
    if (!number.empty()) canvas.text(number, center, {.size = 26, .fill = kInk});
}

void track(Canvas& canvas, int firstCell = 0) {
    for (int i = firstCell; i < 7; ++i) cell(canvas, cellAt(i), kCream);
}

void dice(Canvas& canvas, Point center, int first, int second) {
    fair::die(canvas, center - Point{25, 0}, 42, -10, first);
    fair::die(canvas, center + Point{25, 0}, 42, 9, second);
}

void kicked(Canvas& canvas, Point place, int seat) {
    canvas.shape(star(place - Point{14, 20}, 32, 17, 9), shaded(kYellow), kInk, 1.5);
    canvas.at(place + Point{26, -48}, 1, 28, [&] { racer(canvas, {}, 80, seat, HorseStance::Dizzy); });
}

void leavingTheStable(Canvas& canvas) {
    canvas.at({-262, 24}, 0.85, [&] { fair::stable(canvas); });
    track(canvas, 3);
    cell(canvas, cellAt(2), kRed);
    racer(canvas, cellAt(2), 100);
    arrow(canvas, {-220, -108}, {-130, -112}, 20);
    dice(canvas, {70, -100}, 3, 3);
    canvas.text("/", {155, -100}, captionStyle(44));
    dice(canvas, {240, -100}, 1, 6);
}

void moving(Canvas& canvas) {
    track(canvas);
    // The numbered cells are painted over the plain ones of the track. The first arrow starts 44
    // to the right instead of 16 to clear the horse on cell 0. The dice show 2 and 3, so the last
    // step, the gold cell and the caption must stay at 5 together.
    for (int step = 1; step <= 5; ++step) {
        cell(canvas, cellAt(step), step == 5 ? kGold : kCream, std::to_string(step));
        arrow(canvas, cellAt(step - 1) + Point{step == 1 ? 44 : 16, -30}, cellAt(step) + Point{-12, -32}, 16);
    }
    racer(canvas, cellAt(0), 100);
    dice(canvas, {-30, -120}, 2, 3);
    canvas.text("= 5", {62, -120}, captionStyle(42));
}

void kicking(Canvas& canvas) {
    track(canvas);
    cell(canvas, cellAt(0), kRed.lighter(0.5));
    dice(canvas, {-290, -120}, 1, 3);
    arrow(canvas, cellAt(0) - Point{0, 30}, cellAt(4) - Point{84, 70}, 36);
    cell(canvas, cellAt(4), kRed);
    racer(canvas, cellAt(4), 100, 0, HorseStance::Rearing);
    kicked(canvas, cellAt(4) + Point{84, -20}, 2);
}

void kickingAll(Canvas& canvas) {
    track(canvas);
    arrow(canvas, cellAt(0) + Point{0, 44}, cellAt(6) + Point{0, 44}, 0, kGold);
    kicked(canvas, cellAt(1), 2);
    kicked(canvas, cellAt(3), 1);
    racer(canvas, cellAt(5), 110, 0, HorseStance::Galloping);
}

void climbing(Canvas& canvas) {
    for (int rung = 1; rung <= 6; ++rung) {
        const Point top = cellAt(rung - 0.5) + Point{0, 34 - rung * 14};
        // The top rises 14 a rung, from 20 at the first to -50 at the sixth, and the height of 62
        // minus the top lets every step end on the same ground line at 62.
        const Box step{top.x - 47, top.y, 94, 62 - top.y};
        card(canvas, step, rung >= 3 ? kGold : kCream, 8);
        canvas.text(std::to_string(rung), top + Point{0, 20}, {.size = 28, .fill = kInk});
        if (rung >= 3) racer(canvas, top + Point{0, 4}, 80, 0, HorseStance::Standing);
    }
    canvas.emoji("🏆", {334, -100}, 56);
}

void theField(Canvas& canvas) {
    for (int seat = 0; seat < 4; ++seat) {
        const Point place{130 + seat * 160, 124};
        cell(canvas, place, kSeatColors[seat]);
        racer(canvas, place, 110, seat);
    }
    dice(canvas, {280, 430}, 6, 6);
    arrow(canvas, {356, 430}, {414, 430}, 0);
    canvas.emoji("🏆", {480, 428}, 80);
}

// The scene lies in the middle of the sheet, although the page hangs its picture from `hungAt`.
void writeScene(const Output& output, const std::string& name, double hungAt, void (*scene)(Canvas&)) {
    // Example: hung at 341, the shift is 89 and the picture 918 wide. Its middle is 459, so the
    // scene is drawn about 548, and with the picture's middle at 341 on the page that falls on
    // 430, the middle of the sheet. Widening by twice the shift keeps the whole scene inside,
    // whichever way it moves.
    const double shift = kSheet.width / 2 - hungAt;
    output.picture(name, {kScene.width + 2 * std::abs(shift), kScene.height}, [&](Canvas& canvas) {
        canvas.at({canvas.center().x + shift, -kScene.y}, [&] { scene(canvas); });
    });
}

// One seat's quarter of the course, seen from above with that seat at the bottom.
void quarter(Canvas& canvas, int seat) {
    constexpr double kStep = 32;
    const Color color = kSeatColors[seat];
    // Turns a point given in steps for seat 0 by a quarter counterclockwise per seat, by way of
    // the end of a line rotated about the origin. So (0, 7) lies at the bottom for seat 0 and at
    // the right for seat 1.
    const auto place = [&](double x, double y) { return line({}, Point{x, y} * kStep).rotated(-90 * seat).current(); };
    const auto spot = [&](Point at, Color fill) { canvas.shape(circle(at, 13), shaded(fill, 0.1), kInk, 1.3); };
    for (int i = 1; i <= 7; ++i) spot(place(1, i), i == 7 ? color : kCream);
    // Starts at 2 because the column above has already drawn the corner at (1, 1). With the spot
    // at (0, 7) a quarter has 14 cells, and the four join into a ring of 56.
    for (int i = 2; i <= 7; ++i) spot(place(i, 1), kCream);
    spot(place(0, 7), color.lighter(0.55));
    for (int rung = 1; rung <= 6; ++rung) {
        canvas.shape(roundRect(Box::around(place(0, 7 - rung), {26, 26}), 6), shaded(color), kInk, 1.3);
        canvas.text(std::to_string(rung), place(0, 7 - rung), captionStyle(18, color));
    }
    canvas.shape(polygon({place(1, 6.72), place(1.24, 7.18), place(0.76, 7.18)}), kWhite, kInk, 1);
    card(canvas, Box::around(place(4.7, 4.7), {166, 166}), color.lighter(0.35), 22);
    // The offset is added after the turn, so each horse stands upright, 58 below the middle of its
    // yard.
    racer(canvas, place(4.7, 4.7) + Point{0, 58}, 124, seat, HorseStance::Standing);
}

// Words, or pictograms where the page must speak no language.
struct Legend {
    const char* title;
    // The entries follow the rows in cover(): yard, starting cell, plain cell, last rung. The flag
    // must match the strings, since it selects emoji() or text() for the title and all four
    // entries.
    std::array<const char*, 4> entries;
    bool pictograms = false;
};

void cover(Canvas& canvas, const Legend& legend) {
    chalkboard(canvas);
    canvas.at({286, 280}, [&] {
        for (int seat = 0; seat < 4; ++seat) quarter(canvas, seat);
        canvas.emoji("🏆", {}, 28);
    });
    if (legend.pictograms) {
        canvas.emoji(legend.title, {690, 100}, 72);
    } else {
        TextStyle title = goldStyle(54);
        title.maxWidth = 280;
        canvas.text(legend.title, {690, 100}, title);
    }

    const auto row = [](int index) { return Point{596, 200 + index * 80}; };
    card(canvas, Box::around(row(0), {52, 52}), kRed.lighter(0.35));
    canvas.shape(circle(row(1), 21), shaded(kRed), kInk, 1.5);
    canvas.shape(polygon({{0, -13}, {11, 9}, {-11, 9}}).moved(row(1)), kWhite, kInk, 1);
    canvas.shape(circle(row(2), 21), shaded(kCream), kInk, 1.5);
    canvas.shape(roundRect(Box::around(row(3), {42, 42}), 9), shaded(kRed), kInk, 1.5);
    canvas.text("6", row(3), captionStyle(28, kRed));
    for (int i = 0; i < 4; ++i) {
        if (legend.pictograms) {
            canvas.emoji(legend.entries[i], row(i) + Point{74, 0}, 40);
        } else {
            canvas.text(legend.entries[i], row(i) + Point{44, 0}, {.size = 32, .maxWidth = 190, .align = 0});
        }
    }
}

void build(const Site& site) {
    const Output package = site.package();
    package.picture("tuto/BG.jpg", kSheet, chalkboard);
    // Every language but Vietnamese is shown this one, so it tells its legend without words.
    package.picture("tuto/0_en.jpg", kSheet, [](Canvas& canvas) { cover(canvas, {"🏇", {"🐴", "🎲", "👣", "🏆"}, true}); });
    package.picture("tuto/0_vn.jpg", kSheet, [](Canvas& canvas) {
        cover(canvas, {"Luật chơi", {"Chuồng", "Ô xuất phát", "Đường đua", "Bậc về đích"}});
    });
    package.picture("tuto/1.png", {740, 490}, theField);
    writeScene(package, "tuto/2.png", 341, leavingTheStable);
    writeScene(package, "tuto/3.png", 430, kickingAll);
    writeScene(package, "tuto/4.png", 496, kicking);
    writeScene(package, "tuto/5.png", 311, climbing);
    writeScene(package, "tuto/6.png", 317, moving);

    // Both drawings hold this path by reference, so neither may run after build returns.
    const Path forward = roundPolygon({{-13, -19}, {19, 0}, {-13, 19}}, 4);
    package.picture("tuto/next.png", {44, 44},
                    [&](Canvas& canvas) { emboss(canvas, {forward}, canvas.center(), 36, kGreen); });
    package.picture("tuto/previous.png", {44, 44},
                    [&](Canvas& canvas) { emboss(canvas, {forward.mirrored()}, canvas.center(), 36, kRed); });
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
