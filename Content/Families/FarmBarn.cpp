// The barn: a fenced yard of four by four cells with its stable at the back, and the foals that live in it. The yard
// is one picture; the stable behind the foals and the fence in front of them are two figures that share one atlas,
// with a third for the barn's ruin. A foal is the pony rig, young, with what a foal does all day.
#include <fmt/format.h>

#include "Content/Art/Fairground.h"
#include "Content/Art/Horse.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Sound.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

constexpr int kSide = 4;
constexpr double kHalfWidth = kSide * 75.0;
constexpr double kHalfHeight = kSide * 50.0;
constexpr Color kStraw = rgb(0xe8c979);

// The yard's corners about its middle, y down: back, right, front, left.
constexpr Point kBack{0, -kHalfHeight};
constexpr Point kRight{kHalfWidth, 0};
constexpr Point kFront{0, kHalfHeight};
constexpr Point kLeft{-kHalfWidth, 0};

void yard(Canvas& canvas) {
    const Point c = canvas.center();
    const Path ground = polygon({c + kBack, c + kRight, c + kFront, c + kLeft});
    canvas.shadow(ground, {6, {0, 4}, kInk.alpha(0.25)});
    canvas.shape(ground, vertical(kStraw.lighter(0.2), kStraw.darker(0.1)), kSoil, 3);
    auto& random = canvas.random();
    canvas.clipped(ground, [&] {
        for (int i = 0; i < 90; ++i) {
            const Point at =
                c + Point{random.between(-kHalfWidth, kHalfWidth), random.between(-kHalfHeight, kHalfHeight)};
            const double angle = random.between(-0.6, 0.6);
            canvas.stroke(line(at, at + Point{14 * std::cos(angle), 5 * std::sin(angle)}), kSoil.alpha(0.35), 2);
        }
    });
    // A trough of water by the left fence, and a heap of hay at the right.
    const Point trough = c + Point{-150, 30};
    canvas.shape(roundRect({trough.x - 40, trough.y - 12, 80, 24}, 8), kWood, kDarkWood, 2);
    canvas.fill(roundRect({trough.x - 34, trough.y - 9, 68, 10}, 5), kWater);
    canvas.emoji("🌾", c + Point{170, 10}, 42);
}

// The stable at the back corner, drawn with its foot at the origin of its part.
void stable(Canvas& canvas, Point foot) {
    canvas.at(foot, 1.25, [&] { fair::barn(canvas); });
}

void frontFence(Canvas& canvas, Point middle) {
    fence(canvas, middle + kLeft + Point{8, 0}, middle + kFront + Point{0, -6}, 34);
    fence(canvas, middle + kFront + Point{0, -6}, middle + kRight + Point{-8, 0}, 34);
}

void ruin(Canvas& canvas, Point foot) {
    for (int i = 0; i < 7; ++i) {
        const Point at = foot + Point{-90.0 + i * 30, -10.0 - (i % 3) * 14};
        canvas.shape(roundRect({at.x - 22, at.y - 8, 44, 14}, 4), kRed.darker(0.2 + 0.05 * i), kInk, 1.5);
    }
    canvas.emoji("💨", foot + Point{-40, -70}, 46);
    canvas.emoji("💨", foot + Point{50, -60}, 40);
}

// Each part is drawn about the yard's middle, y down, and keeps what lies in its box.
constexpr Point kStableFoot{0, -kHalfHeight + 70};
constexpr Box kStableBox{-170, kStableFoot.y - 200, 340, 220};
constexpr Box kFenceBox{-kHalfWidth - 10, -40, 2 * kHalfWidth + 20, kHalfHeight + 60};
constexpr Box kRuinBox{-150, kStableFoot.y - 110, 300, 130};

void addStable(Skeleton& skeleton) {
    skeleton.part("stable", "stable", kStableBox, [](Canvas& canvas) { stable(canvas, kStableFoot); });
}

void addFence(Skeleton& skeleton) {
    skeleton.part("fence", "fence", kFenceBox, [](Canvas& canvas) { frontFence(canvas, {0, 0}); });
}

void addRuin(Skeleton& skeleton) {
    skeleton.part("ruin", "ruin", kRuinBox, [](Canvas& canvas) { ruin(canvas, kStableFoot); });
}

// What both figures do: stand, build while upgrading, shake when hit, and fall.
void addActions(Skeleton& skeleton, const std::string& bone) {
    skeleton.animation("norm").scale(bone, {{0, 1}, {0.2, 1.03}, {0.4, 1}});
    skeleton.animation("upgrade").bob(bone, {0, -6}, 0.8);
    skeleton.animation("hit").rotate(bone, {{0, 0}, {0.08, -3}, {0.16, 3}, {0.24, 0}});
    skeleton.animation("fall").scale(bone, {{0, 1}, {0.5, 0.05}}).fade(bone, {{0, 1}, {0.5, 0}});
}

Skeleton figure(void (*add)(Skeleton&), const std::string& bone) {
    Skeleton skeleton;
    skeleton.bone(bone, "root");
    add(skeleton);
    addActions(skeleton, bone);
    return skeleton;
}

void writeBarn(const Site& site, const std::string& image) {
    site.zip(fmt::format("resource/tovin/farm/{{}}{}.zip", image), [&](const Output& zip) {
        // One atlas for all three figures: each figure's file names only its own pictures in it.
        Skeleton atlas;
        for (const char* bone : {"stable", "fence", "ruin"}) atlas.bone(bone, "root");
        addStable(atlas);
        addFence(atlas);
        addRuin(atlas);
        atlas.write(zip, image);
        figure(addFence, "fence").write(zip, image + "1");
        figure(addStable, "stable").write(zip, image + "2");
        Skeleton fallen;
        fallen.bone("ruin", "root");
        addRuin(fallen);
        fallen.animation("fall").scale("ruin", {{0, 0.4}, {0.3, 1.05}, {0.5, 1}}).fade("ruin", {{0, 0}, {0.2, 1}});
        fallen.write(zip, image + "fall");
        zip.picture(image + "3.png", {2 * kHalfWidth, 2 * kHalfHeight}, yard);
        zip.file(image + ".txt", "1");
    });
}

// A foal of the farm: the pony of that breed, with a foal's day of standing, strolling, nosing for food, sleeping
// and training.
void writeFoal(const Site& site, const std::string& image, int breed) {
    Skeleton foal = horseSkeleton(breed);
    foal.animation("stand") = foal.animation("idle");
    foal.animation("hungry") = foal.animation("Lose");
    foal.animation("workout") = foal.animation("cheers");
    site.zip(fmt::format("resource/tovin/farm/{{}}{}.zip", image), [&](const Output& zip) {
        foal.write(zip, image);
        zip.file(image + ".txt", "1");
    });
}

// Scaffolding that covers a building while it is upgraded: planks, a ladder and a hammer that knocks.
void writeBuildingSite(const Output& package) {
    Skeleton site;
    // The frame stands over the middle of the footprint, where the building itself rises.
    site.bone("frame", "root", {0, -180});
    site.bone("hammer", "frame", {60, -150});
    site.part("frame", "frame", {-130, -230, 260, 240}, [](Canvas& canvas) {
        for (const double x : {-110.0, -40.0, 40.0, 110.0}) {
            canvas.shape(rect({x - 6, -220, 12, 220}), vertical(kWood.lighter(0.2), kWood), kDarkWood, 2);
        }
        for (const double y : {-200.0, -130.0, -60.0}) {
            canvas.shape(rect({-124, y - 7, 248, 14}), vertical(kWood.lighter(0.3), kWood), kDarkWood, 2);
        }
        canvas.stroke(line({-110, -200}, {40, -60}), kDarkWood, 5);
        canvas.emoji("🚧", {0, -24}, 40);
    });
    site.part("hammer", "hammer", {-30, -30, 60, 60}, [](Canvas& canvas) { canvas.emoji("🔨", {0, 0}, 44); });
    site.animation("anim").rotate("hammer", {{0, 0}, {0.25, -35}, {0.5, 0}});
    site.write(package, "farm/building");
}

void build(const Site& site) {
    writeBarn(site, "barn1");
    // Each foal grows into the race horse of its breed.
    writeFoal(site, "foal1", 1);
    writeFoal(site, "foal2", 3);
    const Output package = site.package();
    Sound()
        .noise(0, 0.06, 1800, 0.06)
        .noise(0.12, 0.06, 1600, 0.06)
        .noise(0.24, 0.06, 1700, 0.05)
        .write(package, "farm/sound/mp3/horse_eat.mp3");
    Sound().notes(0, 0.08, "C5 E5 G5 C6", voices::kMarimba, 0.1).write(package, "farm/sound/mp3/horse_train.mp3");
    Sound().notes(0, 0.07, "C5 E5 G5 C6 E6:3", voices::kBell, 0.1).write(package, "sound/mp3/levelup.mp3");
    Sound()
        .noise(0, 0.05, 900, 0.1)
        .noise(0.2, 0.05, 900, 0.1)
        .noise(0.4, 0.05, 900, 0.1)
        .write(package, "farm/sound/mp3/building.mp3");
    writeBuildingSite(package);
    package.picture("farm/checkrewards.png", {72, 72},
                    [](Canvas& canvas) { sticker(canvas, "🎁", canvas.center(), 56); });
    // Over a grown foal: big enough to read on the whole farm's view.
    package.picture("farm/toInvent.png", {80, 80},
                    [](Canvas& canvas) { iconButton(canvas, canvas.box().inset(1), kGreen, "🏇"); });
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
