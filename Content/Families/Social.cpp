// The social screen, its rows and popups, and the invitation to play.
#include "Content/Toolkit/Family.h"
#include "Content/Toolkit/Theme.h"

namespace tovin::content {
namespace {

Drawing pictogram(const std::string& symbol, double share = 0.84) {
    return [=](Canvas& canvas) { sticker(canvas, symbol, canvas.center(), canvas.box().height * share, kInk); };
}

// A wooden plate with two pictograms: the screen's name in every language.
Drawing titlePlate(const std::string& first, const std::string& second) {
    return [=](Canvas& canvas) {
        const Box box = canvas.box().inset(6, 8);
        plank(canvas, box, kWood, 18);
        ribbon(canvas, Box{box.x + 20, box.y + box.height - 24, box.width - 40, 22}, kRed);
        sticker(canvas, first, box.center() + Point{-38, -6}, 58);
        sticker(canvas, second, box.center() + Point{38, -6}, 58);
    };
}

void messageCard(Canvas& canvas) {
    const Box box = canvas.box().inset(4);
    card(canvas, box, kCream, 18);
    canvas.dashed(roundRect(box.inset(8), 12), kWood.alpha(0.45), 1.5, 6, 5);
}

// A round badge of the social network through which friends are invited.
void networkBadge(Canvas& canvas) {
    const Box box = canvas.box().inset(2);
    canvas.shape(roundRect(box, 9), shaded(kBlue), kInk, 1.5);
    sticker(canvas, "🌐", box.center(), box.height * 0.7, kWhite);
}

void giftButton(Canvas& canvas) {
    iconButton(canvas, canvas.box().inset(2), kPink, "🎁");
}

void build(const Site& site) {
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
        {"market/gift.png", {48, 48}, giftButton},
    };
    for (const auto& [file, size, drawing] : pictures) site.package().picture(file, size, drawing);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
