// Panels and fields, and the prizes that message boxes show.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Each lambda draws in its picture's own coordinates, so the panel box must stay within the size
// given beside it.
void addPanels(const Output& out) {
    // Titles sit on a panel's top edge, so the crest rises above it, and a clear strip below keeps the body centred.
    // Hung by its top edge over the guest form, the frame ends just above the bottom of the screen.
    out.picture("UI/loginpanel.png", {500, 392}, [](Canvas& canvas) { crestedPanel(canvas, {0, 0, 500, 356}, 330); });
    // The clear strip here is 570 - 552 = 18 high, against 392 - 356 = 36 under the login panel.
    out.picture("UI/popup.png", {680, 570}, [](Canvas& canvas) { crestedPanel(canvas, {0, 0, 680, 552}, 400); });
    out.picture("UI/bigpanel.png", {680, 480}, [](Canvas& canvas) { panel(canvas, canvas.box()); });
}

void addFields(const Output& out) {
    out.picture("UI/sttsbox.png", {300, 56}, [](Canvas& canvas) { well(canvas, canvas.box(), kWood); });
    out.picture("UI/text_box.png", {48, 42}, [](Canvas& canvas) { well(canvas, canvas.box(), kWhite, 10); });
    out.picture("UI/chatbox.png", {48, 48}, [](Canvas& canvas) {
        // The inset leaves room for the outer half of the 2-wide stroke, which would be cut off on
        // the picture's edge.
        const Path box = roundRect(canvas.box().inset(1.5), 13);
        canvas.fill(box, rgb(0x35200f, 0.86));
        canvas.stroke(box, kParchment.alpha(0.9), 2);
    });
}

// Stacks upwards from foot, lowest coin first, so that each coin covers the back of the one
// beneath.
void coinStack(Canvas& canvas, Point foot, int coins) {
    const Color edge = rgb(0x8a4a08);
    for (int i = 0; i < coins; ++i) {
        // A coin's side is 6 high but the step is 7, so a sliver of every rim stays visible. With
        // 4 coins the tops lie 12, 19, 26 and 33 above foot.
        const Point top = foot + Point{canvas.random().between(-1.5, 1.5), -12 - 7 * i};
        const Path side = ellipse(top + Point{0, 6}, 19, 7) + rect({top.x - 19, top.y, 38, 6}) + ellipse(top, 19, 7);
        canvas.shape(side, horizontal({{0, kOrange}, {0.3, kYellow}, {1, rgb(0xc9750c)}}), edge, 1.2);
        canvas.fill(ellipse(top, 19, 7), rgb(0xffe56e));
        canvas.stroke(ellipse(top, 13, 4.2), rgb(0xe9a318), 1.2);
    }
}

void sack(Canvas& canvas, Point foot, double scale) {
    canvas.at(foot, scale, [&] {
        const Color cloth = rgb(0xd9a05b);
        canvas.shape(svg("M-12-66L-24-86Q-12-92-6-85Q0-94 7-85Q14-92 24-86L12-66Z"), shaded(cloth), kInk, 1.8);
        canvas.shape(svg("M-12-68C-50-44-52 0-22 0H22C52 0 50-44 12-68Z"),
                     radial({-14, -42}, 62, cloth.lighter(0.4), cloth.darker(0.22)), kInk, 1.8);
        // The band spans -71 to -64 and hides the seam where the neck ends at -66 and the body
        // begins at -68.
        canvas.shape(pill({-16, -71, 32, 7}), shaded(kRed), kInk, 1.5);
        coin(canvas, {0, -32}, 17);
    });
}

void chest(Canvas& canvas, Point foot) {
    canvas.at(foot, [&] {
        canvas.shape(roundRect({-44, -96, 88, 52}, 16), vertical(kDarkWood, kInk), kInk, 2);
        canvas.stroke(roundRect({-41, -93, 82, 50}, 14), kGold, 4);
        // Drawn after the lid and before the front plank, whose top at -48 hides the lower part of
        // the front coins, so they seem to lie inside.
        for (const Point at : {Point{0, -68}, {-18, -60}, {19, -61}, {-31, -49}, {32, -49}, {-10, -49}, {11, -48}}) {
            coin(canvas, at, 14);
        }
        plank(canvas, {-52, -48, 104, 52}, kRed.darker(0.1), 6);
        // x is a strap's left edge: -40 to -30 mirrors 30 to 40.
        for (const int x : {-40, 30}) canvas.shape(rect({x, -45, 10, 43}), shaded(kGold), kInk, 1.2);
        canvas.shape(roundRect({-9, -46, 18, 22}, 5), shaded(kGold), kInk, 1.5);
        canvas.fill(pill({-2, -40, 4, 11}), kInk);
    });
}

// From a few coins at grade 1 to a chest at grade 5.
void treasure(Canvas& canvas, int grade) {
    groundShadow(canvas, {70, 99}, 30 + 8 * grade, 10);
    if (grade == 5) chest(canvas, {70, 100});
    if (grade == 4) sack(canvas, {70, 100}, 1.04);
    // Grades 1 to 3 get a main stack of 4, 6 or 8 coins; from grade 4 the sack or chest takes its
    // place, and the side stack and loose coin move outwards to clear it.
    if (grade <= 3) coinStack(canvas, {62, 94}, 2 * grade + 2);
    if (grade >= 2) coinStack(canvas, {grade > 3 ? 24 : 38, 104}, 3);
    if (grade == 3) coinStack(canvas, {98, 96}, 5);
    coin(canvas, {grade > 3 ? 114 : 86, 85}, 20);
    for (int i = 0; i < grade; ++i) sparkle(canvas, canvas.random().in({24, 24, 92, 46}), 7);
}

void build(const Site& site) {
    const Output out = site.package();
    addPanels(out);
    addFields(out);
    // The grade is both the file number, ken1 to ken5, and the drawing's input, captured by value
    // so each picture keeps its own.
    for (int grade = 1; grade <= 5; ++grade) {
        out.picture("UI/ken" + std::to_string(grade) + ".png", {140, 110},
                    [=](Canvas& canvas) { treasure(canvas, grade); });
    }
}

// Constructing this object hands build to Family; nothing else refers to build.
const Family family(build);

}  // namespace
}  // namespace tovin::content
