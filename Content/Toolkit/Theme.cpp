/*
 * Paints controls, ornaments and text styles as layers on a canvas, from the bottom up: typically
 * a shadow, the body, then light along the edges, so the order of the calls is part of the look.
 * Both panels hand their outline to one shared routine, and the round and icon buttons build on
 * the plain one. The controls first shrink their box and shift it up a little, which leaves room
 * for the shadow below. Nothing is kept between calls.
 */
#include "Content/Toolkit/Theme.h"

#include <algorithm>

namespace tovin::content {
namespace {

// One streak for every 420 square units of the bounds, so 84 by 50 gets ten. The generator starts
// from the same number on each call, so equal shapes get equal grain.
void grain(Canvas& canvas, const Path& wood, Color color) {
    const Box box = wood.bounds();
    Random random(7);
    canvas.clipped(wood, [&] {
        for (int i = 0; i < box.width * box.height / 420; ++i) {
            // Streaks run to the right, so some must start outside the left edge or the wood would
            // look bare there; the clip cuts off what hangs over.
            const Point start = random.in(box.inset(-20, 0));
            const double length = random.between(18, 60);
            const Point bend{length / 2, random.between(-1.5, 1.5)};
            canvas.stroke(curve({start, start + bend, start + Point{length, 0}}),
                          i % 3 ? color.darker(0.5).alpha(0.18) : color.lighter(0.6).alpha(0.3), 1.1);
        }
    });
}

void stud(Canvas& canvas, Point center, double radius) {
    canvas.shape(circle(center, radius), shaded(kGold, 0.3), kInk.alpha(0.7), 1);
    canvas.fill(circle(center - Point{radius, radius} * 0.3, radius * 0.3), kWhite.alpha(0.8));
}

// `outline` gives the panel's shape at a distance inside its edge.
void framedPaper(Canvas& canvas, const std::function<Path(double)>& outline, double frame, Box studs) {
    const Path wood = outline(0), paper = outline(frame);
    canvas.shadow(wood, {5, {0, 4}, kInk.alpha(0.5)});
    canvas.shape(wood, shaded(kWood, 0.16), kInk, 2.5);
    // Covers the whole shape; the paper drawn later hides it everywhere but in the frame.
    grain(canvas, wood, kWood);
    canvas.stroke(outline(1.5), vertical(kCream.alpha(0.7), kCream.alpha(0.1)), 2);
    canvas.shape(paper, vertical(kCream.lighter(0.4), kCream.mixed(kParchment, 0.55)), kDarkWood, 2);
    canvas.innerShadow(paper, {frame * 0.7, {0, 2}, kWood.alpha(0.5)});
    // The corners of `studs` are the studs' centres.
    for (const Point corner : {studs.at(0, 0), studs.at(1, 0), studs.at(0, 1), studs.at(1, 1)}) {
        stud(canvas, corner, frame * 0.26);
    }
}

}  // namespace

// Leaves 4 free above and 10 below, as the shadow falls downwards.
void panel(Canvas& canvas, Box box, double frame, double radius) {
    const Box outer = box.inset(6, 7).moved({0, -3});
    // The radius shrinks on the way in, so the frame keeps its width round the corners: with the
    // defaults the paper gets 30 - 16 * 0.6 = 20.4.
    const auto outline = [&](double in) { return roundRect(outer.inset(in), std::max(4.0, radius - in * 0.6)); };
    // A rounder corner needs its stud further in, or it would stick out of the wood. The defaults
    // give 14.52.
    framedPaper(canvas, outline, frame, outer.inset(frame * 0.42 + radius * 0.26));
}

// `crestWidth` measures the top of the crest before rounding; its foot is 44 wider, as each side
// slopes out by the 22 it rises.
void crestedPanel(Canvas& canvas, Box box, double crestWidth) {
    constexpr double kFrame = 15, kRise = 22;
    const Box outer{box.x + 6, box.y + 3 + kRise, box.width - 12, box.height - 13 - kRise};
    const auto outline = [&](double in) {
        const Box body = outer.inset(in);
        // The crest moves down with the body and narrows by 0.3 a side per unit, which leaves
        // about 14 of wood along the slopes against 15 on the straight edges.
        const double middle = body.center().x, half = crestWidth / 2 - in * 0.3, top = body.y - kRise;
        return roundPolygon({body.at(0, 0),
                             {middle - half - kRise, body.y},
                             {middle - half, top},
                             {middle + half, top},
                             {middle + half + kRise, body.y},
                             body.at(1, 0),
                             body.at(1, 1),
                             body.at(0, 1)},
                            36 - in * 0.7);
    };
    framedPaper(canvas, outline, kFrame, outer.inset(14));
}

void card(Canvas& canvas, Box box, Color color, double radius) {
    const Box face = box.inset(3, 3.5).moved({0, -1.5});
    const Path plate = roundRect(face, radius);
    canvas.shadow(plate, {2, {0, 2.5}});
    canvas.shape(plate, vertical(color.lighter(0.5), color), color.mixed(kDarkWood, 0.55), 1.5);
    canvas.stroke(roundRect(face.inset(1), radius - 1), kWhite.alpha(0.6), 1.5);
}

void well(Canvas& canvas, Box box, Color color, double radius) {
    const Path hollow = roundRect(box.inset(2, 2.5).moved({0, -0.5}), radius);
    // Drawn first, so the field covers it except for a bright rim along the lower edge, which
    // makes the field look sunken.
    canvas.stroke(hollow.moved({0, 1.5}), kWhite.alpha(0.6), 3);
    canvas.shape(hollow, color, color.mixed(kDarkWood, 0.65), 1.5);
    canvas.innerShadow(hollow, {4, {0, 2}, kInk.alpha(0.3)});
}

void plank(Canvas& canvas, Box box, Color color, double radius) {
    const Box face = box.inset(3, 4).moved({0, -1.5});
    const Path wood = roundRect(face, radius);
    canvas.shadow(wood, {2, {0, 3}});
    canvas.shape(wood, shaded(color, 0.16), kInk, 2);
    grain(canvas, wood, color);
    canvas.stroke(roundRect(face.inset(1.2), radius - 1), vertical(kCream.alpha(0.6), kCream.alpha(0.05)), 1.5);
}

// A face on a darker body that shows as a lip below it. For a box of 200 by 60 the lip is 4.8;
// pressing lowers the face by 3.36 while the foot of the body stays, so 1.44 of the lip remains. A
// radius of 0 or less becomes 0.32 of the shorter side.
Point button(Canvas& canvas, Box box, Color color, Press press, double radius) {
    const double side = std::min(box.width, box.height);
    const double edge = std::clamp(side * 0.035, 1.2, 2.4), lip = std::min(side * 0.08, 6.0);
    const double sunk = press == Press::Down ? lip * 0.7 : 0;
    if (radius <= 0) radius = side * 0.32;
    // Comes before the shades below are derived, so the lip and edge darken too.
    if (press == Press::Down) color = color.darker(0.16);

    const Box whole = box.inset(edge + 1.5).moved({0, -1});
    const Box body{whole.x, whole.y + sunk, whole.width, whole.height - sunk};
    const Box face{whole.x, body.y, whole.width, whole.height - lip};
    canvas.shadow(roundRect(body, radius), {1.5, {0, edge + 1}});
    canvas.shape(roundRect(body, radius), color.darker(0.32), color.darker(0.66), edge);
    canvas.fill(roundRect(face, radius), vertical({{0, color.lighter(0.3)}, {0.55, color}, {1, color.darker(0.06)}}));
    canvas.stroke(roundRect(face.inset(0.9), radius - 0.9), vertical(kWhite.alpha(0.6), kWhite.alpha(0.12)), 1.4);
    canvas.gloss(roundRect(face, radius), press == Press::Down ? 0.2 : 0.42);
    // Moves down with a pressed face, so a caption placed here sinks with it.
    return face.center();
}

// The height as radius is more than half the face, which asks for fully round ends.
Point roundButton(Canvas& canvas, Box box, Color color, Press press) {
    return button(canvas, box, color, press, box.height);
}

void iconButton(Canvas& canvas, Box box, Color color, const std::string& symbol, Press press) {
    const Point middle = roundButton(canvas, box, color, press);
    sticker(canvas, symbol, middle, std::min(box.width, box.height) * 0.56, color.darker(0.6));
}

void ribbon(Canvas& canvas, Box box, Color color) {
    const Box all = box.inset(3);
    // The limit by width keeps at least 74 per cent of a short ribbon for the band.
    const double h = all.height, tail = std::min(h * 0.75, all.width * 0.16);
    const Color edge = color.darker(0.62);
    const Point o = all.at(0, 0);
    const Path end =
        polygon({{0, h * 0.24}, {tail * 1.4, h * 0.24}, {tail * 1.4, h}, {0, h}, {tail * 0.4, h * 0.62}}).moved(o);
    // Starts at 0.76 of the height, just above the band's lower edge at 0.78, so no gap shows
    // between them.
    const Path fold = polygon({{tail * 0.8, h * 0.76}, {tail * 1.4, h * 0.76}, {tail * 1.4, h}}).moved(o);
    canvas.shape(end + end.mirrored(all.center().x), shaded(color.darker(0.18), 0.1), edge);
    canvas.fill(fold + fold.mirrored(all.center().x), color.darker(0.52));
    const Box band{all.x + tail * 0.8, all.y, all.width - tail * 1.6, h * 0.78};
    canvas.shape(roundRect(band, h * 0.08), shaded(color, 0.14), edge);
    for (const double down : {0.12, 0.88}) {
        canvas.dashed(line(band.inset(6, 0).at(0, down), band.inset(6, 0).at(1, down)), kCream.alpha(0.55), 1.2, 5, 4);
    }
}

// The numbers inside suit a radius of 20 and are scaled from there. Two discs, one shifted up and
// one down, give the coin its thickness; the face lies on the upper one.
void coin(Canvas& canvas, Point center, double radius) {
    const Color deep = rgb(0xd98410);
    canvas.at(center, radius / 20, [&] {
        canvas.shape(circle({0, 1}, 17.5) + circle({0, -1}, 17.5), deep, rgb(0x8a4a08), 1.5);
        canvas.fill(circle({0, -1}, 17.5), linear({-12, -16}, {12, 16}, rgb(0xfff29a), kGold.darker(0.04)));
        canvas.shape(circle({0, -1}, 12.5), linear({-9, -12}, {9, 12}, rgb(0xf7ac1c), rgb(0xffd847)), deep, 1);
        canvas.shape(star({0, -0.4}, 9, 4.4), rgb(0xfff6b8), deep, 0.9);
        canvas.stroke(arc({0, -1}, 15.3, 200, 255), kWhite.alpha(0.9), 1.8);
    });
}

void sticker(Canvas& canvas, const std::string& symbol, Point center, double size, Color outline) {
    const double edge = std::clamp(size * 0.035, 1.0, 3.0);
    canvas.clipped(rect(Box::around(center, {size * 1.5, size * 1.5})), [&] {
        // The outline is made first and the shadow is cast by the outlined symbol, not by the bare
        // one.
        canvas.shadowed({edge, {0, edge}},
                        [&] { canvas.outlined(outline, edge, [&] { canvas.emoji(symbol, center, size); }); });
    });
}

// The star reaches 1 from its centre, so scaling by the radius gives its size.
void sparkle(Canvas& canvas, Point center, double radius, Color color) {
    canvas.fill(svg("M0-1Q.12-.12 1 0Q.12.12 0 1Q-.12.12-1 0Q-.12-.12 0-1Z").scaled(radius).moved(center), color);
}

void sunburst(Canvas& canvas, Point center, double radius, Color color, int rays) {
    Path beams;
    // A ray fills the first half of its share: 14 rays are 25.7 degrees apart and 12.9 wide. The
    // 360.0 avoids a whole-number division, which would cut 25.7 to 25.
    for (int i = 0; i < rays; ++i) beams += sector(center, radius, 360.0 * i / rays, 360 * (i + 0.5) / rays);
    canvas.fill(beams, radial(center, radius, color, color.alpha(0)));
    // A glow over the point where the rays meet.
    canvas.fill(circle(center, radius), radial(center, radius * 0.7, color, color.alpha(0)));
}

// The outline is 0.08 of the size, but at least 1.2, which applies below size 15.
TextStyle captionStyle(double size, Color ground) {
    return {size, kWhite, ground.darker(0.62), std::max(1.2, size * 0.08)};
}

TextStyle goldStyle(double size) {
    return {size, vertical({{0, rgb(0xfff9c4)}, {0.5, kYellow}, {1, kOrange}}), kInk, std::max(1.5, size * 0.085)};
}

}  // namespace tovin::content
