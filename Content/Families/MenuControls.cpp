// The controls around the edge of the main menu.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// The returned drawing runs later than this call, so it captures by value: the symbol is often a
// temporary string made from a literal in the table below, and a reference to it would dangle.
Drawing icon(Box box, Color color, const std::string& symbol, Press press = Press::Up) {
    return [=](Canvas& canvas) { iconButton(canvas, box, color, symbol, press); };
}

Drawing pictogram(const std::string& symbol) {
    return [=](Canvas& canvas) { sticker(canvas, symbol, canvas.center(), canvas.box().height * 0.84); };
}

// The faces are placed from the point that roundButton returns, not from the picture's centre, so
// they follow the button's face if that differs between the two presses.
void friends(Canvas& canvas, Press press) {
    const Point middle = roundButton(canvas, {0, 0, 100, 100}, kOrange, press);
    sticker(canvas, "👦", middle + Point{-16, -4}, 46, kInk);
    sticker(canvas, "👧", middle + Point{15, 5}, 48, kInk);
}

void prizeWheel(Canvas& canvas) {
    const Point hub{30, 31};
    canvas.shape(circle(hub, 26), shaded(kGold), kInk, 1.8);
    for (int i = 0; i < 8; ++i) {
        // Eight sectors of 45 degrees, from 22 round to 382, close the circle. Odd ones are cream
        // and even ones take seat colours 0 to 3, so each seat colour appears once.
        canvas.fill(sector(hub, 21.5, 45 * i + 22, 45 * i + 67), i % 2 ? kCream : kSeatColors[i / 2]);
        // A distance of 23.8 puts the dots midway on the gold rim, between 21.5 and 26.
        canvas.fill(circle(hub + Point::polar(23.8, 45 * i + 22), 1.4), kWhite);
    }
    canvas.stroke(circle(hub, 21.5), kInk, 1);
    // Drawn last, so that the pointer's tip at y = 15 overlaps the sectors, which begin at y =
    // 9.5.
    canvas.shape(circle(hub, 5) + svg("M24 2H36L30 15Z"), shaded(kGold), kInk, 1.3);
}

void build(const Site& site) {
    const struct {
        std::string file;
        Size size;
        Drawing drawing;
    } pictures[] = {
        // The two corner buttons are placed at or below the screen's edge, hence the clear strip beneath them.
        {"UI/social.png", {100, 118}, [](Canvas& canvas) { friends(canvas, Press::Up); }},
        {"UI/social_tap.png", {100, 118}, [](Canvas& canvas) { friends(canvas, Press::Down); }},
        {"UI/setting.png", {92, 100}, icon({0, 0, 92, 92}, kOrange, "⚙️")},
        {"UI/setting_tap.png", {92, 100}, icon({0, 0, 92, 92}, kOrange, "⚙️", Press::Down)},
        {"UI/contact.png", {80, 80}, icon({0, 0, 80, 80}, kTeal, "✉️")},
        {"UI/Messagebtn.png", {70, 62}, icon({8, 0, 62, 62}, kBlue, "💬")},
        {"UI/Messagebtn1.png", {70, 62}, icon({8, 0, 62, 62}, kPink, "💌")},
        {"market/gifticon.png", {56, 56}, pictogram("🎁")},
        {"ranking/goldcup.png", {72, 72}, pictogram("🏆")},
        {"luckywheel/turnleft.png", {60, 60}, prizeWheel},
    };
    // The names bind by position and must keep the order of the struct's members.
    for (const auto& [file, size, drawing] : pictures) site.package().picture(file, size, drawing);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
