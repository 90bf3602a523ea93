// What a dice table shows for three of a kind: a golden burst with the face three times over, which pops in and fades
// away when the table is cleared.
#include "Content/Art/Fairground.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

constexpr Size kBurst{120, 120};

void burst(Canvas& canvas, int face) {
    const Point middle{};
    std::vector<Point> rays;
    for (int point = 0; point < 24; ++point) {
        rays.push_back(middle + Point::polar(point % 2 == 0 ? 58 : 44, point * 15.0));
    }
    const Path star = polygon(rays);
    canvas.shadow(star);
    canvas.shape(star, radial(middle, 58, kGold.lighter(0.4), kOrange), kOrange.darker(0.4), 2);
    fair::die(canvas, middle + Point{-16, 8}, 24, -12, face);
    fair::die(canvas, middle + Point{16, 8}, 24, 12, face);
    fair::die(canvas, middle + Point{0, -14}, 24, 0, face);
    canvas.text("× 3", middle + Point{0, 34}, captionStyle(20, kGold));
}

Skeleton triples() {
    Skeleton set;
    set.bone("burst", "root").slot("burst", "burst", "");
    for (int face = 1; face <= 6; ++face) {
        const std::string name = std::to_string(face);
        set.picture("bao" + name, Box::around({}, kBurst), [face](Canvas& canvas) { burst(canvas, face); });
        set.animation(name)
            .show("burst", {{0, "bao" + name}})
            .fade("burst", {{0, 1}})
            .scale("burst", {{0, 0.1, Ease::Out}, {0.25, 1.2}, {0.4, 1}});
        set.animation(name + "fade").show("burst", {{0, "bao" + name}}).fade("burst", {{0, 1}, {0.4, 0}});
    }
    return set;
}

void build(const Site& site) {
    triples().write(site.package(), "minigame/anim/bao");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
