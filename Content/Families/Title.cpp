// What is seen before the lobby: the logo, still and animated, and the loading screen.
#include "Content/Art/Fairground.h"
#include "Content/Art/Horse.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"

namespace tovin::content {
namespace {

constexpr Size kScreen{960, 640};

// The center is measured from the logo's own origin and the angle is in degrees clockwise, so the
// row fans out: T leans 9 to the left, N 9 to the right.
struct Letter {
    const char* text;
    Point center;
    double angle;
};
constexpr std::array<Letter, 5> kLetters{
    {{"T", {-142, 14}, -9}, {"O", {-64, 4}, -4}, {"V", {20, 2}, 1}, {"I", {82, 5}, 4}, {"N", {142, 14}, 9}}};
constexpr Point kCrest{0, -62};
constexpr Point kBanner{0, 80};

// Builds depth from stacked copies of one path, drawn from back to front. The ink strokes are 22
// wide and so reach 11 beyond the edge; the orange one reaches 5.5 but sits 4 lower, so it shows
// mainly under the gold face, whose own outline reaches 4.
void letter(Canvas& canvas, const Letter& letter) {
    canvas.at({}, 1, letter.angle, [&] {
        const Path outline = lettering(letter.text, 132).path;
        // Putting the middle of the bounds on the origin makes the letter turn about its own
        // middle.
        const Path glyph = outline.moved(outline.bounds().center() * -1);
        canvas.stroke(glyph.moved({0, 7}), kInk, 22);
        canvas.stroke(glyph, kInk, 22);
        canvas.stroke(glyph.moved({0, 4}), rgb(0xd4600f), 11);
        const Paint gold = vertical({{0, rgb(0xfffbd2)}, {0.45, kGold}, {1, kOrange}});
        canvas.shape(glyph, gold, rgb(0xffe98a), 4);
    });
}

void crest(Canvas& canvas) {
    fair::die(canvas, {-104, -6}, 58, -20, 1);
    fair::die(canvas, {104, -6}, 58, 18, 6);
    canvas.shape(circle({0, -26}, 66), shaded(kGold), kInk, 4);
    canvas.shape(circle({0, -26}, 57), radial({0, -40}, 70, kSky.lighter(0.6), kBlue), kInk, 2);
    canvas.at({0, -36}, 0.95, [&] { drawHorsePortrait(canvas, 1); });
}

void banner(Canvas& canvas) {
    ribbon(canvas, Box::around({}, {330, 54}));
    for (int i = -2; i <= 2; ++i)
        canvas.shape(star({i * 40, -5}, 14 - std::abs(i) * 2, 6 - std::abs(i)), kCream, kInk, 1.2);
}

void stillLogo(Canvas& canvas) {
    canvas.at({220, 180}, [&] {
        canvas.at(kCrest, [&] { crest(canvas); });
        canvas.at(kBanner, [&] { banner(canvas); });
        for (const Letter& each : kLetters) canvas.at(each.center, [&] { letter(canvas, each); });
    });
}

Skeleton animatedLogo() {
    Skeleton logo;
    Animation& entry = logo.animation("animation");
    // Bone, part and scale keys share one name, so a name may be used only once; the five letters
    // are distinct. A piece stays at scale 0 until its start, overshoots to 1.2 and settles at 1:
    // the crest starts at 0.6, peaks at 0.82 and rests at 1.0. The places are those of stillLogo,
    // so at rest both logos have the same layout.
    const auto popIn = [&](const std::string& name, Point place, Box bounds, double start, Drawing drawing) {
        logo.bone(name, "root", place).part(name, name, bounds, std::move(drawing));
        entry.scale(name, {{0, 0}, {start, 0, Ease::Out}, {start + 0.22, 1.2}, {start + 0.4, 1}});
    };
    popIn("crest", kCrest, {-150, -104, 300, 154}, 0.6, crest);
    popIn("banner", kBanner, {-170, -30, 340, 60}, 0.8, banner);
    double start = 0.05;
    for (const Letter& each : kLetters) {
        popIn(each.text, each.center, {-62, -70, 124, 146}, start, [each](Canvas& canvas) { letter(canvas, each); });
        start += 0.1;
    }
    return logo;
}

void openSky(Canvas& canvas) {
    canvas.fill(rect(canvas.box()), radial(canvas.center(), 600, rgb(0xd9f4ff), kSky));
    sunburst(canvas, canvas.center(), 700, kWhite.alpha(0.55), 18);
    for (const auto& [place, width] : {std::pair<Point, double>{{130, 120}, 190},
                                       {{830, 170}, 150},
                                       {{90, 590}, 330},
                                       {{860, 580}, 380},
                                       {{470, 640}, 420}}) {
        cloud(canvas, place, width);
    }
}

void raceDay(Canvas& canvas) {
    fair::countryside(canvas, canvas.box(), 310);
    cloud(canvas, {130, 130}, 150);
    cloud(canvas, {610, 110}, 120);
    canvas.at({800, 150}, 1.1, [&] { fair::airBalloon(canvas); });
    // The sails are placed inside the mill's own frame, so the hub point is scaled by 1.2 along
    // with the mill and the two stay joined.
    canvas.at({96, 340}, 1.2, [&] {
        fair::mill(canvas);
        canvas.at(fair::kMillHub, [&] { fair::millSails(canvas); });
    });
    canvas.at({250, 366}, 0.7, [&] { fair::stall(canvas); });
    canvas.at({710, 366}, 0.75, [&] { fair::tent(canvas); });
    canvas.at({866, 362}, 0.7, [&] { fair::barn(canvas); });
    canvas.at({480, 372}, 0.8, [&] { fair::gate(canvas); });
    trail(canvas, svg("M-80 490Q480 520 1040 490"), 140);
    fence(canvas, {-10, 416}, {970, 416}, 36);
    for (const auto& [breed, foot] :
         {std::pair<int, Point>{5, {130, 500}}, {6, {360, 540}}, {4, {590, 510}}, {1, {820, 545}}}) {
        groundShadow(canvas, foot, 64, 11);
        // The shadow goes first to lie under the hooves; the scale of -1 mirrors the horse about
        // its foot without moving it.
        canvas.stretched(foot, -1, 1, [&] { drawHorse(canvas, breed, HorseStance::Galloping); });
    }
    flowers(canvas, {0, 590, 960, 46}, 46, 6);
    bunting(canvas, {-10, 4}, {480, -4}, 36, 34);
    bunting(canvas, {480, -4}, {970, 4}, 36, 34);
}

void build(const Site& site) {
    const Output package = site.package();
    package.picture("UI/BG.jpg", kScreen, openSky);
    package.picture("UI/bg_loading.jpg", kScreen, raceDay);
    package.picture("UI/tovinlogo.png", {440, 330}, stillLogo);
    animatedLogo().write(package, "GameAnimation/logo");

    // One size for both pictures keeps them aligned when laid on each other. The trough is inset
    // by 2 and its outline of 2 fills the picture to the edge; the green bar is inset by 4, which
    // leaves it 512 by 18 inside the 516 by 22 trough.
    constexpr Size kBar{520, 26};
    package.picture("UI/bar2.png", kBar, [](Canvas& canvas) {
        canvas.shape(pill(canvas.box().inset(2)), vertical(kInk, kDarkWood), kCream, 2);
    });
    package.picture("UI/bar.png", kBar, [](Canvas& canvas) {
        const Path bar = pill(canvas.box().inset(4));
        canvas.fill(bar, shaded(kGreen.darker(0.15)));
        canvas.gloss(bar, 0.25);
    });
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
