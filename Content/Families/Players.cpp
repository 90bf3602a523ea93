// What shows a player: the strip in the menu, seats, avatars and their marks, and the fonts for names and KEN.
#include "Content/Art/Symbols.h"
#include "Content/Toolkit/BitmapFont.h"
#include "Content/Toolkit/Family.h"

namespace tovin::content {
namespace {

void defaultAvatar(Canvas& canvas) {
    const Color skin = rgb(0xffd2a1), straw = rgb(0xf3c75f);
    canvas.clipped(roundRect(canvas.box(), 8), [&] {
        sky(canvas, canvas.box());
        canvas.fill(ellipse({32, 68}, 56, 22), kGrass);
        canvas.shape(ellipse({32, 68}, 22, 17), shaded(kRed), kInk, 1.2);
        canvas.shape(ellipse({32, 37}, 16, 16) + circle({16, 39}, 3) + circle({48, 39}, 3), skin, kInk, 1.2);
        for (const int side : {-1, 1}) {
            canvas.fill(ellipse({32 + 6 * side, 38}, 1.9, 2.5), kInk);
            canvas.fill(ellipse({32 + 10.5 * side, 43}, 3, 2), kPink.alpha(0.6));
        }
        canvas.stroke(arc({32, 42}, 5, 30, 150), kInk, 1.5);
        canvas.shape(ellipse({32, 26}, 26, 6) + svg("M18 24Q18 8 32 8Q46 8 46 24Z"), shaded(straw), kInk, 1.2);
        canvas.stroke(svg("M19.5 21Q32 25 44.5 21"), kRed, 3.5);
    });
}

// The avatar lies behind it and may have square corners, which the rim covers.
void avatarFrame(Canvas& canvas) {
    const Path window = roundRect(canvas.box().inset(7.5), 6);
    canvas.shape(roundRect(canvas.box().inset(1.6), 10), shaded(kGold, 0.25), kInk, 1.5);
    canvas.stroke(roundRect(canvas.box().inset(2.8), 9), kWhite.alpha(0.55), 1);
    canvas.stroke(window, kInk, 2.4);
    canvas.erase(window);
}

// The name and the KEN reach almost to its edges, so its frame is thin.
void playerTag(Canvas& canvas) {
    canvas.shape(roundRect(canvas.box().inset(1.5), 18), shaded(kWood), kInk, 1.5);
    const Path paper = roundRect(canvas.box().inset(4.5), 15);
    canvas.fill(paper, vertical(kCream.lighter(0.4), kCream.mixed(kParchment, 0.6)));
    canvas.innerShadow(paper, {5, {0, 1}, kWood.alpha(0.4)});
}

void levelBadgeIn(Canvas& canvas, Box box) {
    const double radius = box.width / 2 - 2;
    canvas.shape(star(box.center(), radius, radius * 0.84, 12), shaded(kGold), kInk, 1.4);
    canvas.shape(circle(box.center(), radius * 0.72), shaded(kBlue.darker(0.12)), kNavy, 1.2);
}

void levelBadge(Canvas& canvas) {
    levelBadgeIn(canvas, canvas.box());
}

void coinWithPlus(Canvas& canvas) {
    const double width = canvas.box().width;
    coin(canvas, canvas.center() - Point{1, 1} * (width * 0.04), width * 0.45);
    const Box badge = Box::around(canvas.center() + Point{1, 1} * (width * 0.25), {width / 2, width / 2});
    emboss(canvas, symbols::plus(), roundButton(canvas, badge, kGreen), width * 0.25, kGreen);
}

void experienceMeter(Canvas& canvas) {
    canvas.fill(pill(canvas.box()), shaded(kGreen.lighter(0.1), 0.25));
    canvas.gloss(pill(canvas.box()));
}

// Nearly white, since the game tints it as time runs out.
void countdownBar(Canvas& canvas) {
    canvas.shape(pill(canvas.box().inset(1)), kWhite, kNavy, 1);
}

Drawing lamp(Color color) {
    return [=](Canvas& canvas) {
        canvas.shape(circle(canvas.center(), 8.5), kWhite, color.darker(0.6), 1.2);
        canvas.fill(circle(canvas.center(), 6.5), shaded(color));
    };
}

Drawing pictogram(const std::string& symbol) {
    return [=](Canvas& canvas) { sticker(canvas, symbol, canvas.center(), canvas.box().height * 0.86, kInk); };
}

void emptySeat(Canvas& canvas) {
    canvas.fill(roundRect(canvas.box(), 8), kNavy.alpha(0.8));
    canvas.dashed(roundRect(canvas.box().inset(5), 6), kCream, 2, 5, 5);
    emboss(canvas, symbols::plus(), canvas.center(), 34, kNavy);
}

void build(const Site& site) {
    const struct {
        std::string name;
        Size size;
        Drawing drawing;
    } pictures[] = {
        {"avatar_default", {64, 64}, defaultAvatar},
        {"avatarframe", {74, 74}, avatarFrame},
        {"Playertag", {280, 88}, playerTag},
        {"playerlvl", {44, 44}, levelBadge},
        // Hung from the top of a room list, it keeps below the band where the notices scroll.
        {"playerlvl_big",
         {60, 60},
         [](Canvas& canvas) {
             levelBadgeIn(canvas, {6, 12, 48, 48});
         }},
        {"expBar",
         {180, 18},
         [](Canvas& canvas) {
             canvas.shape(pill({1, 1, 178, 16}), kSand, kWood, 1);
         }},
        {"expBarmeter", {174, 12}, experienceMeter},
        {"ken", {36, 36}, [](Canvas& canvas) { coin(canvas, canvas.center(), 17); }},
        // The strip hangs its KEN label by this picture's height, hence the clear margins.
        {"Ken_add", {48, 64}, coinWithPlus},
        // A room list hangs it from the top, and its KEN label by its middle: both stay below the notices' band.
        {"Ken_add_big", {76, 144}, coinWithPlus},
        {"countdown", {68, 8}, countdownBar},
        {"countdown_v", {8, 68}, countdownBar},
        {"Plus", {64, 64}, emptySeat},
        // Beside a seat's top corner, and clear of the start cell below the near seat.
        {"host", {32, 32}, pictogram("👑")},
        {"stopwatch", {44, 44}, pictogram("⏱️")},
        {"male", {40, 40}, pictogram("♂️")},
        {"online", {20, 20}, lamp(kGreen)},
        {"offline", {20, 20}, lamp(kGrey)},
    };
    const Output out = site.package();
    for (const auto& [name, size, drawing] : pictures) out.picture("UI/" + name + ".png", size, drawing);

    BitmapFont{.size = 28, .bottom = rgb(0xc4ecff), .outline = kNavy}.write(out, "fonts/bluefont");
    BitmapFont{.size = 28}.write(out, "fonts/namefont");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
