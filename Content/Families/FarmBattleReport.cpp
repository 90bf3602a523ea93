// The farm battles' report and result: the row of an attack, the banner with its three star sockets, the bar that
// parts the result, the fireworks of a won battle, and the battle's sounds and music.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Particles.h"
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

Particles fireworks() {
    Particles sparks;
    sparks.count = 120;
    sparks.duration = 1.2;
    sparks.life = {1.4, 0.4};
    sparks.angle = {-90, 180};
    sparks.speed = {260, 90};
    sparks.gravity = {0, 160};
    sparks.startSize = {30, 10};
    sparks.endSize = {8};
    sparks.startColor = kGold;
    sparks.startColorVariance = rgb(0x80a0a0, 0);
    sparks.endColor = kRed.alpha(0);
    sparks.additive = true;
    sparks.drawing = [](Canvas& canvas) { sparkle(canvas, {}, 28); };
    return sparks;
}

// A march for the wait before a battle and a quicker one for the fight; the result's tune is calm and bright.
Sound march(double beat, const std::string& tune, const std::string& bass) {
    Sound sound;
    sound.notes(0, beat, tune, voices::kBrass, 0.07);
    sound.notes(0, beat, bass, voices::kThump, 0.12);
    return sound.loop(beat * 16);
}

void build(const Site& site) {
    const Output package = site.package();
    package.picture("farm/itemattacker.png", {580, 190}, [](Canvas& canvas) { card(canvas, canvas.box().inset(3)); });
    package.picture("farm/battle_star.png", kBanner, banner);
    package.picture("farm/crossbar.png", {640, 24}, [](Canvas& canvas) { plank(canvas, canvas.box().inset(2)); });
    fireworks().write(package, "farm/partical/fireflower.plist");

    march(0.3, "C5 C5 G4 C5  E5:2 D5 C5  D5 D5 B4 D5  G5:4", "C3 - G2 -  C3 - G2 -  G2 - D3 -  G2 - D3 -")
        .write(package, "farm/sound/mp3/bg_battle.mp3");
    march(0.45, "G4:2 C5:2  E5:2 C5:2  D5:2 B4:2  C5:4", "C3:2 G2:2  C3:2 G2:2  G2:2 D3:2  C3:4")
        .write(package, "farm/sound/mp3/bg_beforce_battle.mp3");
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
