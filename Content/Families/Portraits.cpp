// Pictures that the web server hands out: the computer players' avatars and the catalogue's items.
#include "Content/Art/Fairground.h"
#include "Content/Toolkit/Family.h"

namespace tovin::content {
namespace {

// A face's number is this plus its index, so the 24 faces take 101 to 124. Inserting or reordering
// faces changes which picture an existing number shows; new ones belong at the end.
constexpr int kFirstAvatar = 101;
constexpr std::array kFaces{"🦊", "🐼", "🐯", "🐰", "🐸",    "🐵", "🐨", "🐷", "🦁", "🐮", "🐱",    "🐶",
                            "🐻",    "🐹", "🐔", "🐧", "🦉", "🐺", "🐲", "🐙", "🦄", "🐭", "🦝", "🐤"};
constexpr std::array kGrounds{kTeal, kGreen, kBlue, kPurple, kPink, kYellow, kOrange};

// Like the other items, it is drawn around the origin; writeItems moves that to the middle of the
// picture.
void autumnBoard(Canvas& canvas) {
    card(canvas, {-54, -50, 108, 104}, rgb(0xf0b24e), 16);
    for (int seat = 0; seat < 4; ++seat) {
        // One corner square and one arm are drawn per seat, and a quarter turn for each seat
        // completes the board. The arm's dots fall at 13, 26 and 39, which leaves the centre free.
        canvas.at({}, 1, -90 * seat, [&] {
            canvas.shape(roundRect({18, 18, 25, 25}, 6), shaded(kSeatColors[seat]), kInk, 1.2);
            for (int y = 13; y < 44; y += 13) canvas.shape(circle({0, y}, 5.4), kCream, kInk, 1);
        });
    }
    sticker(canvas, "🍁", {32, -32}, 48);
}

void saddle(Canvas& canvas) {
    canvas.shape(roundRect({-42, -18, 84, 50}, 14), shaded(kRed), kInk, 2);
    canvas.stroke(roundRect({-36, -12, 72, 38}, 10), kGold, 2.5);
    canvas.shape(svg("M-24-16H22Q28 22 0 22Q-26 22-24-16Z"), shaded(kDarkWood.lighter(0.15)), kInk, 2);
    canvas.shape(rect({-4, -10, 8, 44}), kWood, kInk, 1.5);
    canvas.shape(svg("M-48-36Q-40-46-30-34Q0-14 30-38Q46-52 50-36Q44-4 0-4Q-42-4-48-36Z"), shaded(kWood), kInk, 2);
    const Path stirrup = svg("M-12 52Q-12 32 0 32Q12 32 12 52Z");
    // The wider ink stroke goes first, so that 1.5 of it shows on either side of the gold one.
    canvas.stroke(stirrup, kInk, 7);
    canvas.stroke(stirrup, kGold, 4);
}

void rosette(Canvas& canvas) {
    const Path tail = svg("M-22 0L-36 50L-20 44L-10 57L4 6Z");
    // The tails come before the rosette, which then covers their upper ends.
    for (const Path& each : {tail, tail.mirrored()}) canvas.shape(each, shaded(kBlue), kInk, 2);
    canvas.shape(star({0, -16}, 41, 34, 16), shaded(kBlue), kInk, 2);
    canvas.shape(circle({0, -16}, 24), shaded(kGold), kCream, 3);
    canvas.text("1", {0, -16}, captionStyle(34));
}

void goldenDice(Canvas& canvas) {
    fair::die(canvas, {22, -16}, 56, 16, 5, kGold);
    fair::die(canvas, {-20, 18}, 58, -12, 6, kGold);
    sparkle(canvas, {-34, -34}, 15, kYellow);
}

void writeAvatars(const Site& site) {
    const Output pictures = site.web("avatar/{}", {"Small/", "Normal/", "HD/"});
    for (std::size_t i = 0; i < kFaces.size(); ++i) {
        const std::string number = std::to_string(kFirstAvatar + i);
        // The drawing captures by reference, so it has to run before this pass of the loop ends.
        pictures.picture(number + ".png", {64, 64}, [&](Canvas& canvas) {
            // The grounds repeat after seven faces: index 7 gets the same teal as index 0.
            const Color ground = kGrounds[i % kGrounds.size()];
            canvas.fill(rect(canvas.box()), radial(canvas.center(), 44, ground.lighter(0.6), ground));
            sticker(canvas, kFaces[i], canvas.center(), 48);
        });
        // Every avatar number has its own version file beside the picture folders.
        site.web("avatar/").file("version" + number + ".txt", "1");
    }
}

void writeItems(const Site& site) {
    // The position decides the item's number: autumnBoard is 1 and goldenDice is 6. Reordering the
    // list would give existing numbers other pictures.
    const std::array<Drawing, 6> items{autumnBoard,
                                       [](Canvas& canvas) { fair::horseshoe(canvas, {}, 44); },
                                       [](Canvas& canvas) { sticker(canvas, "🥕", {}, 96, kInk); },
                                       saddle,
                                       rosette,
                                       goldenDice};
    const Output pictures = site.web("resource/tovin/Item/{}");
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The shop asks for "item" and the number, the loading screen for the number alone.
        for (const char* prefix : {"", "item"}) {
            // Both names get the same drawing. The shift to the centre, {60, 60} here, is what
            // lets the items use coordinates around the origin.
            pictures.picture(prefix + std::to_string(i + 1) + ".png", {120, 120},
                             [&](Canvas& canvas) { canvas.at(canvas.center(), [&] { items[i](canvas); }); });
        }
    }
}

void build(const Site& site) {
    writeAvatars(site);
    writeItems(site);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
