// The Loto table: sweets for balls, the ticket, the marks, the bag the numbers come from and the cry of a win.
#include "Content/Toolkit/BitmapFont.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Sound.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

using namespace voices;

// Draws the Loto table's pictures, builds its two skeletons and writes them out with a digit font
// and a winning tune. The balls share one size, so that the tick drawn by marked can take the
// place of a sweet without shifting. The sweets come from a function that returns a drawing, which
// build uses both for single balls and for the group in the waiting room picture. All output goes
// through the same package, except that the font passes through a wrapper that changes one file
// name on the way.
constexpr Size kBall{71, 71};
// Starts a slot fully transparent, so it stays hidden until a fade track raises it.
constexpr SlotStyle kUnseen{kWhite.alpha(0)};

// The returned drawing keeps its own copies of colour and topping, since it is used after this
// call has ended and its arguments may be gone.
Drawing sweet(Color color, const std::string& topping) {
    return [=](Canvas& canvas) {
        const Point middle = canvas.center();
        canvas.shadow(circle(middle, 31));
        canvas.shape(circle(middle, 31), radial(middle + Point{-8, -10}, 40, color.lighter(0.5), color.darker(0.15)),
                     color.darker(0.5), 2);
        canvas.shape(circle(middle, 19), kCream.alpha(0.92), color.darker(0.4), 1.5);
        canvas.emoji(topping, middle + Point{20, -20}, 18);
        canvas.gloss(circle(middle, 31), 0.35);
    };
}

// A ball's face when it has been marked: a green tick over the whole of it.
void marked(Canvas& canvas) {
    const Point middle = canvas.center();
    // Radius 34 covers the sweet's disc of 31, and with half the outline it reaches 35, just
    // inside the ball's half width of 35.5.
    canvas.shape(circle(middle, 34), radial(middle, 34, kGreen.lighter(0.3), kLeaf), kLeaf.darker(0.4), 2);
    canvas.stroke(polyline({middle + Point{-15, 0}, middle + Point{-4, 12}, middle + Point{17, -13}}), kWhite, 8);
}

Skeleton bag() {
    Skeleton sack;
    // Raised by half the picture's height, so the picture's lower edge lies on the skeleton's
    // origin.
    sack.bone("bag", "root", {0, -60});
    sack.part("bag", "bag", Box::around({}, {120, 120}), [](Canvas& canvas) {
        const Path body = svg("M-40 50C-58 20-46-18-18-30L-24-46H24L18-30C46-18 58 20 40 50Z");
        canvas.shadow(body);
        canvas.shape(body, vertical(kWood.lighter(0.3), kDarkWood), kInk, 2.5);
        canvas.stroke(line({-22, -34}, {22, -34}), kRed, 5);
        canvas.text("?", {0, 14}, captionStyle(40, kDarkWood));
    });
    sack.animation("normal").swing("bag", 3, 2.4, 0, 1);
    // Scale returns to 1 as the swing ends at 0.4, so the bag is back at its usual size.
    sack.animation("explode").scale("bag", {{0, 1, Ease::Out}, {0.15, 1.2}, {0.4, 1}}).swing("bag", 10, 0.4, 0, 1);
    return sack;
}

Skeleton bingoCry() {
    Skeleton cry;
    // The word sits on the outer bone and the rays on its child: both grow together, but the rays
    // turn while the word stays upright.
    cry.bone("burst", "root").bone("rays", "burst");
    cry.part(
        "rays", "rays", Box::around({}, {320, 320}), [](Canvas& canvas) { sunburst(canvas, {}, 160, kYellow); },
        kUnseen);
    cry.part(
        "word", "burst", Box::around({}, {300, 110}), [](Canvas& canvas) { canvas.text("BINGO!", {}, goldStyle(80)); },
        kUnseen);
    Animation& play = cry.animation("bingo");
    play.scale("burst", {{0, 0.2, Ease::Out}, {0.3, 1.3}, {0.5, 1}}).rotate("rays", {{0, 0, Ease::Linear}, {3, 120}});
    // One set of keys fades both slots, so rays and word come and go together; they vanish at 3,
    // just as the turning ends.
    for (const char* slot : {"rays", "word"}) play.fade(slot, {{0, 0}, {0.15, 1}, {2.6, 1}, {3, 0}});
    return cry;
}

// Wraps every folder's writer so that a file called exactly "from" is stored as "to"; other names
// and all bytes pass through unchanged.
Output renaming(const Output& output, const std::string& from, const std::string& to) {
    std::vector<Output::Folder> folders = output.folders();
    for (Output::Folder& folder : folders) {
        // The old writer is copied into the lambda before the field is replaced, so the new one
        // forwards to it and does not call itself.
        folder.write = [=, write = folder.write](const std::string& name, const std::string& bytes) {
            write(name == from ? to : name, bytes);
        };
    }
    return Output(std::move(folders));
}

void build(const Site& site) {
    const Output out = site.package();
    out.picture("loto/donut1.png", kBall, sweet(kPink, "🍩"));
    out.picture("loto/donut2.png", kBall, sweet(kOrange, "🍪"));
    out.picture("loto/grape.png", kBall, sweet(kPurple, "🍇"));
    out.picture("loto/milkcandy.png", kBall, sweet(kBlue, "🍬"));
    out.picture("loto/strawberry.png", kBall, sweet(kRed, "🍓"));
    out.picture("loto/true.png", kBall, marked);
    out.picture("loto/panel.png", {288, 288}, [](Canvas& canvas) { panel(canvas, canvas.box(), 10, 22); });
    out.picture("loto/minipanel.png", {78, 78}, [](Canvas& canvas) {
        card(canvas, canvas.box(), kCream, 8);
        // Lines at 19.5, 39 and 58.5 cut the 78 wide card into four by four cells.
        for (int i = 1; i < 4; ++i) {
            canvas.stroke(line({i * 19.5, 4}, {i * 19.5, 74}), kParchment.darker(0.2), 1);
            canvas.stroke(line({4, i * 19.5}, {74, i * 19.5}), kParchment.darker(0.2), 1);
        }
    });
    out.picture("loto/star.png", {18, 17}, [](Canvas& canvas) {
        canvas.shape(star(canvas.center(), 8.5, 3.8), shaded(kGold), kOrange.darker(0.3), 1);
    });
    out.picture("loto/add.png", {94, 94}, [](Canvas& canvas) { iconButton(canvas, canvas.box(), kGreen, "🎟️"); });
    out.picture("loto/history.png", {80, 80}, [](Canvas& canvas) { iconButton(canvas, canvas.box(), kBlue, "📜"); });
    out.picture("loto/waitingroom.png", {128, 124}, [](Canvas& canvas) {
        sweet(kRed, "🍓")(canvas);
        // A sweet draws itself at the canvas centre, so shifting the origin moves the whole of it:
        // this one lands at 38, 82. It overlaps the first because it is drawn later.
        canvas.at({-26, 20}, [&] { sweet(kPurple, "🍇")(canvas); });
        canvas.at({26, 20}, [&] { sweet(kBlue, "🍬")(canvas); });
    });
    // The plate behind short notices and the history of calls.
    out.picture("minigame/over9path.png", {48, 48},
                [](Canvas& canvas) { card(canvas, canvas.box(), kCream.alpha(0.94), 14); });
    bag().write(out, "loto/bag");
    bingoCry().write(out, "loto/bingo");
    // The font's description file loses its extension through the wrapper. Its characters are the
    // ten digits, so a score with a separator or sign would find no glyph for it.
    BitmapFont{.size = 30, .bottom = rgb(0xfff2c0), .outline = kInk, .characters = "0123456789"}.write(
        renaming(out, "fonts/minidigit.fnt", "fonts/minidigit"), "fonts/minidigit");
    Sound().notes(0, 0.09, "C5 E5 G5 C6 E6 G6:4", kBell, 0.12).write(out, "sound/win_loto.mp3");
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
