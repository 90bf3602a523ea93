// A battle on the farm: the zone where horses are set down, the reach and aim circles, the HP bar, the buttons of the
// attacker's view, the fire and smoke on a building that is hit, and the sounds of the fight.
#include <fmt/format.h>

#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Particles.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Sound.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// How far a defender reaches: its picture is scaled by the reach over its width.
void reachCircle(Canvas& canvas) {
    // The radii are tied to the 300 by 300 picture that build asks for. From the centre at 150 the
    // fill ends at 146, 4 short of the edge, so a larger radius soon gets cut off.
    const Point middle = canvas.center();
    canvas.fill(circle(middle, 146), radial(middle, 146, kRed.alpha(0.05), kRed.alpha(0.3)));
    canvas.dashed(circle(middle, 143), kWhite.alpha(0.9), 5, 18, 12);
}

// One drawing serves two pictures of 150 by 150, told apart only by their colour. The tint is
// fully clear in the middle and strongest at the rim, so what is aimed at stays visible. Radius 70
// leaves 5 on each side.
void aimRing(Canvas& canvas, Color color) {
    const Point middle = canvas.center();
    canvas.fill(circle(middle, 70), radial(middle, 70, color.alpha(0), color.alpha(0.45)));
    canvas.stroke(circle(middle, 66), color, 6);
    canvas.dashed(circle(middle, 54), kWhite, 3, 10, 8);
}

void dropZone(Canvas& canvas) {
    // The inset keeps the outer half of the dashed border, which runs along the edge of this band,
    // inside the picture.
    const Path band = roundRect(canvas.box().inset(4), 26);
    canvas.fill(band, kYellow.alpha(0.28));
    canvas.dashed(band, kWhite.alpha(0.95), 5, 16, 10);
}

// Flames shrink from about 46 to 10 while their colour runs from orange to a fully clear red, so
// they fade out instead of popping away. Additive blending makes overlapping flames brighter,
// which gives the fire its hot core.
Particles fire() {
    Particles flames;
    flames.count = 40;
    flames.life = {0.8, 0.25};
    flames.angle = {-90, 14};
    flames.speed = {110, 30};
    flames.spread = {40, 10};
    flames.startSize = {46, 12};
    flames.endSize = {10};
    flames.startColor = kOrange;
    flames.endColor = kRed.alpha(0);
    flames.additive = true;
    flames.drawing = [](Canvas& canvas) {
        canvas.fill(circle({}, 22), radial({}, 22, kYellow.alpha(0.9), kOrange.alpha(0)));
    };
    return flames;
}

// The counterpart of the fire: puffs live longer (2.2 against 0.8), move at half the speed and
// grow from about 40 to 110 instead of shrinking. They are not set to be additive, as that would
// make grey smoke glow.
Particles smoke() {
    Particles puffs;
    puffs.count = 18;
    puffs.life = {2.2, 0.4};
    puffs.angle = {-90, 20};
    puffs.speed = {55, 15};
    puffs.spread = {50, 10};
    puffs.startSize = {40, 10};
    puffs.endSize = {110, 20};
    puffs.startColor = kGrey.alpha(0.7);
    puffs.endColor = kGrey.lighter(0.4).alpha(0);
    // Drawn in white, so that the grey comes from the start and end colours alone.
    puffs.drawing = [](Canvas& canvas) {
        canvas.fill(circle({}, 24), radial({}, 24, kWhite.alpha(0.8), kWhite.alpha(0)));
    };
    return puffs;
}

// Drums and a bold horn over them: the battle's loop.
Sound battleTune() {
    // Both voices and the loop length are counted in this step, so a change of tempo here keeps
    // them together.
    constexpr double kBeat = 0.3;
    Sound sound;
    sound.notes(0, kBeat, "D4 - D4 F4  A4:2 G4 F4  E4 - E4 G4  A4:4  D4 - D4 F4  A4:2 C5 A4  G4 F4 E4 C4  D4:4",
                voices::kBrass, 0.07);
    sound.notes(0, kBeat,
                "D2 D2 A2 D2  D2 D2 A2 D2  C2 C2 G2 C2  A1 A1 E2 A1  D2 D2 A2 D2  F2 F2 C3 F2  C2 C2 G2 C2  D2:4",
                voices::kThump, 0.18);
    // Each voice fills eight groups of four beats, with a note such as "A4:2" counting as two: 32
    // beats, or 9.6 seconds. A note added to one voice must be matched in the other and in this
    // count, or the loop no longer meets its start.
    return sound.loop(kBeat * 32);
}

void sounds(const Output& package) {
    Sound()
        .noise(0, 0.08, 700, 0.16)
        .notes(0, 0.05, "C3", voices::kThump, 0.2)
        .write(package, "farm/sound/mp3/attack.mp3");
    Sound()
        .noise(0, 0.12, 1500, 0.2)
        .notes(0.02, 0.06, "G2 C2", voices::kThump, 0.25)
        .write(package, "farm/sound/mp3/hit.mp3");
    Sound().slide(0, 0.9, 1600, 500, voices::kFlute, 0.08).write(package, "farm/sound/mp3/bomb_fly.mp3");
    Sound()
        .noise(0, 0.6, 500, 0.3, 0.005)
        .notes(0, 0.1, "C2", voices::kThump, 0.3)
        .write(package, "farm/sound/mp3/bomb.mp3");
    Sound()
        .noise(0, 0.3, 6000, 0.08)
        .notes(0, 0.05, "E7 B6 G6", voices::kBell, 0.08)
        .write(package, "farm/sound/mp3/ice_brust.mp3");
    Sound().noise(0, 0.8, 300, 0.08, 0.3).write(package, "farm/sound/mp3/cloud_appear.mp3");
    // A shield closing over a barn.
    Sound().slide(0, 0.25, 400, 900, voices::kBell, 0.08).write(package, "farm/sound/mp3/bubble_use.mp3");
    battleTune().write(package, "farm/sound/mp3/bg_battle.mp3");
}

// A weapon's package, named after its picture in the farm's catalogue: its picture on the tray and in flight, and the
// figure of its blast or of its stay; and its thumb.
struct Weapon {
    // Also the stem of every file written for the weapon, so it must be unique in the table:
    // "bomb1" gives bomb1.zip, bomb1_item.png and bomb1_thumb.png.
    const char* image;
    const char* symbol;
    Color glow;
    // The blast of a bomb is "anim"; ice and clouds show, stand and hide; a shield stands.
    bool bursts;
};

// The drawing lambdas hold references to these entries, which live as long as the program.
constexpr Weapon kWeapons[] = {
    {"bomb1", "💣", kOrange, true},    {"ice1", "🧊", kSky, false},        {"cloud1", "☁️", kWhite, false},
    {"heal1", "🥕", kGreen, false}, {"shield1", "🛡️", kGold, false},
};

void writeWeapon(const Site& site, const Weapon& weapon) {
    Skeleton figure;
    figure.bone("glow", "root");
    figure.part("glow", "glow", {-110, -110, 220, 220}, [&weapon](Canvas& canvas) {
        canvas.fill(circle({}, 108), radial({}, 108, weapon.glow.alpha(0.85), weapon.glow.alpha(0)));
        // 0.785 is about an eighth of a full turn in radians, so the eight sparkles stand evenly
        // on a ring of 70, inside the glow's 108.
        for (int ray = 0; ray < 8; ++ray)
            sparkle(canvas, Point{0, 0} + Point{std::cos(ray * 0.785) * 70, std::sin(ray * 0.785) * 70}, 14);
    });
    figure.bone("body", "root");
    figure.part("body", "body", {-50, -50, 100, 100},
                [&weapon](Canvas& canvas) { canvas.emoji(weapon.symbol, {}, 84); });
    // The "boom" bone exists only in this branch, so only "anim" may name it.
    if (weapon.bursts) {
        figure.bone("boom", "root");
        figure.part("boom", "boom", {-90, -90, 180, 180}, [](Canvas& canvas) {
            canvas.fill(circle({}, 80), radial({}, 80, kYellow, kRed.alpha(0.2)));
            canvas.emoji("💥", {}, 150);
        });
        // The body is gone by 0.1, hidden by the growing blast; glow and boom then both reach zero
        // opacity at 0.7.
        figure.animation("anim")
            .scale("glow", {{0, 0.2}, {0.25, 1.6}, {0.7, 2}})
            .fade("glow", {{0, 1}, {0.45, 1}, {0.7, 0}})
            .scale("boom", {{0, 0.3}, {0.2, 1.3}, {0.5, 1.1}, {0.7, 0.6}})
            .fade("boom", {{0, 1}, {0.5, 1}, {0.7, 0}})
            .scale("body", {{0, 1}, {0.1, 0}});
    } else {
        // Both tracks end at scale 1, where "hide" begins, so the figure doesn't jump between
        // them.
        figure.animation("show")
            .scale("glow", {{0, 0.2}, {0.3, 1.2}, {0.4, 1}})
            .scale("body", {{0, 0.4}, {0.3, 1.1}, {0.4, 1}});
        figure.animation("stand").pulse("glow", 0.06, 1.5).bob("body", {0, -6}, 1.5);
        figure.animation("hide")
            .scale("glow", {{0, 1}, {0.3, 0.1}})
            .fade("glow", {{0, 1}, {0.3, 0}})
            .scale("body", {{0, 1}, {0.3, 0}});
    }
    // The doubled braces come out of the formatting as a plain {}, giving
    // "resource/tovin/farm/{}bomb1.zip".
    site.zip(fmt::format("resource/tovin/farm/{{}}{}.zip", weapon.image), [&](const Output& zip) {
        figure.write(zip, weapon.image);
        zip.picture(std::string(weapon.image) + "_item.png", {90, 90},
                    [&weapon](Canvas& canvas) { sticker(canvas, weapon.symbol, canvas.center(), 76); });
    });
    // Its thumb in the workshop's recipes, the storehouse and the market.
    site.web("resource/tovin/farm/thumb/{}")
        .picture(std::string(weapon.image) + "_thumb.png", {64, 64},
                 [&weapon](Canvas& canvas) { sticker(canvas, weapon.symbol, canvas.center(), 56); });
}

void build(const Site& site) {
    for (const auto& weapon : kWeapons) writeWeapon(site, weapon);
    const Output package = site.package();
    package.picture("farm/circle_range.png", {300, 300}, reachCircle);
    package.picture("farm/weaattack.png", {150, 150}, [](Canvas& canvas) { aimRing(canvas, kRed); });
    package.picture("farm/weamana.png", {150, 150}, [](Canvas& canvas) { aimRing(canvas, kTeal); });
    package.picture("farm/rangesethorse.png", {120, 80}, dropZone);
    package.picture("farm/manaicon.png", {44, 44},
                    [](Canvas& canvas) { sticker(canvas, "❤️", canvas.center(), 36); });
    package.picture("farm/search.png", {150, 110},
                    [](Canvas& canvas) { iconButton(canvas, canvas.box().inset(4, 14), kOrange, "🔍"); });
    package.picture("farm/stop.png", {110, 110},
                    [](Canvas& canvas) { iconButton(canvas, canvas.box(), kRed, "🏳️"); });
    package.picture("farm/clod.png", {120, 50}, [](Canvas& canvas) {
        // Centred at (60, 31), the mound spans 13 to 49 of the picture's 50 in height, which
        // leaves the space above for the grass.
        const Path mound = ellipse(canvas.center() + Point{0, 6}, 56, 18);
        canvas.shadow(mound, {4, {0, 2}, kSoil.alpha(0.4)});
        canvas.shape(mound, vertical(kSoil.lighter(0.3), kSoil), kDarkWood, 2);
        tuft(canvas, {24, 26}, 10);
        tuft(canvas, {96, 28}, 9);
    });
    package.picture("farm/loot.png", {48, 48}, [](Canvas& canvas) { sticker(canvas, "🧺", canvas.center(), 40); });
    fire().write(package, "farm/partical/fire.plist");
    smoke().write(package, "farm/partical/mis.plist");
    sounds(package);
}

// Nothing else here refers to build; without this object none of these pictures and sounds would
// be written.
const Family family(build);

}  // namespace
}  // namespace tovin::content
