// The village auction's lots, as the web server shows them. Its plank is the market's, its rows and medals the
// rankings'.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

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
