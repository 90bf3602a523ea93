// The Ngau Cai table: a round felt in a wooden rim, wide enough for six seats around it, and the round button that
// puts the bet back to the room's stake.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

void table(Canvas& canvas) {
    const Box box = canvas.box();
    const Point middle = box.center();
    const Path rim = ellipse(middle, box.width / 2 - 4, box.height / 2 - 4);
    canvas.shadow(rim);
    canvas.shape(rim, vertical(kWood.lighter(0.2), kDarkWood), kInk, 3);
    const Path cloth = ellipse(middle, box.width / 2 - 26, box.height / 2 - 26);
    canvas.shape(cloth, radial(middle, 430, kRed.darker(0.1), kRed.darker(0.55)), kRed.darker(0.7), 2);
    canvas.stroke(ellipse(middle, box.width / 2 - 50, box.height / 2 - 50), kGold.alpha(0.45), 3);
    canvas.stroke(ellipse(middle, 150, 90), kGold.alpha(0.3), 2);
}

void reset(Canvas& canvas) {
    const Point middle = canvas.center();
    canvas.shadow(circle(middle, 30));
    canvas.shape(circle(middle, 30), radial(middle + Point{-8, -8}, 40, kGreen.lighter(0.35), kGreen.darker(0.3)),
                 kGreen.darker(0.6), 2);
    canvas.emoji("🔄", middle, 34);
    canvas.gloss(circle(middle, 30), 0.3);
}

void build(const Site& site) {
    const Output out = site.package();
    out.picture("minigame/dicegame/table.png", {900, 520}, table);
    out.picture("minigame/mig.png", {68, 68}, reset);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
