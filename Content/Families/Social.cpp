// The social screen, its rows and popups, the invitation to play, and the rankings.
#include <fmt/format.h>

#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

// Paints the social, ranking and farm pictures from one table in build(), where a row holds a
// file, a size and a drawing. Most helpers here are factories: they take a symbol, a color or a
// count and return a drawing that fits itself to the canvas it later receives. Plain functions
// serve where nothing varies, and both kinds fit the table because its field is a Drawing. The
// factories capture by value, since their arguments are gone by the time the loop at the end uses
// the drawings.
Drawing pictogram(const std::string& symbol, double share = 0.84) {
    return [=](Canvas& canvas) { sticker(canvas, symbol, canvas.center(), canvas.box().height * share, kInk); };
}

// A wooden plate with two pictograms: the screen's name in every language.
Drawing titlePlate(const std::string& first, const std::string& second) {
    return [=](Canvas& canvas) {
        const Box box = canvas.box().inset(6, 8);
        plank(canvas, box, kWood, 18);
        // Starting 24 above the plank's lower edge with a height of 22, the ribbon ends 2 above
        // that edge.
        ribbon(canvas, Box{box.x + 20, box.y + box.height - 24, box.width - 40, 22}, kRed);
        // The pictograms come after the ribbon so that they overlap it. Their centres are 76
        // apart, which leaves a gap of 18 between two of size 58.
        sticker(canvas, first, box.center() + Point{-38, -6}, 58);
        sticker(canvas, second, box.center() + Point{38, -6}, 58);
    };
}

void messageCard(Canvas& canvas) {
    const Box box = canvas.box().inset(4);
    card(canvas, box, kCream, 18);
    // Runs 8 inside the card's edge, and half transparent, so that it reads as stitching and not
    // as a second border.
    canvas.dashed(roundRect(box.inset(8), 12), kWood.alpha(0.45), 1.5, 6, 5);
}

// A round badge of the social network through which friends are invited.
void networkBadge(Canvas& canvas) {
    const Box box = canvas.box().inset(2);
    canvas.shape(roundRect(box, 9), shaded(kBlue), kInk, 1.5);
    sticker(canvas, "🌐", box.center(), box.height * 0.7, kWhite);
}

// A light tile for a game, with room beneath its picture for the game's name.
Drawing gameTile(const std::string& symbol, Color color) {
    return [=](Canvas& canvas) {
        const Box box = canvas.box().inset(5);
        card(canvas, box, kCream, 20);
        // On a tile of 170 the disc is centred at y 71 and ends at 71 + 54 = 125, while the card
        // ends at 165. That leaves 40 for the name, so a larger disc or a smaller lift eats into
        // it.
        canvas.fill(circle(box.center() + Point{0, -14}, 54), radial(box.center(), 60, color.lighter(0.5), color));
        sticker(canvas, symbol, box.center() + Point{0, -14}, 76);
    };
}

// Stacks of coins; the first place gets the most.
Drawing coinPile(int stacks) {
    return [=](Canvas& canvas) {
        const Box box = canvas.box();
        // Sized so that three stacks fit: a width of 60 gives a radius of about 11.5.
        const double radius = box.width / 5.2;
        for (int stack = 0; stack < stacks; ++stack) {
            // Spreads the stacks evenly about the middle. Three get the offsets -1, 0 and 1, at x
            // of about 12.7, 30 and 47.3; two get -0.5 and 0.5. The division by 2.0 matters, as
            // whole numbers would turn that half into 0 and push the pair off centre.
            const double x = box.center().x + (stack - (stacks - 1) / 2.0) * radius * 1.5;
            // Alternates 4 and 3 coins, so neighbouring stacks differ in height.
            const int coins = 4 - stack % 2;
            for (int coinAt = 0; coinAt < coins; ++coinAt) {
                // Counts from the bottom up, so each coin overlaps the one below. The step is 0.55
                // of the radius, about 6.3 at a width of 60.
                coin(canvas, {x, box.height - radius - 2 - coinAt * radius * 0.55}, radius);
            }
        }
    };
}

Drawing kickBadge(Color color) {
    return [=](Canvas& canvas) {
        // The 2 taken off the radius keeps the outline on the canvas: a badge 36 wide gets a disc
        // of 16.
        canvas.shape(circle(canvas.center(), canvas.box().width / 2 - 2), shaded(color), kInk, 1.5);
        sticker(canvas, "👢", canvas.center(), canvas.box().height * 0.62, kWhite);
    };
}

void rowPlate(Canvas& canvas) {
    plank(canvas, canvas.box().inset(2), kWood.darker(0.15), 14);
}

void dottedLine(Canvas& canvas) {
    const Box box = canvas.box();
    // Keeps 4 free at both ends and runs at half the height. A canvas of 680 by 8 gives the path
    // "M4 4H676".
    canvas.dashed(svg(fmt::format("M4 {0}H{1}", box.height / 2, box.width - 4)), kWood, 3, 10, 8);
}

Drawing farmTab(Color color, const std::string& symbol, Press press) {
    // The two pictures of a tab come from the same call with a different press, so their color,
    // symbol and size have to be kept equal in both rows of the table.
    return [=](Canvas& canvas) { iconButton(canvas, canvas.box().inset(2), color, symbol, press); };
}

void build(const Site& site) {
    // The order of the fields is what the rows below and the structured binding in the final loop
    // go by; reorder all three together.
    const struct {
        std::string file;
        Size size;
        Drawing drawing;
    } pictures[] = {
        {"UI/titlesocial.png", {250, 96}, titlePlate("👫", "💌")},
        {"UI/friend.png", {52, 52}, pictogram("👫")},
        {"UI/Mail-icon.png", {52, 52}, pictogram("✉️")},
        {"UI/fb_friend.png", {56, 56}, pictogram("👥")},
        {"UI/Facebook_icon.png", {40, 40}, networkBadge},
        {"UI/invites.png", {40, 40}, pictogram("🏇", 0.9)},
        {"UI/mess_circle.png", {500, 110}, messageCard},
        {"UI/Find_icon.png", {56, 56}, [](Canvas& canvas) { iconButton(canvas, canvas.box(), kTeal, "🔍"); }},
        {"ranking/rank.png", {250, 96}, titlePlate("🏆", "🏅")},
        {"ranking/dottedline.png", {680, 8}, dottedLine},
        {"ranking/bgitem.png", {680, 78}, rowPlate},
        {"ranking/ken1.png", {60, 60}, coinPile(3)},
        {"ranking/ken2.png", {60, 60}, coinPile(2)},
        {"ranking/ken3.png", {60, 60}, coinPile(1)},
        {"ranking/tophorse.png", {52, 52}, pictogram("🐎")},
        {"ranking/topplayer.png", {52, 52}, pictogram("🏇")},
        {"ranking/minigame.png", {52, 52}, pictogram("🎲")},
        {"ranking/caocai.png", {170, 170}, gameTile("🎲", kRed)},
        {"ranking/caorua.png", {170, 170}, gameTile("🐢", kTeal)},
        {"ranking/tienlenicon.png", {170, 170}, gameTile("🃏", kGreen)},
        {"card/mauthauiconrank.png", {170, 170}, gameTile("♠️", kPurple)},
        {"loto/iconrank.png", {170, 170}, gameTile("🔢", kYellow)},
        {"luckyball/gl4rank.png", {170, 170}, gameTile("⚽", kBlue)},
        {"ranking/1st.png", {56, 56}, pictogram("🥇", 0.95)},
        {"ranking/2nd.png", {56, 56}, pictogram("🥈", 0.95)},
        {"ranking/3rd.png", {56, 56}, pictogram("🥉", 0.95)},
        {"ranking/star.png", {40, 40}, pictogram("⭐", 0.9)},
        {"ranking/kick.png", {36, 36}, kickBadge(kGrey)},
        {"ranking/kick1st.png", {36, 36}, kickBadge(kGold)},
        {"ranking/kick2nd.png", {36, 36}, kickBadge(kCream.darker(0.2))},
        {"ranking/kick3rd.png", {36, 36}, kickBadge(kOrange.darker(0.2))},
        {"ranking/defen.png", {50, 50}, pictogram("🛡️")},
        {"farm/bgpopup.png", {700, 500}, [](Canvas& canvas) { panel(canvas, canvas.box()); }},
        {"farm/icondefen.png", {90, 90}, farmTab(kBlue, "🛡️", Press::Up)},
        {"farm/icondefen_select.png", {90, 90}, farmTab(kBlue, "🛡️", Press::Down)},
        {"farm/attack.png", {90, 90}, farmTab(kRed, "⚔️", Press::Up)},
        {"farm/attack_select.png", {90, 90}, farmTab(kRed, "⚔️", Press::Down)},
        {"farm/eventicon.png", {90, 90}, farmTab(kGreen, "🎪", Press::Up)},
        {"farm/eventicon_select.png", {90, 90}, farmTab(kGreen, "🎪", Press::Down)},
    };
    // The table is complete before the first picture is written. A new picture needs just a new
    // row, with a file name that no other row uses.
    for (const auto& [file, size, drawing] : pictures) site.package().picture(file, size, drawing);
}

// Passes build() on when this object is initialized; nothing else in the file calls it.
const Family family(build);

}  // namespace
}  // namespace tovin::content
