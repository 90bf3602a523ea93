// The farm's heads-up display: the buttons at its edges, the tools and buttons of the option bar, the status bubble's
// experience bar, the storehouse badge, the social side's button, and their sounds.
#include "Content/Art/Fairground.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Sound.h"

namespace tovin::content {
namespace {

struct Icon {
    const char* file;
    Size size;
    Color color;
    const char* symbol;
};

// Each on a round badge of its own colour, like the option bar's others.
constexpr Icon kIcons[] = {
    {"farm/info.png", {64, 64}, kBlue, "ℹ️"},
    {"farm/addhorse.png", {64, 64}, kGreen, "🐎"},
    {"farm/delhorse.png", {64, 64}, kRed, "🐎"},
    {"farm/iconinvent.png", {64, 64}, kOrange, "📦"},
    {"farm/reportattackericon.png", {96, 96}, kBlue, "📜"},
    {"farm/social.png", {80, 80}, kGreen, "👨‍🌾"},
};

void arrowButton(Canvas& canvas, bool forward) {
    const Box box = canvas.box().inset(3);
    const Path badge = circle(box.center(), box.width / 2);
    canvas.shadow(badge, {4, {0, 2}, kInk.alpha(0.3)});
    canvas.shape(badge, vertical(kYellow.lighter(0.25), kOrange), kDarkWood, 3);
    canvas.gloss(badge);
    const Point c = box.center();
    const double d = forward ? 1 : -1;
    canvas.shape(polygon({{c.x - 7 * d, c.y - 12}, {c.x + 10 * d, c.y}, {c.x - 7 * d, c.y + 12}}), kWhite, kDarkWood,
                 2);
}

void tools(const Output& package) {
    for (const auto& icon : kIcons) {
        package.picture(icon.file, icon.size, [&icon](Canvas& canvas) {
            iconButton(canvas, canvas.box().inset(2), icon.color, icon.symbol);
            if (std::string_view(icon.file) == "farm/delhorse.png") {
                canvas.outlined(kInk, 1.5, [&] { canvas.stroke(line({14, 14}, {50, 50}), kRed, 6); });
            }
        });
    }
    package.picture("farm/next.png", {48, 48}, [](Canvas& canvas) { arrowButton(canvas, true); });
    package.picture("farm/previos.png", {48, 48}, [](Canvas& canvas) { arrowButton(canvas, false); });
}

// The status bubble's experience bar, drawn lying down; the bubble stands it up.
void experienceBar(const Output& package) {
    package.picture("farm/exp_base.png", {200, 36}, [](Canvas& canvas) {
        canvas.shape(pill(canvas.box().inset(3)), kParchment.darker(0.15), kDarkWood, 4);
    });
    package.picture("farm/exp.png", {200, 36}, [](Canvas& canvas) {
        const Path bar = pill(canvas.box().inset(6));
        canvas.shape(bar, vertical(kTeal.lighter(0.35), kTeal.darker(0.1)), kTeal.darker(0.3), 2);
        canvas.gloss(bar);
    });
}

void storehouseBadge(const Output& package) {
    package.picture("farm/bginvent.png", {100, 100}, [](Canvas& canvas) {
        const Path ring = circle(canvas.center(), 46);
        canvas.shadow(ring, {6, {0, 3}, kInk.alpha(0.3)});
        canvas.shape(ring, radial(canvas.center(), 50, kCream, kParchment), kWood, 5);
    });
}

void sounds(const Output& package) {
    Sound()
        .noise(0, 0.05, 5000, 0.08)
        .notes(0.04, 0.04, "E6 C6", voices::kBell, 0.06)
        .write(package, "farm/sound/mp3/take_photo.mp3");
    Sound()
        .notes(0, 0.05, "C5 E5 G5", voices::kMarimba, 0.1)
        .noise(0.12, 0.1, 700, 0.06)
        .write(package, "farm/sound/mp3/crop_into_silo.mp3");
    // Before a raid: a drum and a rising call, over and over while the horses are set down.
    constexpr double kBeat = 0.3;
    Sound tense;
    tense.notes(0, kBeat, "A3 - A3 - C4 - A3 -  D4 - C4 - A3 - E3 -", voices::kPluck, 0.12);
    tense.notes(0, kBeat * 2, "A4:2 C5:2 D5:2 E5:2", voices::kFlute, 0.05);
    tense.loop(kBeat * 16).write(package, "farm/sound/mp3/bg_beforce_battle.mp3");
}

void build(const Site& site) {
    const Output package = site.package();
    tools(package);
    experienceBar(package);
    storehouseBadge(package);
    sounds(package);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
