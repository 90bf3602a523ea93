// The switches of the settings, and the flags of the languages.
#include "Content/Art/Symbols.h"
#include "Content/Toolkit/Family.h"

namespace tovin::content {
namespace {

// Draws picture pairs, one per state, into the package output: a switch on and off, a flag plain
// and chosen, a quality caption lit and unlit. build() fetches the output once and passes it to
// the add functions, which name the files and supply a drawing for each. The flag designs only
// paint the cloth; addFlag() puts the frame, the clipping, the gloss and the tick around them.
// kCloth ties the two together: on an 80 by 68 canvas it leaves 6 at either side, 8 above and 12
// below.
constexpr Box kCloth{6, 8, 68, 48};

void addSwitch(const Output& out, const std::string& on, const std::string& off, const Symbol& symbol) {
    out.picture("UI/" + on + ".png", {80, 80},
                [&](Canvas& canvas) { emboss(canvas, symbol, button(canvas, canvas.box(), kGreen), 42, kGreen); });
    // The drawing refers to the arguments by reference, so it has to run while they are still
    // alive.
    out.picture("UI/" + off + ".png", {80, 80}, [&](Canvas& canvas) {
        const Point middle = button(canvas, canvas.box(), kGrey, Press::Down);
        emboss(canvas, symbol, middle, 42, kGrey);
        const Path slash = line(middle + Point{-22, 22}, middle + Point{22, -22});
        canvas.stroke(slash, kRed.darker(0.55), 8);
        // The narrower red goes over the dark stroke and leaves (8 - 5) / 2 = 1.5 of rim on each
        // side; in the other order the red would vanish.
        canvas.stroke(slash, kRed, 5);
    });
}

void british(Canvas& canvas) {
    const Color red = rgb(0xd8203a);
    // at() takes fractions of the cloth, so these lines join opposite corners. The thick strokes
    // run past the corners and rely on the clip in addFlag().
    const Path saltire = line(kCloth.at(0, 0), kCloth.at(1, 1)) + line(kCloth.at(1, 0), kCloth.at(0, 1));
    const Path cross = line(kCloth.at(0.5, 0), kCloth.at(0.5, 1)) + line(kCloth.at(0, 0.5), kCloth.at(1, 0.5));
    canvas.fill(rect(kCloth), rgb(0x1c3c8f));
    canvas.stroke(saltire, kWhite, 9);
    canvas.stroke(saltire, red, 3);
    canvas.stroke(cross, kWhite, 15);
    // The order builds the layers: the upright cross covers the middle of the diagonal one, and
    // red 9 on white 15 leaves 3 of white on each side.
    canvas.stroke(cross, red, 9);
}

void vietnamese(Canvas& canvas) {
    canvas.fill(rect(kCloth), rgb(0xda251d));
    // 0.52 sets the centre at 8 + 0.52 * 48 = 32.96, about 1 below the middle of the cloth.
    canvas.fill(star(kCloth.at(0.5, 0.52), 16, 6.1), rgb(0xffee00));
}

void chinese(Canvas& canvas) {
    const Point large = kCloth.at(0.19, 0.3);
    canvas.fill(rect(kCloth), rgb(0xee1c25));
    canvas.fill(star(large, 8, 3.1), rgb(0xffee00));
    for (const int angle : {-33, -8, 17, 42}) {
        // The star is turned while it sits at the origin and moved afterwards, so the turn changes
        // its tilt and not its place on the arc of radius 15.5.
        canvas.fill(star({}, 2.8, 1.1).rotated(angle - 90).moved(large + Point::polar(15.5, angle)), rgb(0xffee00));
    }
}

void german(Canvas& canvas) {
    Box stripe{kCloth.x, kCloth.y, kCloth.width, kCloth.height / 3};
    for (const Color color : {rgb(0x151515), rgb(0xdd0000), rgb(0xffce00)}) {
        // Each band is 48 / 3 = 16 high, so they start at 8, 24 and 40 and end at 56, the foot of
        // the cloth.
        canvas.fill(rect(stripe), color);
        stripe.y += stripe.height;
    }
}

void addFlag(const Output& out, const std::string& name, const Drawing& design) {
    for (const bool chosen : {false, true}) {
        out.picture("UI/" + name + (chosen ? "_check.png" : ".png"), {80, 68}, [&](Canvas& canvas) {
            const Path cloth = roundRect(kCloth, 9);
            // The corner radii grow with the boxes, 9 + 4 = 13 here and 9 + 3 = 12 for the frame,
            // which keeps the rounded edges parallel.
            canvas.shadow(roundRect(kCloth.inset(-4), 13), {2, {0, 3}});
            canvas.shape(roundRect(kCloth.inset(-3), 12), chosen ? kGold : kWhite, kInk, 1.5);
            canvas.clipped(cloth, [&] { design(canvas); });
            canvas.gloss(cloth, 0.25);
            if (!chosen) return;
            // Comes last to lie over flag and gloss; its box ends at 80 by 68, the lower right
            // corner of the canvas.
            emboss(canvas, symbols::tick(), roundButton(canvas, {48, 36, 32, 32}, kGreen), 16, kGreen);
        });
    }
}

void addQuality(const Output& out, const std::string& name, const std::string& caption, Color color) {
    for (const bool lit : {true, false}) {
        out.picture("UI/" + name + (lit ? ".png" : "_c.png"), {80, 68}, [&](Canvas& canvas) {
            const Color ground = lit ? color : kGrey;
            const Point middle = button(canvas, canvas.box(), ground, lit ? Press::Up : Press::Down);
            canvas.text(caption, middle, captionStyle(34, ground));
        });
    }
}

void build(const Site& site) {
    const Output out = site.package();
    addSwitch(out, "sound", "sound_tap", symbols::speaker());
    addSwitch(out, "music", "music_tap", symbols::notes());
    addSwitch(out, "vib", "vib_tap", symbols::buzzingPhone());
    addFlag(out, "en", british);
    addFlag(out, "vn", vietnamese);
    addFlag(out, "chinese", chinese);
    addFlag(out, "Germany", german);
    addQuality(out, "sd", "SD", kBlue);
    addQuality(out, "hd", "HD", kOrange);
}

const Family family(build);

}  // namespace
}  // namespace tovin::content
