// The farm battles' report and result: the row of an attack, the banner with its three star sockets, the bar that
// parts the result, and the result's sounds.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Sound.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// The banner is as wide as the screen, so that the dialog can set its stars at their screen places.
constexpr Size kBanner{956, 200};
constexpr double kSockets[] = {376, 478, 580};

void banner(Canvas& canvas) {
    const Box band{228, 70, 500, 96};
    ribbon(canvas, band, kRed);
    crestedPanel(canvas, {318, 22, 320, 150}, 120);
    for (const double x : kSockets) {
        const Point socket{x, 200 - 118};
        canvas.shape(circle(socket, 34), vertical(kParchment.darker(0.2), kParchment), kDarkWood, 3);
        canvas.fill(star(socket, 24, 11), kDarkWood.alpha(0.25));
    }
}

void build(const Site& site) {
    const Output package = site.package();
    package.picture("farm/itemattacker.png", {580, 190}, [](Canvas& canvas) { card(canvas, canvas.box().inset(3)); });
    package.picture("farm/battle_star.png", kBanner, banner);
    package.picture("farm/crossbar.png", {640, 24}, [](Canvas& canvas) { plank(canvas, canvas.box().inset(2)); });

    Sound()
        .notes(0, 0.4, "E5 G5 C6:2  D6 C6 G5:2  A5 G5 E5:2  G5:4", voices::kBell, 0.07)
        .loop(0.4 * 14)
        .write(package, "farm/sound/mp3/battleResult.mp3");
    Sound().notes(0, 0.05, "E6 B6:3", voices::kBell, 0.12).write(package, "farm/sound/mp3/star_ding1.mp3");
    Sound()
        .notes(0, 0.11, "C5 E5 G5 C6:2 G5 C6:5", voices::kBrass, 0.13)
        .notes(0.66, 0.06, "E6 G6 C7:5", voices::kBell, 0.07)
        .write(package, "farm/sound/mp3/winbattle.mp3");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
