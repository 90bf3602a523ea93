// The dark plate under the amounts at the dice tables: the bets by the seats and the values under the chips. It reads
// on the red felt and on the meadow, and lets gold-white digits stand out.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

void plate(Canvas& canvas) {
    const Box box = canvas.box().inset(1);
    canvas.shape(roundRect(box, 12), vertical(kDarkWood.darker(0.25).alpha(0.92), kDarkWood.darker(0.55).alpha(0.92)),
                 kGold.darker(0.2), 1.5);
}

void build(const Site& site) {
    site.package().picture("minigame/dicegame/betplate.png", {40, 40}, plate);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
