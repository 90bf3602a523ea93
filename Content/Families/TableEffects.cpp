// What plays over a board and its seats: the turn's bell, a run of kicks, flying coins, a ruin and an outright win.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Builds animated skeletons and writes each under its own path in the package. Every builder sets
// up bones and slots, gives them pictures drawn around the origin, and adds named animations that
// move, scale or fade them. Effects that must not show outside their animation use this
// transparent style for their slots, and their fade keys bring them into view. The times inside
// one effect depend on each other, so lengthening one track usually means adjusting the others.
constexpr SlotStyle kUnseen{kWhite.alpha(0)};

Skeleton turnBell() {
    Skeleton bell;
    // The clapper hangs on the bell's bone, so its own swing adds to the bell's, while the rays
    // stay apart on the root.
    bell.bone("rays", "root").bone("bell", "root", {0, -44}).bone("clapper", "bell");
    bell.part("rays", "rays", Box::around({}, {200, 200}), [](Canvas& canvas) { sunburst(canvas, {}, 100, kYellow); });
    // Added before the bell so that it lies behind it. The ball reaches down to y 93 and the
    // bell's rim to 80, which leaves the lower part in view.
    bell.part("clapper", "clapper", {-14, 66, 28, 32}, [](Canvas& canvas) {
        canvas.shape(circle({0, 83}, 10), shaded(kOrange), kInk, 2.5);
    });
    bell.part("bell", "bell", {-52, -16, 104, 104}, [](Canvas& canvas) {
        const Path body = svg("M0 4C26 4 30 26 31 44C32 58 38 64 44 70H-44C-38 64-32 58-31 44C-30 26-26 4 0 4Z");
        canvas.shape(body, horizontal({{0, kGold}, {0.3, kYellow.lighter(0.6)}, {1, kOrange}}), kInk, 2.5);
        canvas.shape(pill({-47, 67, 94, 13}), shaded(kGold), kInk, 2.5);
        const Path loop = svg("M0 4C-10-14-30-12-28 2C-28 16-10 14 0 4Z");
        // One loop is drawn on the left and mirrored to complete the bow.
        canvas.shape(loop + loop.mirrored(), shaded(kRed), kInk, 2);
        canvas.shape(circle({0, 3}, 6), shaded(kRed), kInk, 2);
    });
    bell.animation("animation")
        .swing("bell", 20, 1.2, 0, 3)
        .swing("clapper", 14, 1.2, 0.25, 3)
        .pulse("rays", 0.1, 1.2, 0, 3);
    return bell;
}

// Nothing hides it again, so it ends transparent.
Skeleton kickCombo() {
    Skeleton combo;
    // A single slot serves all the counts, and each animation puts its own picture in it.
    combo.bone("burst", "root", {0, -110}).slot("burst", "burst", "", kUnseen);
    for (int kicks = 2; kicks <= 12; ++kicks) {
        const std::string name = "x" + std::to_string(kicks);
        combo.picture(name, Box::around({}, {184, 144}), [=](Canvas& canvas) {
            // The color heats up over the first few counts: x2 is plain orange, x3 a third of the
            // way to red, and x5 fully red. min() holds it there, as x12 would otherwise give
            // 3.33.
            const Color heat = kOrange.mixed(kRed, std::min(1.0, (kicks - 2) / 3.0));
            canvas.shape(star({}, 86, 60, 12).scaled(1, 0.78), radial({}, 86, kYellow, heat), kInk, 3);
            canvas.text("×" + std::to_string(kicks), {}, captionStyle(64, kRed));
        });
        // Pops up to 1.3, rests at 1 until 1.1, then grows while it fades; scale and fade share
        // the times 1.1 and 1.4 so that they finish together.
        combo.animation(name)
            .show("burst", {{0, name}})
            .scale("burst", {{0, 0.2, Ease::Out}, {0.18, 1.3}, {0.35, 1}, {1.1, 1}, {1.4, 1.4}})
            .rotate("burst", {{0, -30, Ease::Out}, {0.35, -6}})
            .fade("burst", {{0, 1}, {1.1, 1}, {1.4, 0}});
    }
    return combo;
}

Skeleton watcherMark() {
    Skeleton mark;
    mark.bone("badge", "root", {-16, 0}).bone("eyes", "badge");
    mark.part("badge", "badge", Box::around({}, {60, 60}),
              [](Canvas& canvas) { card(canvas, canvas.box(), kCream, 28); });
    mark.part("eyes", "eyes", Box::around({}, {44, 44}), [](Canvas& canvas) { canvas.emoji("👀", {}, 34); });
    // Blinks by squashing the eyes to a tenth of their height at 2.3. They have a bone of their
    // own, so the badge keeps its shape.
    mark.animation("animation").stretch("eyes", {{0, {1, 1}}, {2.2, {1, 1}}, {2.3, {1, 0.1}}, {2.4, {1, 1}}});
    return mark;
}

// Coins spring out of a seat into a cluster, which the game carries to another seat, and drop in there. There are four
// sizes of payment.
Skeleton flyingCoins() {
    // Must stay in ascending order, because back() decides how many coins are created.
    constexpr std::array kCoinsBySize{3, 6, 10, 16};
    constexpr double kGoldenAngle = 137.5;
    Skeleton coins;
    coins.picture("coin", Box::around({}, {40, 40}), [](Canvas& canvas) { coin(canvas, {}, 15); });
    for (int i = 0; i < kCoinsBySize.back(); ++i) {
        const std::string name = "coin" + std::to_string(i);
        // Turning by the golden angle while the radius grows with the root of i packs the coins
        // evenly, from about 9 out for coin 0 to 51 for coin 15. Any first few coins already form
        // a compact cluster, so the smaller payments can use the same places.
        const Point place = Point::polar(13 * std::sqrt(i + 0.5), kGoldenAngle * i) + Point{0, -24};
        const double start = 0.025 * i;
        coins.bone(name, "root").slot(name, name, "coin", kUnseen);
        for (std::size_t size = 0; size < kCoinsBySize.size(); ++size) {
            // Coins beyond this size get no keys in its animations and stay unseen through their
            // slot's style.
            if (i >= kCoinsBySize[size]) continue;
            // Each coin waits for its start, then appears at once because of the step, shoots 18
            // past its place and drops back. Coin 15 starts at 0.375 and rests at 0.725.
            coins.animation("out" + std::to_string(size + 1))
                .fade(name, {{0, 0, Ease::Step}, {start, 1}})
                .scale(name, {{start, 0.3, Ease::Out}, {start + 0.3, 1}})
                .move(name, {{start, {}, Ease::Out}, {start + 0.2, place + Point{0, -18}}, {start + 0.35, place}});
            // Begins in the state where "out" ends, full size and in place, so the two join
            // without a jump. The coins then leave one after another for the origin and fade
            // during the last 0.1.
            coins.animation("in" + std::to_string(size + 1))
                .fade(name, {{0, 1}, {start + 0.2, 1}, {start + 0.3, 0}})
                .scale(name, {{0, 1}, {start, 1, Ease::In}, {start + 0.3, 0.4}})
                .move(name, {{0, place}, {start, place, Ease::In}, {start + 0.3, {}}});
        }
    }
    return coins;
}

// A pictogram that bursts over a seat and fades. The game places it 40 below the avatar's middle.
Skeleton seatStamp(const std::string& symbol, Color glow) {
    Skeleton stamp;
    // The offset of -40 lifts the stamp back to the avatar's middle. The rays hang on the stamp's
    // bone and therefore grow and swing with it.
    stamp.bone("stamp", "root", {0, -40}).bone("rays", "stamp");
    stamp.part(
        "rays", "rays", Box::around({}, {160, 160}), [=](Canvas& canvas) { sunburst(canvas, {}, 80, glow); }, kUnseen);
    stamp.part(
        "stamp", "stamp", Box::around({}, {100, 100}), [=](Canvas& canvas) { sticker(canvas, symbol, {}, 76); },
        kUnseen);
    // Refers to the animation held inside the stamp, so it is used up before the stamp is
    // returned.
    Animation& play = stamp.animation("animation");
    play.scale("stamp", {{0, 0.2, Ease::Out}, {0.25, 1.25}, {0.45, 1}}).swing("stamp", 6, 2.4, 0, 5);
    play.rotate("rays", {{0, 0, Ease::Linear}, {2.4, 90}});
    // Both slots get the same fade, which ends at 2.4 with the swing and the turn of the rays.
    for (const char* slot : {"rays", "stamp"}) play.fade(slot, {{0, 0}, {0.15, 1}, {2, 1}, {2.4, 0}});
    return stamp;
}

Output renaming(const Output& output, const std::string& from, const std::string& to) {
    std::vector<Output::Folder> folders = output.folders();
    for (Output::Folder& folder : folders) {
        // Wraps each folder's writer and swaps the name on an exact match; other names pass
        // unchanged. The old writer is copied into the closure before the assignment, as calling
        // folder.write from inside would lead back to the wrapper. The names are copied too,
        // because the new output outlives this call.
        folder.write = [=, write = folder.write](const std::string& name, const std::string& bytes) {
            write(name == from ? to : name, bytes);
        };
    }
    // The folders are a copy, so the output that was passed in still writes under the old name.
    return Output(std::move(folders));
}

void build(const Site& site) {
    const Output out = site.package();
    turnBell().write(out, "GameAnimation/dingdongj");
    kickCombo().write(out, "GameAnimation/combo");
    watcherMark().write(out, "GameAnimation/spec");
    // The one skeleton that is not named like its atlas.
    flyingCoins().write(renaming(out, "GameAnimation/kenpop.json", "GameAnimation/ken.json"), "GameAnimation/kenpop");
    seatStamp("🔥", kRed).write(out, "card/anim/chaybai");
    seatStamp("👑", kYellow).write(out, "card/anim/vetrang");
}

// Its constructor receives build(), which makes this object the file's single link to the toolkit.
const Family family(build);

}  // namespace
}  // namespace tovin::content
