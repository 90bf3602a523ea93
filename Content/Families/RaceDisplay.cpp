// The buttons and dice around the race board.
#include "Content/Art/Fairground.h"
#include "Content/Art/Symbols.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"

namespace tovin::content {
namespace {

constexpr double kDieSide = 58;

// Its right quarter hangs beyond the screen, and the settings flag lies over its left edge.
void exitFlag(Canvas& canvas) {
    const Path cloth = svg("M13-4H50V62L30 76L13 64Z");
    canvas.shadow(cloth, {2});
    canvas.shape(cloth, shaded(kRed), kRed.darker(0.55), 2);
    canvas.dashed(svg("M17 44V61L30 70L46 59"), kCream.alpha(0.8), 1.5, 4, 4);
}

Symbol gear() {
    constexpr int kTeeth = 8;
    Path teeth;
    for (int i = 0; i < kTeeth; ++i) teeth += roundRect({-4, -20, 8, 10}, 2).rotated(360.0 * i / kTeeth);
    return {teeth, circle({}, 10.5), 8};
}

// Only the upper half of a tab reaches into the screen.
void tab(Canvas& canvas, double left, double width, Color color, const std::vector<std::string>& symbols) {
    button(canvas, {left, 0, width, 96}, color, Press::Up, 16);
    const double step = 50;
    double x = left + width / 2 - step * static_cast<double>(symbols.size() - 1) / 2;
    for (const std::string& symbol : symbols) {
        sticker(canvas, symbol, {x, 33}, 36);
        x += step;
    }
}

// It lights up under the dice when it is the player's turn.
void diceTray(Canvas& canvas) {
    const Box rim = canvas.box().inset(12);
    canvas.shadow(roundRect(rim, 26), {7, {}, kYellow});
    canvas.shape(roundRect(rim, 26), shaded(kGold, 0.3), kInk, 2);
    const Path felt = roundRect(rim.inset(7), 20);
    canvas.shape(felt, radial(rim.center(), 90, kRed, kRed.darker(0.4)), kGold.darker(0.5), 1.2);
    canvas.innerShadow(felt);
    sparkle(canvas, rim.at(0.06, 0.08), 11);
    sparkle(canvas, rim.at(0.95, 0.88), 8);
}

Skeleton rollingDie() {
    constexpr double kSeconds = 0.7;
    Skeleton roll;
    roll.bone("hop", "root").bone("die", "hop").slot("die", "die", "1");
    std::vector<Key<std::string>> faces;
    for (const int face : {1, 4, 2, 6, 3, 5}) {
        const std::string name = std::to_string(face);
        roll.picture(name, Box::around({}, {72, 72}),
                     [=](Canvas& canvas) { fair::die(canvas, {}, kDieSide, 0, face); });
        faces.push_back({kSeconds * static_cast<double>(faces.size()) / 6, name});
    }
    roll.animation("animation")
        .show("die", faces)
        .spin("die", kSeconds)
        .move("hop", {{0, {}, Ease::Out},
                      {0.2, {-6, -38}, Ease::In},
                      {0.4, {}, Ease::Out},
                      {0.55, {4, -16}, Ease::In},
                      {kSeconds, {}}});
    return roll;
}

void build(const Site& site) {
    const struct {
        std::string file;
        Size size;
        Drawing drawing;
    } pictures[] = {
        {"UI/redflag.png", {60, 82}, exitFlag},
        {"UI/x_icon.png",
         {32, 44},
         [](Canvas& canvas) {
             emboss(canvas, symbols::cross(), {15, 26}, 24, kRed);
         }},
        {"UI/setting_icon.png",
         {44, 48},
         [](Canvas& canvas) {
             emboss(canvas, gear(), {22, 28}, 31, kGreen);
         }},
        // The shop's left quarter is off the screen, and the inventory starts a quarter of its own width in.
        {"UI/ingame_shop.png", {76, 128}, [](Canvas& canvas) { tab(canvas, 19, 57, kPurple, {"🛒"}); }},
        {"UI/ingame_invent.png",
         {196, 128},
         [](Canvas& canvas) {
             tab(canvas, 9, 176, kOrange, {"🎒", "🐴", "🥕"});
         }},
        {"UI/SS.png",
         {60, 52},
         [](Canvas& canvas) {
             iconButton(canvas, {8, 0, 52, 52}, kTeal, "📷");
         }},
        // Drawn off centre, clear of the dialog's frame.
        {"UI/spect.png",
         {76, 56},
         [](Canvas& canvas) {
             sticker(canvas, "👀", {55, 23}, 32);
         }},
        // The dice's hit area.
        {"UI/transparent.png", {170, 110}, [](Canvas&) {}},
        {"UI/dicebase.png", {188, 122}, diceTray},
    };
    const Output out = site.package();
    for (const auto& [file, size, drawing] : pictures) out.picture(file, size, drawing);
    for (int face = 1; face <= 6; ++face) {
        out.picture("GameAnimation/dice/" + std::to_string(face) + ".png", {68, 72},
                    [=](Canvas& canvas) { fair::die(canvas, canvas.center(), kDieSide, 0, face); });
    }
    rollingDie().write(out, "GameAnimation/rolldice");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
