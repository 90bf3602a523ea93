// The shop and the stable: their tabs, class ribbons, badges and the information strip.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Paints the shop's pictures with fixed file names and sizes. build() takes one output and passes
// it through four add functions, which do not depend on each other's results. Elements that come
// in states or colors share a helper: tab() and classRibbon() take a picked flag, badge() takes a
// color and a symbol, and the rest are drawn in place by small lambdas. The sizes given with the
// file names matter to the helpers, because they work out their shapes from the canvas box.
struct Tab {
    std::string name;
    Color color;
    std::string symbol;
};

// Picked tabs are bright; the others wait in a paler shade.
void tab(Canvas& canvas, const Tab& look, bool picked) {
    // The paler shade also feeds the outline, so an unpicked tab softens as a whole and not just
    // in its face.
    const Color color = picked ? look.color : look.color.lighter(0.35);
    const Box box = canvas.box().inset(2);
    canvas.shape(roundRect(box, 18), shaded(color, picked ? 0.3 : 0.15), color.darker(0.45), 2.5);
    canvas.gloss(roundRect(box.inset(3), 15));
    // On a tab 56 high the box is 52 high after the inset, which gives a symbol of 52 * 0.78 =
    // 40.56.
    sticker(canvas, look.symbol, {box.x + box.width / 2, box.y + box.height / 2}, box.height * 0.78, kInk);
}

void classRibbon(Canvas& canvas, Color color, bool picked) {
    const Box box = canvas.box().inset(3);
    const Color shade = picked ? color : color.lighter(0.45);
    canvas.shape(pill(box), shaded(shade, 0.28), shade.darker(0.5), picked ? 3 : 2);
    canvas.gloss(pill(box.inset(3)));
    // The yellow ring lies 1 outside the ribbon, 2 from the canvas edge; at width 2 it reaches to
    // 1 from the edge and is not cut off. A larger ring would need a larger inset above.
    if (picked) canvas.stroke(pill(box.inset(-1)), kYellow, 2);
}

void badge(Canvas& canvas, Color color, const std::string& symbol) {
    const Point middle = canvas.center();
    // The 2 taken off leaves room for the outline: a canvas 44 high gives a radius of 20. The
    // height alone decides, so the canvas should be square or wider than high.
    const double radius = canvas.box().height / 2 - 2;
    canvas.shape(circle(middle, radius),
                 radial(middle - Point{radius / 3, radius / 3}, radius * 1.4, color.lighter(0.4), color),
                 color.darker(0.5), 2);
    // With an empty symbol the disc stays bare.
    if (!symbol.empty()) sticker(canvas, symbol, middle, radius * 1.1, kInk);
}

void addTabs(const Output& out) {
    // The first element spells out Tab so that the type of the list can be deduced; the plain
    // braces after it then convert to Tab as well.
    for (const Tab& look : {Tab{"horse", kOrange, "🐴"}, {"item", kTeal, "🎒"}, {"decor", kGreen, "🏞️"}}) {
        out.picture("UI/" + look.name + "_tap.png", {226, 56}, [&](Canvas& canvas) { tab(canvas, look, true); });
        out.picture("UI/" + look.name + ".png", {226, 56}, [&](Canvas& canvas) { tab(canvas, look, false); });
    }
    const std::pair<const char*, Color> classes[] = {
        {"fresher", kGreen}, {"junior", kTeal}, {"senior", kBlue}, {"superior", kPurple}, {"premier", kRed}};
    for (const auto& [name, color] : classes) {
        // The suffix 1 marks the picked ribbon, where the tabs above use _tap. The capture copies
        // the color out of the structured binding, so the drawing holds its own value.
        out.picture(std::string("UI/") + name + "1.png", {180, 52},
                    [color = color](Canvas& canvas) { classRibbon(canvas, color, true); });
        out.picture(std::string("UI/") + name + ".png", {180, 52},
                    [color = color](Canvas& canvas) { classRibbon(canvas, color, false); });
    }
}

void addBadges(const Output& out) {
    out.picture("UI/horselvl.png", {70, 44}, [](Canvas& canvas) {
        canvas.shape(roundRect(canvas.box().inset(2), 14), shaded(kYellow, 0.25), kDarkWood, 2);
        // At the left end, clear of the level figure that the cells put on the plank's middle.
        sticker(canvas, "⭐", {15, 22}, 22, kInk);
    });
    out.picture("UI/sale.png", {64, 64}, [](Canvas& canvas) {
        sunburst(canvas, canvas.center(), 30, kRed, 12);
        canvas.text("%", canvas.center() + Point{0, 10}, captionStyle(30, kRed));
    });
    out.picture("UI/comingsoon.png", {120, 40}, [](Canvas& canvas) {
        ribbon(canvas, canvas.box(), kPurple);
        sticker(canvas, "⏳", canvas.center(), 28);
    });
    // One flat color up to the edges, with no outline or rounded end that stretching could
    // distort.
    out.picture("strikethrough.png", {8, 2}, [](Canvas& canvas) { canvas.fill(rect(canvas.box()), kRed); });
    out.picture("UI/horsepower.png", {44, 44}, [](Canvas& canvas) { badge(canvas, kOrange, "⚡"); });
    out.picture("UI/horseAbility.png", {48, 48}, [](Canvas& canvas) { badge(canvas, kPurple, "✨"); });
    out.picture("UI/horseAbility_null.png", {48, 48}, [](Canvas& canvas) { badge(canvas, kGrey, ""); });
    out.picture("UI/Hexpbase.png", {160, 16},
                [](Canvas& canvas) { canvas.shape(pill(canvas.box().inset(1)), kSand, kWood, 1.5); });
    // This bar is 4 smaller than its base both ways. Centred on it, the bar starts 2 in from each
    // edge, just inside the base's outline, whose inner side lies at 1 + 0.75 = 1.75. Change the
    // two sizes together.
    out.picture("UI/Hexpwide.png", {156, 12}, [](Canvas& canvas) {
        canvas.fill(pill(canvas.box()), shaded(kTeal, 0.25));
        canvas.gloss(pill(canvas.box()));
    });
}

void addScreen(const Output& out) {
    // A band of dark wood that reads as a panel wherever it is stretched: the shop's footer, the lucky cards' notes.
    out.picture("UI/path_Info.png", {96, 96}, [](Canvas& canvas) {
        const Path board = roundRect(canvas.box().inset(3), 18);
        canvas.shape(board, vertical(kDarkWood.lighter(0.1), kDarkWood.darker(0.2)), kInk, 2);
        // The gold line runs 6 inside the board's edge, so it needs the board filled first.
        canvas.stroke(roundRect(canvas.box().inset(9), 13), kGold, 3);
    });
    out.picture("UI/titleshop.png", {220, 96}, [](Canvas& canvas) {
        ribbon(canvas, {8, 20, 204, 62}, kRed);
        // The stickers follow the ribbon so that they lie over it, and shrink from 56 to 36 from
        // left to right.
        sticker(canvas, "🛍️", {44, 50}, 56);
        sticker(canvas, "🐴", {118, 48}, 40);
        sticker(canvas, "🏞️", {172, 48}, 36);
    });
    out.picture("UI/btnplay.png", {140, 80}, [](Canvas& canvas) {
        const Point middle = button(canvas, canvas.box(), kGreen, Press::Up, 40);
        // Uses the point that button() returns, not the canvas centre, so the symbol stays tied to
        // the button's own face.
        sticker(canvas, "🏇", middle, 52, kInk);
    });
    for (const Press press : {Press::Up, Press::Down}) {
        // Both states share size, color and shape and differ in the press alone, so swapping the
        // files does not shift the layout.
        out.picture(press == Press::Up ? "UI/smallblue.png" : "UI/smallblue_tap.png", {170, 64},
                    [press](Canvas& canvas) { button(canvas, canvas.box(), kBlue, press, 24); });
    }
}

void addMarket(const Output& out) {
    out.picture("market/gift.png", {52, 52}, [](Canvas& canvas) { iconButton(canvas, canvas.box(), kPurple, "🎁"); });
    out.picture("market/sell.png", {52, 52}, [](Canvas& canvas) { iconButton(canvas, canvas.box(), kOrange, "💰"); });
    out.picture("market/item_circle.png", {170, 170}, [](Canvas& canvas) {
        const Point middle = canvas.center();
        // With radius 80 and half of the stroke of 5, the disc reaches 82.5 of the 85 available.
        // The gradient runs to 90, so the rim stops a little short of its full pink.
        canvas.shape(circle(middle, 80), radial(middle, 90, kWhite, kPink.lighter(0.6)), kPink.darker(0.2), 5);
    });
}

void build(const Site& site) {
    const Output out = site.package();
    addTabs(out);
    addBadges(out);
    addScreen(out);
    addMarket(out);
}

// Constructing this object hands build() to the toolkit during static initialization. The unnamed
// namespace lets other families use the same two names.
const Family family(build);

}  // namespace
}  // namespace tovin::content
