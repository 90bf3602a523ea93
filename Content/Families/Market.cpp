// The player market: its board, awning, tabs and the marks on a shop's slots.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// A striped market awning with a scalloped edge.
void awning(Canvas& canvas) {
    // Each scallop is a circle centred on its stripe's lower edge, with half the stripe's width as
    // radius. Neighbouring circles just touch, and their upper halves lie on cloth of the same
    // colour. In the 420 wide banner a stripe is (420 - 8) / 8 = 51.5 wide.
    const Box box = canvas.box().inset(4);
    const int stripes = 8;
    const double width = box.width / stripes;
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const Box part{box.x + stripe * width, box.y, width, box.height * 0.7};
        const Color color = stripe % 2 == 0 ? kRed : kCream;
        canvas.fill(rect(part), shaded(color, 0.2));
        canvas.fill(circle({part.x + width / 2, part.y + part.height}, width / 2), shaded(color, 0.2));
    }
    // Stroked after the loop, so that the outline lies over the seams between stripes and across
    // the tops of the scallops.
    canvas.stroke(roundRect({box.x, box.y, box.width, box.height * 0.7}, 6), kDarkWood, 3);
}

// One function draws both states, so the outline stays in place when a tab is picked and only
// colour, shading and rim change.
void tab(Canvas& canvas, bool picked) {
    const Box box = canvas.box().inset(2);
    const Color color = picked ? kGold : kParchment;
    canvas.shape(roundRect(box, 18), shaded(color, picked ? 0.3 : 0.12), kDarkWood, picked ? 3 : 2);
    // The radius shrinks with the inset, 18 - 3 = 15, which keeps the gloss parallel to the tab's
    // corners.
    canvas.gloss(roundRect(box.inset(3), 15));
}

void soldOut(Canvas& canvas) {
    const Box box = canvas.box().inset(4);
    canvas.shape(roundRect(box, 10), shaded(kRed, 0.25), kWhite, 3);
    canvas.stroke(roundRect(box.inset(5), 6), kWhite.darker(0.1), 1.5);
}

void build(const Site& site) {
    const Output out = site.package();
    out.picture("market/board.png", {920, 600}, [](Canvas& canvas) { panel(canvas, canvas.box(), 18, 34); });
    out.picture("market/banner.png", {420, 64}, awning);
    out.picture("market/tab.png", {200, 56}, [](Canvas& canvas) { tab(canvas, false); });
    out.picture("market/tab_tap.png", {200, 56}, [](Canvas& canvas) { tab(canvas, true); });
    out.picture("market/plank.png", {190, 40}, [](Canvas& canvas) { plank(canvas, canvas.box().inset(2)); });
    out.picture("market/soldout.png", {150, 44}, soldOut);
    out.picture("market/megaphone.png", {52, 52}, [](Canvas& canvas) { sticker(canvas, "📣", canvas.center(), 44); });
    out.picture("market/lock.png", {72, 72}, [](Canvas& canvas) { sticker(canvas, "🔒", canvas.center(), 60); });
    out.picture("market/home.png", {56, 56}, [](Canvas& canvas) { iconButton(canvas, canvas.box(), kGreen, "🏠"); });
    // Goes to the farm's folder, unlike the others. A radius of 38 in a 90 square leaves a margin
    // of 7.
    out.picture("farm/goldcircle.png", {90, 90}, [](Canvas& canvas) { coin(canvas, canvas.center(), 38); });
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
