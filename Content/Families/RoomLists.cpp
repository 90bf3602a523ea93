// The room lists: their backdrop, header and rows, and the controls of their dialogs.
#include "Content/Art/Symbols.h"
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Skeleton.h"

namespace tovin::content {
namespace {

// Drawn around the middle of its foot, with the pole's top 104 above it before scaling. At a scale
// of 0.8 the tent therefore rises about 83 above the given point.
void tent(Canvas& canvas, Point foot, double scale, Color color) {
    canvas.at(foot, scale, [&] {
        groundShadow(canvas, {0, 0}, 58, 9);
        // Lays the cloth in cream and adds coloured stripes that fan out downwards. Their x is
        // multiplied by topSpread at the top and by 1.6 at the foot; a topSpread of 0 makes them
        // all meet at the roof's peak. The stripes run past the cloth, so the clip is needed to
        // trim them.
        const auto striped = [&](const Path& cloth, double topSpread) {
            canvas.shape(cloth, kCream, color.darker(0.45), 1.5);
            canvas.clipped(cloth, [&] {
                // Stripes start at -50, -22, 6 and 34, each 14 wide with a cream gap of 14. On the
                // roof the one at 6 runs from a point at x = 0 to between 9.6 and 32 at the foot.
                for (int x = -50; x < 50; x += 28) {
                    canvas.fill(
                        polygon({{x * topSpread, -88}, {(x + 14) * topSpread, -88}, {(x + 14) * 1.6, 0}, {x * 1.6, 0}}),
                        color);
                }
            });
        };
        striped(svg("M-42-44H42L46 0H-46Z"), 0.6);
        canvas.fill(svg("M-14 0Q-4-14 0-36Q4-14 14 0Z"), color.darker(0.6));
        canvas.shape(svg("M0-104L20-98L0-92Z"), kYellow, kInk, 1);
        canvas.stroke(line({0, -84}, {0, -104}), kInk, 2);
        // The roof comes last: it hides the wall's upper edge at -44 and the foot of the pole at
        // -84, just inside its peak at -86.
        striped(svg("M0-86Q-16-56-54-44Q0-32 54-44Q16-56 0-86Z"), 0);
    });
}

// Quiet in the middle, where the lists lie.
void paddock(Canvas& canvas) {
    // Painted from back to front, so the order of the calls is the order of depth. The farther
    // hills are mixed with sky colour, the nearer ones with leaf.
    sky(canvas, {0, 0, 960, 330});
    cloud(canvas, {130, 160}, 190);
    cloud(canvas, {560, 140}, 130);
    cloud(canvas, {860, 190}, 170);
    hills(canvas, {0, 226, 960, 200}, kGrass.mixed(kSky, 0.45), 36, 4);
    hills(canvas, {0, 270, 960, 200}, kGrass.mixed(kLeaf, 0.35), 30, 3);
    // The remainder varies the sizes without chance, so each run draws the same trees: x = 40
    // gives 77 and x = 300 gives 67. They precede the meadow, which begins at 318 and so covers
    // their feet at 322.
    for (const int x : {40, 300, 345, 640, 905}) tree(canvas, {x, 322}, 64 + x % 27);
    meadow(canvas, {0, 318, 960, 322});
    tent(canvas, {170, 336}, 0.8, kRed);
    tent(canvas, {480, 328}, 0.62, kOrange);
    tent(canvas, {780, 338}, 0.85, kBlue);
    flowers(canvas, {0, 360, 960, 170}, 36, 4);
    // Trail and fence start and end outside the 960 wide picture, so that no end of them shows.
    trail(canvas, curve({{-40, 590}, {240, 606}, {720, 606}, {1000, 590}}), 84);
    fence(canvas, {-10, 562}, {970, 562}, 38);
    for (const int x : {20, 300, 690, 945}) bush(canvas, {x, 568}, 70);
}

void veil(Canvas& canvas) {
    const Color light = kWhite.mixed(kCream, 0.5);
    // Opacity peaks at 0.26 of the height, about 88 of 340, and is gone by 0.88, so the veil has
    // no visible lower edge. It depends on a picture format with transparency, hence PNG where the
    // backdrop itself is a JPEG.
    canvas.fill(rect(canvas.box()), vertical({{0.1, light.alpha(0.4)},
                                              {0.26, light.alpha(0.72)},
                                              {0.36, light.alpha(0.5)},
                                              {0.76, light.alpha(0.36)},
                                              {0.88, light.alpha(0)}}));
}

// The stake slider hangs from the picture's lower edge, hence the clear strip.
void header(Canvas& canvas) {
    // Four lengths, each starting where the one before ends. They hang from y = 98 and are drawn
    // before the plank, whose lower edge at 106 hides the string.
    for (int x = 0; x < 960; x += 240) bunting(canvas, {x, 98}, {x + 240, 98}, 8, 17);
    // The plank reaches 20 beyond the picture at the left, right and top, so only its lower edge
    // is seen.
    plank(canvas, {-20, -20, 1000, 126}, kWood.darker(0.08), 10);
    // The balance's slot, below the band where notices scroll.
    well(canvas, {404, 54, 196, 50}, kDarkWood, 22);
}

void titlePlate(Canvas& canvas) {
    panel(canvas, canvas.box().inset(14, 0), 6, 22);
    // In the frame's corners, clear of a long title.
    for (const double across : {0.065, 0.935}) {
        // The two fractions add up to 1, which keeps the stars symmetrical: about 13 from either
        // side at a width of 204.
        canvas.shape(star(canvas.box().at(across, 0.2), 8, 3.6), shaded(kGold), kInk, 1.2);
    }
}

void pennant(Canvas& canvas) {
    // The cloth starts above the picture at y = -4, so its top outline is cut off and it seems to
    // hang from the edge. The seam in line with it is likewise open at the top.
    const Path cloth = svg("M5-4H55V62L30 76L5 62Z");
    canvas.shadow(cloth, {2});
    canvas.shape(cloth, shaded(kGreen), kGreen.darker(0.55), 2);
    canvas.dashed(svg("M10 0V59L30 70L50 59V0"), kCream.alpha(0.8), 1.5, 4, 4);
}

// A patch of turf with a winning post. The chat buttons cover the left edge of a list, so that is left clear.
void island(Canvas& canvas) {
    // The turf is 40 wide on either side of this origin, so it spans 43 to 123 of the picture's
    // 126.
    canvas.at({83, 62}, [&] {
        // The soil goes first, since the turf has to cover its flat top.
        canvas.shape(svg("M-39 0Q-36 16-20 20Q-10 32 2 27Q16 30 24 18Q38 14 39 0Z"), shaded(kSoil), kInk, 1.6);
        canvas.shape(ellipse({0, 0}, 40, 16), shaded(kGrass), kLeaf.darker(0.4), 1.6);
        canvas.stroke(ellipse({0, 1}, 28, 9), kSand, 6);
        tree(canvas, {-20, -4}, 44);
        canvas.shape(pill({6, -56, 3.5, 58}), kCream, kInk, 1.2);
        const Path flag = svg("M10-54Q18-58 24-53Q31-49 39-53V-33Q31-29 24-33Q18-38 10-34Z");
        canvas.shape(flag, kWhite, kInk, 1.3);
        canvas.clipped(flag, [&] {
            // Indices count through a grid of five by five, with the remainder as column and the
            // quotient as row. Because a row has an odd length, steps of two give a chequered
            // pattern: 0, 2 and 4 in the first row, then columns 1 and 3 in the second. The grid
            // is larger than the waving flag, hence the clip.
            for (int square = 0; square < 25; square += 2) {
                canvas.fill(rect({10 + square % 5 * 6, -58 + square / 5 * 6, 6, 6}), kInk);
            }
        });
    });
}

Drawing stall(Color color, const std::string& symbol) {
    return [=](Canvas& canvas) {
        // At full scale the tent's pole ends 8 below the picture's top, 112 - 104. The symbol
        // follows, so it stands in front of the cloth.
        tent(canvas, {66, 112}, 1, color);
        sticker(canvas, symbol, {90, 96}, 40);
    };
}

// Unlit, a seat is a faint outline of the player who would fill it.
Drawing seat(Color color, bool taken) {
    return [=](Canvas& canvas) {
        // Both states share this figure, so nothing moves when a seat is taken.
        const Path figure = circle({10, 9}, 5.5) + svg("M2 26Q2 15 10 15Q18 15 18 26Z");
        if (taken) {
            canvas.shape(figure, shaded(color), color.darker(0.5), 1.4);
        } else {
            canvas.shape(figure, kParchment.mixed(color, 0.12), kParchment.darker(0.2), 1.4);
        }
    };
}

void padlock(Canvas& canvas) {
    const Path shackle = svg("M6 13V9C6 1 16 1 16 9V13");
    // The shackle's ends reach y = 13 and the body, drawn afterwards, starts at 12 and covers
    // them. The two strokes leave a dark rim of 1.3 around the grey.
    canvas.stroke(shackle, kInk, 5);
    canvas.stroke(shackle, kGrey.lighter(0.5), 2.4);
    canvas.shape(roundRect({2, 12, 18, 14}, 3), shaded(kGold), kInk, 1.4);
    canvas.fill(circle({11, 17.5}, 2.2) + rect({10, 18, 2, 5}), kInk);
}

// The two stakes: what a win pays, and what a kick does. Rows set them on their lower edge, hence the clear strip.
void winStake(Canvas& canvas) {
    sticker(canvas, "🏆", {24, 25}, 40, kInk);
    coin(canvas, {39, 36}, 10);
}

void kickStake(Canvas& canvas) {
    canvas.shape(star({23, 24}, 22, 14, 9), shaded(kRed), kInk, 1.3);
    // The arc runs through 280 degrees, from 130 to 410, and leaves a gap of 80 centred on 90,
    // which points down: a horseshoe with its opening below.
    const Path shoe = arc({23, 24}, 9, 130, 410);
    canvas.stroke(shoe, kInk, 8.5);
    canvas.stroke(shoe, kWhite, 6);
    // Dashes of 0.1 with gaps of 7 come out as separate marks along the shoe, like nail holes.
    canvas.dashed(shoe, kInk, 1.6, 0.1, 7);
    coin(canvas, {37, 36}, 10);
}

void sliderTrack(Canvas& canvas) {
    const Path track = pill(canvas.box().inset(2, 3));
    canvas.shape(track, horizontal({{0, kGreen}, {0.5, kYellow}, {1, kOrange}}), kDarkWood, 2);
    canvas.innerShadow(track, {2});
    canvas.gloss(track, 0.3);
}

// The box keeps to the left of a wider picture, which leaves room for a number close beside it.
Drawing checkBox(bool checked) {
    return [=](Canvas& canvas) {
        const Box box{2, 5, 30, 30};
        well(canvas, box, kWhite, 7);
        // The empty box is complete at this point, so both states share the same frame and only
        // the tick differs.
        if (!checked) return;
        const Path tick = svg("M9 19L16 27L30 8");
        canvas.stroke(tick, kGreen.darker(0.5), 8);
        canvas.stroke(tick, kGreen, 5);
    };
}

Drawing embossed(const Symbol& symbol, Color ground) {
    // The symbol is copied into the drawing, since callers pass temporaries such as the result of
    // roundArrow().
    return [=](Canvas& canvas) { emboss(canvas, symbol, canvas.center(), 34, ground); };
}

Symbol roundArrow() {
    // The arc stops at 315 degrees, near {10, -9}, and the triangle lies over that end as the
    // arrow's head. The 80 degrees left open keep the head clear of the arc's start.
    return {roundPolygon({{19, -19}, {20, 0}, {2, -4}}, 1.5), arc({0, 1}, 14, 35, 315), 6.5};
}

void addSpinner(const Output& out) {
    Skeleton spinner;
    // All dots form a single picture on one bone, so turning that bone is the whole animation.
    spinner.bone("ring", "root").part("ring", "ring", {-30, -30, 60, 60}, [](Canvas& canvas) {
        for (int dot = 0; dot < 8; ++dot) {
            const Color color = kSeatColors[dot % 4];
            // The radius grows from 2.6 to 6.45 round the ring, which gives the spinner a head and
            // a tail. The largest dot reaches 21 + 6.45 = 27.45 from the centre, within the part's
            // 30.
            canvas.shape(circle(Point::polar(21, 45 * dot), 2.6 + 0.55 * dot), shaded(color), color.darker(0.5), 1.2);
        }
    });
    spinner.animation("animation").spin("ring", 1.2);
    spinner.write(out, "GameAnimation/wait");
}

void build(const Site& site) {
    const struct {
        std::string file;
        Size size;
        Drawing drawing;
    } pictures[] = {
        {"UI/Main.jpg", {960, 640}, paddock},
        {"UI/whiteslide.png", {100, 340}, veil},
        {"UI/header.png", {960, 156}, header},
        // It ends where the notices' band begins.
        {"UI/panel_title.png", {204, 72}, titlePlate},
        {"UI/greenflag.png", {60, 82}, pennant},
        {"UI/icon_help.png", {44, 44}, embossed(symbols::letter("?"), kGreen)},
        {"UI/create.png", {44, 44}, embossed(symbols::plus(), kBlue)},
        {"UI/Refresh.png", {44, 44}, embossed(roundArrow(), kBlue)},
        {"UI/miniinvent.png",
         {100, 108},
         [](Canvas& canvas) {
             iconButton(canvas, {2, 0, 92, 92}, kOrange, "🎒");
         }},
        {"UI/island.png", {126, 96}, island},
        {"UI/Betcirle.png", {230, 92}, [](Canvas& canvas) { card(canvas, canvas.box(), kCream, 16); }},
        {"UI/Betcirle_tap.png", {230, 92}, [](Canvas& canvas) { card(canvas, canvas.box(), kParchment, 16); }},
        // It hangs below the room's name.
        {"UI/lock.png",
         {22, 58},
         [](Canvas& canvas) {
             // The padlock is drawn in a space of about 22 by 28; moved down by 30, it sits in the
             // lower half and leaves the upper part clear.
             canvas.at({0, 30}, [&] { padlock(canvas); });
         }},
        {"UI/slot_false.png", {20, 28}, seat(kParchment, false)},
        {"UI/slot_true.png", {20, 28}, seat(kGreen, true)},
        {"UI/Userplay_false.png", {20, 28}, seat(kRed, false)},
        {"UI/Userplay.png", {20, 28}, seat(kRed, true)},
        {"minigame/cairuaroom.png", {128, 124}, stall(kTeal, "🐢")},
        {"minigame/caocairoom.png", {128, 124}, stall(kRed, "🎲")},
        {"UI/kenwin.png", {52, 56}, winStake},
        {"UI/kenkick.png", {50, 56}, kickStake},
        {"UI/slide_ray.png", {340, 24}, sliderTrack},
        {"UI/newredminibtn.png", {60, 60}, [](Canvas& canvas) { button(canvas, canvas.box(), kRed); }},
        {"UI/newredminibtn_tap.png", {60, 60}, [](Canvas& canvas) { button(canvas, canvas.box(), kRed, Press::Down); }},
        {"UI/check_true.png", {40, 40}, checkBox(true)},
        {"UI/check_false.png", {40, 40}, checkBox(false)},
    };
    for (const auto& [file, size, drawing] : pictures) site.package().picture(file, size, drawing);
    // The spinner is a skeleton with an animation rather than a single picture, so it cannot go in
    // the table.
    addSpinner(site.package());
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
