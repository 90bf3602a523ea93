// The Tien Len table: fifty-two cards and their back, the felt, the toolbar and its buttons, and the effects of cuts,
// buzzes and counted cards.
#include <fmt/format.h>

#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"
#include "Content/Toolkit/Sound.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

using namespace voices;

// Draws the card table's pictures and writes its short animations and sounds. A card is known by
// two indexes, a rank into kRanks and a suit from 0 to 3, and drawCard turns them into a face that
// the deck, the table icons and the falling 2 all reuse. The animated effects are built as
// skeletons, mostly from slots that start unseen and are faded in and out by their own animation.
// build ties it together: pictures first, then skeletons, then sounds.
constexpr Size kCard{94, 140};
constexpr Color kCardRed = rgb(0xd2232a);
constexpr Color kCardBlack = rgb(0x1f2430);
constexpr Color kFelt = rgb(0x2f8f5b);
// A slot in this style stays invisible until an animation fades it in, so nothing flashes up
// before the effect starts.
constexpr SlotStyle kUnseen{kWhite.alpha(0)};
const Voice kClick{{1, 0, 0.3, 0, 0.1}, 0.001, 55, 0.01};
const Voice kSigh{{1, 0.1}, 0.02, 1.5, 0.06, 0.02};
// Ordered by strength in Tien Len, from 3 up to 2. The index is the rank used below: 7 is the
// "10", 8 to 10 are J, Q and K, 11 is the ace and 12 is the 2.
constexpr const char* kRanks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};

// Each suit as a path about the origin, about two units high; y runs down.
Path heart() {
    return svg(
        "M0 0.95C-0.55 0.45-1 0.05-1-0.4C-1-0.8-0.7-1-0.45-1C-0.2-1-0.05-0.85 0-0.65"
        "C0.05-0.85 0.2-1 0.45-1C0.7-1 1-0.8 1-0.4C1 0.05 0.55 0.45 0 0.95Z");
}

// Suits run 0 spade, 1 club, 2 diamond, 3 heart. suitColor, the file names and the names in
// fallingTwo rely on this order.
Path suitShape(int suit) {
    switch (suit) {
        // A spade is the heart turned upside down by the negative y scale and raised a little,
        // with a triangle added as its stem.
        case 0: return heart().scaled(1, -1).moved({0, -0.15}) + polygon({{0, 0.3}, {0.35, 1}, {-0.35, 1}});
        case 1:
            return circle({0, -0.5}, 0.45) + circle({-0.5, 0.2}, 0.45) + circle({0.5, 0.2}, 0.45) +
                   polygon({{0, -0.1}, {0.35, 1}, {-0.35, 1}});
        case 2: return polygon({{0, -1}, {0.72, 0}, {0, 1}, {-0.72, 0}});
        default: return heart();
    }
}

Color suitColor(int suit) {
    // Diamonds and hearts, 2 and 3, are red; spades and clubs are black.
    return suit >= 2 ? kCardRed : kCardBlack;
}

void suit(Canvas& canvas, int suitIndex, Point center, double radius) {
    // The shapes are about two units high, so scaling by radius makes a sign about twice radius
    // high. Scaling comes before moving, while the shape still lies about the origin.
    canvas.shape(suitShape(suitIndex).scaled(radius).moved(center), suitColor(suitIndex),
                 suitColor(suitIndex).darker(0.3), 1);
}

void cardFace(Canvas& canvas, const Box& box) {
    // The inset leaves room for the outline, half of which falls outside the path and would be cut
    // off at the picture's edge.
    const Path face = roundRect(box.inset(1.5), 9);
    canvas.shape(face, vertical(kWhite, rgb(0xf4f1ea)), rgb(0x8a8174), 1.5);
}

// The rank stands large in the corners, so that a card reads when only its left edge shows.
void drawCard(Canvas& canvas, int rank, int suitIndex) {
    const Box box = canvas.box();
    cardFace(canvas, box);
    const Color ink = suitColor(suitIndex);
    // Rank 7 is "10", the only label with two characters, and gets a smaller size to fit the
    // corner.
    const TextStyle corner{.size = rank == 7 ? 30.0 : 34.0, .fill = ink, .outline = ink, .outlineWidth = 0};
    const auto corners = [&](bool flipped) {
        const double angle = flipped ? 180 : 0;
        // The second pass starts from the lower right corner and turns by 180 degrees, so the same
        // coordinates serve both: the rank at 19, 22 lands at 75, 118.
        canvas.at(flipped ? Point{kCard.width, kCard.height} : Point{}, 1, angle, [&] {
            canvas.text(kRanks[rank], {19, 22}, corner);
            suit(canvas, suitIndex, {19, 50}, 10);
        });
    };
    corners(false);
    corners(true);
    const Point middle{kCard.width / 2, kCard.height / 2};
    // J, Q and K get a framed letter with a small suit sign; all other ranks show one large sign,
    // largest on the ace.
    if (rank >= 8 && rank <= 10) {
        const Box portrait = Box::around(middle, {44, 70});
        canvas.shape(roundRect(portrait, 6), vertical(ink.lighter(0.85), ink.lighter(0.65)), ink, 2);
        canvas.text(kRanks[rank], middle + Point{0, -14},
                    {.size = 34, .fill = ink, .outline = kWhite, .outlineWidth = 2});
        suit(canvas, suitIndex, middle + Point{0, 22}, 11);
    } else {
        suit(canvas, suitIndex, middle, rank == 11 ? 28 : 20);
    }
}

void drawBack(Canvas& canvas) {
    const Box box = canvas.box();
    const Path face = roundRect(box.inset(1.5), 9);
    canvas.shape(face, kWhite, rgb(0x8a8174), 1.5);
    const Path inner = roundRect(box.inset(7), 6);
    canvas.shape(inner, vertical(kRed, kRed.darker(0.35)), kRed.darker(0.5), 1.5);
    // The stripes run far past the card, so they are clipped to the red panel to keep the white
    // border clean.
    canvas.clipped(inner, [&] {
        // Each stripe moves 140 sideways as it falls 140, so the first must start at -140 to fill
        // the lower left corner.
        for (double x = -140; x < 140; x += 14) canvas.stroke(line({x, 0}, {x + 140, 140}), kWhite.alpha(0.18), 3);
        // The other slant needs starts on the right instead: a stripe through the lower right
        // corner at 94, 140 begins at 234, hence the limit of 240.
        for (double x = 0; x < 240; x += 14) canvas.stroke(line({x, 0}, {x - 140, 140}), kWhite.alpha(0.18), 3);
    });
    canvas.emoji("🐴", box.center(), 40);
}

void felt(Canvas& canvas) {
    const Box box = canvas.box();
    const Path rim = roundRect(box, 150);
    canvas.shadow(rim);
    canvas.shape(rim, vertical(kWood.lighter(0.2), kDarkWood), kInk, 3);
    // The corner radius shrinks along with the inset, 150, 130 and 110, so that the wooden rim and
    // the white line keep a nearly even distance round the corners.
    const Path cloth = roundRect(box.inset(22), 130);
    canvas.shape(cloth, radial(box.center(), 420, kFelt.lighter(0.25), kFelt.darker(0.25)), kFelt.darker(0.5), 2);
    canvas.stroke(roundRect(box.inset(44), 110), kWhite.alpha(0.25), 3);
}

Drawing gameName(const std::string& title, const std::string& symbol) {
    // Captured by value, because the strings are temporaries made for the call and the drawing is
    // run after this function has returned.
    return [=](Canvas& canvas) {
        canvas.emoji(symbol, canvas.center() + Point{0, -40}, 90);
        canvas.text(title, canvas.center() + Point{0, 55}, captionStyle(56, kFelt));
    };
}

void toolbar(Canvas& canvas) {
    const Box box = canvas.box();
    // The bar is made taller than the picture, from 6 to 108 in a height of 72, so its lower
    // rounded corners fall outside and it seems to rise from the bottom edge.
    const Path bar = roundRect({box.x, box.y + 6, box.width, box.height + 30}, 22);
    canvas.shadow(bar);
    canvas.shape(bar, vertical(kWood.lighter(0.3), kWood), kInk, 2.5);
    canvas.stroke(line({24, 16}, {box.width - 24, 16}), kWhite.alpha(0.35), 3);
}

Skeleton burst(const std::string& action, const std::string& symbol, Color glow, double size) {
    Skeleton effect;
    // The rays hang from the burst bone, so they follow its scaling and swinging and add their own
    // turn on top.
    effect.bone("burst", "root").bone("rays", "burst");
    // size is the radius of the rays, so their picture is twice as wide. It is added before the
    // symbol so as to lie behind it.
    effect.part(
        "rays", "rays", Box::around({}, {2 * size, 2 * size}),
        [=](Canvas& canvas) { sunburst(canvas, {}, size, glow); }, kUnseen);
    effect.part(
        "burst", "burst", Box::around({}, {size, size}),
        [=](Canvas& canvas) { sticker(canvas, symbol, {}, size * 0.8); }, kUnseen);
    Animation& play = effect.animation(action);
    play.scale("burst", {{0, 0.2, Ease::Out}, {0.25, 1.3}, {0.45, 1}}).swing("burst", 8, 1.6, 0, 3);
    play.rotate("rays", {{0, 0, Ease::Linear}, {1.8, 80}});
    // Both slots share one fade, in by 0.12 seconds and gone at 1.8, the moment when the rays stop
    // turning.
    for (const char* slot : {"rays", "burst"}) play.fade(slot, {{0, 0}, {0.12, 1}, {1.4, 1}, {1.8, 0}});
    return effect;
}

// A 2 that is cut spins and falls, showing its suit.
Skeleton fallingTwo() {
    Skeleton two;
    // The slot starts without a picture; each of the four animations puts in its own 2 with show,
    // so one bone and one slot serve all suits.
    two.bone("card", "root").slot("card", "card", "", kUnseen);
    // These become the animation names as they stand, mixed capitals included, and their order
    // must follow the suit indexes.
    const char* names[] = {"Spade", "club", "diamond", "Heart"};
    for (int each = 0; each < 4; ++each) {
        const std::string picture = std::string("two") + names[each];
        two.picture(picture, Box::around({}, {kCard.width * 0.8, kCard.height * 0.8}), [=](Canvas& canvas) {
            // drawCard lays a card out from its upper left corner. Shifting by half of the scaled
            // size, 37.6 and 56, brings its middle to the bone, so that it spins about its centre.
            canvas.at({-kCard.width * 0.4, -kCard.height * 0.4}, 0.8, [&] { drawCard(canvas, 12, each); });
        });
        two.animation(names[each])
            .show("card", {{0, picture}})
            .scale("card", {{0, 1.4, Ease::Out}, {0.3, 1}})
            .rotate("card", {{0, -20}, {0.6, 10}, {1.2, 35}})
            .move("card", {{0, {}}, {0.6, {0, 10}}, {1.2, {20, 80}, Ease::In}})
            .fade("card", {{0, 0}, {0.1, 1}, {0.9, 1}, {1.3, 0}});
    }
    return two;
}

// Tears that run from a 2 left in a hand.
Skeleton runningTwo() {
    Skeleton tears;
    tears.bone("drop", "root");
    tears.part(
        "drop", "drop", Box::around({}, {90, 90}),
        [](Canvas& canvas) {
            sunburst(canvas, {}, 44, kGold.alpha(0.8), 10);
            canvas.emoji("💸", {}, 48);
        },
        kUnseen);
    // The drop is gone at 2.2 seconds; the scale has settled at 0.5, so the rest of the time it
    // only stands and fades.
    tears.animation("dotheo")
        .scale("drop", {{0, 0.3, Ease::Out}, {0.3, 1.2}, {0.5, 1}})
        .fade("drop", {{0, 0}, {0.1, 1}, {1.6, 1}, {2.2, 0}});
    return tears;
}

Skeleton buzz() {
    Skeleton bell;
    bell.bone("bell", "root");
    bell.part(
        "bell", "bell", Box::around({}, {110, 110}),
        [](Canvas& canvas) {
            sunburst(canvas, {}, 54, kYellow, 12);
            canvas.emoji("📣", {}, 64);
        },
        kUnseen);
    bell.animation("animation")
        .swing("bell", 18, 0.3, 0, 5)
        .scale("bell", {{0, 0.4, Ease::Out}, {0.2, 1.1}, {0.4, 1}})
        .fade("bell", {{0, 0}, {0.1, 1}, {1.3, 1}, {1.6, 0}});
    return bell;
}

Skeleton ring() {
    Skeleton glow;
    glow.bone("ring", "root");
    // No kUnseen here: this animation has no fade, so the slot has to be visible from the start.
    glow.part("ring", "ring", Box::around({}, {96, 96}), [](Canvas& canvas) {
        canvas.stroke(circle({}, 40), kGold, 7);
        canvas.stroke(circle({}, 40), kWhite.alpha(0.6), 2);
    });
    glow.animation("animation").pulse("ring", 0.12, 1.2).rotate("ring", {{0, 0, Ease::Linear}, {1.2, 60}});
    return glow;
}

void build(const Site& site) {
    const Output out = site.package();
    for (int rank = 0; rank < 13; ++rank) {
        for (int each = 0; each < 4; ++each) {
            // The name is the rank's label followed by the suit counted from 1: the 3 of spades is
            // card/31.png and the 10 of hearts is card/104.png. The indexes are captured by value,
            // so each drawing keeps its own card.
            out.picture(fmt::format("card/{}{}.png", kRanks[rank], each + 1), kCard,
                        [=](Canvas& canvas) { drawCard(canvas, rank, each); });
        }
    }
    out.picture("card/backvert.png", kCard, drawBack);
    out.picture("card/newbase.png", {880, 470}, felt);
    out.picture("card/tienlen.png", {360, 200}, gameName("TIẾN LÊN", "🃏"));
    out.picture("card/demla.png", {360, 200}, gameName("ĐẾM LÁ", "🔢"));
    out.picture("card/mauthauicon2.png", {360, 200}, gameName("MẬU BINH", "♥️"));
    out.picture("card/mauthauwaiting.png", {128, 124}, [](Canvas& canvas) {
        for (int each = 0; each < 3; ++each) {
            // A fan of three half-size cards, ace, king and queen, turned by -18, 0 and 18
            // degrees, each 24 further right and 4 higher than the last.
            canvas.at({40.0 + 24 * each, 66.0 - 4 * each}, 0.5, -18.0 + 18 * each, [&] {
                // Half a card back from the turning point, so that each card tilts about its
                // middle and not its corner.
                canvas.at({-47, -70}, [&] { drawCard(canvas, 11 - each, each + 1); });
            });
        }
    });
    out.picture("card/Toolbar.png", {960, 72}, toolbar);
    out.picture("card/Bigredbtn.png", {130, 58}, [](Canvas& canvas) { button(canvas, canvas.box(), kRed); });
    out.picture("card/Bigredbtn_tap.png", {130, 58},
                [](Canvas& canvas) { button(canvas, canvas.box(), kRed, Press::Down); });
    out.picture("card/countdownbase.png", {140, 22}, [](Canvas& canvas) { well(canvas, canvas.box(), kCream, 11); });
    // The same size as countdownbase, but inset by 3, so that the rim of the well still shows when
    // the bar is laid over it.
    out.picture("card/countdown.png", {140, 22}, [](Canvas& canvas) {
        canvas.shape(pill(canvas.box().inset(3)), shaded(kGreen), kLeaf.darker(0.3), 1.5);
    });
    out.picture("card/clock.png", {40, 40}, [](Canvas& canvas) { canvas.emoji("⏰", canvas.center(), 34); });
    // The tables hang the buzz button 15 below the screen's edge and 30 from a side: the button keeps to the top of its
    // picture and clear of its sides, so that all of it shows.
    out.picture("card/Buzz.png", {70, 85}, [](Canvas& canvas) { iconButton(canvas, {5, 5, 60, 60}, kOrange, "📣"); });
    out.picture("card/glow.png", {60, 150}, [](Canvas& canvas) {
        canvas.fill(rect(canvas.box()),
                    horizontal({{0, kWhite.alpha(0)}, {0.5, kWhite.alpha(0.55)}, {1, kWhite.alpha(0)}}));
    });
    out.picture("card/cardroom.png", {128, 124}, [](Canvas& canvas) {
        // The 2 of hearts on the next line is painted later and overlaps this ace of spades.
        canvas.at({64, 64}, 0.55, -12, [&] { canvas.at({-47, -70}, [&] { drawCard(canvas, 11, 0); }); });
        canvas.at({78, 62}, 0.55, 14, [&] { canvas.at({-47, -70}, [&] { drawCard(canvas, 12, 3); }); });
    });

    fallingTwo().write(out, "card/anim/baibay");
    // Both cuts use the same effect; the first argument is the name under which the animation is
    // stored, and it differs between the two files.
    burst("1cardC", "🔥", kOrange, 150).write(out, "card/anim/chatheo");
    burst("animation", "💣", kRed, 170).write(out, "card/anim/chatde");
    runningTwo().write(out, "card/anim/chayheo");
    buzz().write(out, "card/anim/buzz");
    ring().write(out, "loto/ring");

    // The table only describes the sounds; the loop after it writes each one to the path it is
    // paired with.
    const std::pair<const char*, Sound> effects[] = {
        {"sound/desk_new_card.mp3", Sound().noise(0, 0.05, 3500, 0.12).tone(0, 0.04, 900, kClick, 0.06)},
        {"sound/desk_player_turn.mp3", Sound().notes(0, 0.08, "C6 E6", kMarimba, 0.1)},
        {"sound/chatheo.mp3", Sound().notes(0, 0.07, "G5 D6 G6:3", kBrass, 0.12).noise(0.1, 0.3, 2000, 0.08)},
        {"sound/chatde.mp3", Sound().slide(0, 0.4, 300, 60, kThump, 0.4).noise(0, 0.4, 900, 0.2)},
        {"sound/chayheo.mp3", Sound().slide(0, 0.6, 700, 300, kSigh, 0.1)},
        {"sound/buzz.mp3", Sound().notes(0, 0.06, "A5 A5 A5", kBrass, 0.12)},
    };
    for (const auto& [name, sound] : effects) sound.write(out, name);
}

// Every family source can use this same name, since the unnamed namespace keeps each object
// private to its own file.
const Family family(build);

}  // namespace
}  // namespace tovin::content
