// The chips of the dice tables: five denominations, each its own colour with a white edge, so that a pile reads at a
// glance.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

struct Chip {
    const char* name;
    const char* value;
    Color color;
};

constexpr Chip kChips[] = {
    {"K1", "100", kBlue}, {"K2", "500", kGreen}, {"K3", "1K", kOrange}, {"K4", "5K", kRed}, {"K5", "10K", kPurple},
};

void chip(Canvas& canvas, const Chip& kind) {
    const Point middle = canvas.center();
    canvas.shadow(circle(middle, 30));
    canvas.shape(circle(middle, 30),
                 radial(middle + Point{-8, -8}, 40, kind.color.lighter(0.35), kind.color.darker(0.2)),
                 kind.color.darker(0.5), 2);
    for (double angle = 0; angle < 360; angle += 45) {
        canvas.fill(circle(middle + Point::polar(25, angle), 4), kWhite);
    }
    canvas.shape(circle(middle, 18), kCream, kind.color.darker(0.4), 1.5);
    canvas.text(kind.value, middle, TextStyle{15, kind.color.darker(0.5), kWhite, 1});
    canvas.gloss(circle(middle, 30), 0.3);
}

void build(const Site& site) {
    const Output out = site.package();
    for (const Chip& kind : kChips) {
        out.picture(std::string("minigame/") + kind.name + ".png", {64, 64},
                    [&](Canvas& canvas) { chip(canvas, kind); });
    }
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
