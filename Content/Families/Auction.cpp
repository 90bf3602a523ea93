// The village auction: the plinth that a lot stands on, the rows of its lists and their medals, and the web server's
// pictures of the lots.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

void plinth(Canvas& canvas) {
    const Box box = canvas.box();
    canvas.shadow(ellipse({box.width / 2, box.height / 2}, box.width / 2 - 4, box.height / 2 - 4));
    canvas.shape(ellipse({box.width / 2, box.height / 2}, box.width / 2 - 4, box.height / 2 - 4),
                 radial({box.width / 2, box.height / 3}, box.width / 2, kCream, kSand), kWood, 3);
}

void medal(Canvas& canvas, Color color, const std::string& number) {
    canvas.shape(svg("M26 4H40L48 34H34Z"), shaded(kRed), kInk, 1.5);
    canvas.shape(svg("M54 4H40L32 34H46Z"), shaded(kBlue), kInk, 1.5);
    canvas.shadow(circle({40, 50}, 24));
    canvas.shape(circle({40, 50}, 24), radial({34, 44}, 30, color.lighter(0.4), color), kInk, 2);
    canvas.stroke(circle({40, 50}, 18), kWhite.alpha(0.6), 2);
    canvas.text(number, {40, 51}, captionStyle(26, color.darker(0.3)));
}

// A lot on show: the prize, large, on a ground of its own colour.
void lot(Canvas& canvas, Color color, const std::string& symbol, const std::string& second) {
    const Box box = canvas.box();
    const Point middle = box.center();
    canvas.fill(circle(middle, box.height * 0.46),
                radial(middle, box.height * 0.5, color.lighter(0.5).alpha(0.9), color.alpha(0)));
    sunburst(canvas, middle, box.height * 0.44, kWhite.alpha(0.35));
    sticker(canvas, symbol, middle, box.height * 0.62);
    if (!second.empty())
        sticker(canvas, second, middle + Point{box.width * 0.24, box.height * 0.22}, box.height * 0.34);
}

void build(const Site& site) {
    const Output out = site.package();
    out.picture("market/item_circle.png", {200, 64}, plinth);
    out.picture("market/plank.png", {190, 40}, [](Canvas& canvas) { plank(canvas, canvas.box().inset(2)); });
    out.picture("ranking/bgitem.png", {350, 70}, [](Canvas& canvas) { card(canvas, canvas.box().inset(3)); });
    out.picture("UI/mess_circle.png", {500, 110},
                [](Canvas& canvas) { card(canvas, canvas.box().inset(4), kParchment, 40); });
    const std::pair<Color, const char*> medals[] = {{kGold, "1"}, {kGrey, "2"}, {kOrange, "3"}};
    for (int place = 0; place < 3; ++place) {
        const auto& [color, number] = medals[place];
        const std::string names[] = {"1st", "2nd", "3rd"};
        out.picture("ranking/" + names[place] + ".png", {80, 80},
                    [color, number](Canvas& canvas) { medal(canvas, color, number); });
    }

    const Output web = site.web("filemgr/auction/{}", {"Small/", "Normal/", "HD/"});
    web.picture("pot.png", {150, 120}, [](Canvas& canvas) { lot(canvas, kYellow, "🍯", "🪙"); });
    web.picture("sack.png", {150, 120}, [](Canvas& canvas) { lot(canvas, kOrange, "💰", ""); });
    web.picture("chest.png", {150, 120}, [](Canvas& canvas) { lot(canvas, kPurple, "🧰", "💎"); });
    web.picture("horseshoe.png", {150, 120}, [](Canvas& canvas) { lot(canvas, kGold, "🏆", "🐴"); });
    web.picture("ticket.png", {150, 120}, [](Canvas& canvas) { lot(canvas, kPink, "🎟️", ""); });
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
