// The buttons that many screens share.
#include "Content/Art/Symbols.h"
#include "Content/Toolkit/Family.h"

namespace tovin::content {
namespace {

// Draws the shared buttons from a table and writes them as pictures under UI. build walks the
// rows, and addButton paints the face and then the symbol, once or twice depending on whether the
// row asks for a pressed picture. Login buttons and the two single icons do not fit the table and
// are drawn on their own.
constexpr Size kWide{240, 76};
// Well over half of 84, the largest button that uses it.
constexpr double kRound = 100;

// rows fills this by position, so a new field belongs at the end, with a default.
struct Row {
    std::string name;
    Size size;
    Color color;
    // Empty on a button that the game gives a caption or an icon.
    Symbol symbol;
    double radius = 0;
    bool hasPressedPicture = false;
};

std::vector<Row> rows() {
    using namespace symbols;
    return {
        {"red", kWide, kRed.lighter(0.06), {}, 0, true},
        {"blue", kWide, kBlue, {}, 0, true},
        {"gray", {240, 70}, rgb(0x8794a3), {}, 0, true},
        {"newminibtn", {68, 68}, kBlue, {}, 0, true},
        // Narrow enough that a notice's button, at the end of its band, leaves the help flag beside it.
        {"okbtn", {80, 52}, kGreen, tick()},
        {"cancelbtn", {80, 52}, kRed, cross()},
        {"close", {56, 56}, kRed, cross(), kRound, true},
        {"lan", {84, 84}, kBlue, globe(), kRound},
        {"about", {84, 84}, kPurple, letter("i"), kRound},
        {"help", {84, 84}, kOrange, letter("?"), kRound},
        {"logout", {84, 84}, kRed, door(), kRound},
        {"add", {52, 52}, kGreen, personPlus(), kRound},
        {"kick", {52, 52}, kRed, door(), kRound},
        {"profile", {52, 52}, kBlue, person(), kRound},
        {"ready", {40, 40}, kGreen, tick(), kRound},
    };
}

void addButton(const Output& out, const Row& row, Press press) {
    out.picture("UI/" + row.name + (press == Press::Down ? "_tap.png" : ".png"), row.size, [&](Canvas& canvas) {
        // button returns the middle of the face it drew for this press, and the symbol is set
        // there rather than at the picture's centre, so that the two stay together.
        const Point middle = button(canvas, canvas.box(), row.color, press, row.radius);
        emboss(canvas, row.symbol, middle, row.size.height * 0.52, row.color);
    });
}

void addLoginButton(const Output& out, const std::string& file, const std::string& initial, Color color) {
    out.picture(file, kWide, [&](Canvas& canvas) {
        // Only the height comes from the button; the badge keeps a fixed 40 from the left, which
        // leaves the rest of the face free.
        const Point badge{40, button(canvas, canvas.box(), color).y};
        canvas.shape(circle(badge, 22), vertical(kWhite, kCream), color.darker(0.45), 1.5);
        canvas.fill(symbols::letter(initial).solid.scaled(0.76).moved(badge), color);
    });
}

void build(const Site& site) {
    const Output out = site.package();
    for (const Row& row : rows()) {
        addButton(out, row, Press::Up);
        // A row such as "red" yields red.png and red_tap.png, while "okbtn" yields okbtn.png
        // alone.
        if (row.hasPressedPicture) addButton(out, row, Press::Down);
    }
    addLoginButton(out, "UI/btn_fb.png", "f", rgb(0x3f6fd1));
    addLoginButton(out, "UI/btn_google.png", "G", rgb(0xe2583e));
    out.picture("UI/gift.png", {52, 52}, [](Canvas& canvas) { iconButton(canvas, canvas.box(), kPurple, "🎁"); });
    out.picture("UI/add_icon.png", {40, 40}, [](Canvas& canvas) {
        emboss(canvas, symbols::personPlus(), {19, 18}, 32, kBlue);
    });
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
