/*
 * Builds the button symbols as a filled path plus stroked lines, and emboss draws both as one
 * raised white shape. A symbol may leave either path empty.
 */
#include "Content/Art/Symbols.h"

namespace tovin::content {

Symbol symbols::tick() {
    return {{}, svg("M-15 1L-5 11L15-11"), 9};
}

Symbol symbols::cross() {
    return {{}, svg("M-12-12L12 12M12-12L-12 12"), 9};
}

Symbol symbols::plus() {
    return {{}, svg("M-14 0H14M0-14V14"), 9};
}

Symbol symbols::speaker() {
    return {svg("M-18-7H-10L1-16V16L-10 7H-18Z"), arc({1, 0}, 9, -42, 42) + arc({1, 0}, 17, -48, 48), 3.6};
}

Symbol symbols::notes() {
    return {ellipse({-11, 12}, 7, 5.5) + ellipse({9, 8}, 7, 5.5) + svg("M-6-13L14-17V-9L-6-5Z"),
            svg("M-6 11V-13L14-17V7"), 3.8};
}

Symbol symbols::buzzingPhone() {
    const Path buzz = svg("M16-10L19-5L16 0L19 5L16 10");
    return {rect({-8, 10, 16, 6}), roundRect({-9, -17, 18, 34}, 3) + buzz + buzz.mirrored(), 3.2};
}

Symbol symbols::globe() {
    return {{}, circle({}, 18) + ellipse({}, 8, 18) + svg("M-16-7H16M-16 7H16"), 3};
}

Symbol symbols::door() {
    return {svg("M9-10L21 0L9 10Z"), svg("M0-16H-15V16H0M-5 0H10"), 5.5};
}

Symbol symbols::person() {
    return {circle({0, -9}, 9) + svg("M-16 17Q-16 3 0 3Q16 3 16 17Z")};
}

Symbol symbols::personPlus() {
    // The figure is shrunk and moved left to make room for the plus.
    return {person().solid.scaled(0.9).moved({-6, 1}), svg("M8-5H20M14-11V1"), 4.5};
}

Symbol symbols::letter(const std::string& text) {
    const Path path = lettering(text, 48).path;
    // Moving the path by its negated centre puts the middle of its bounds on the origin, whatever
    // the text's size.
    return {path.moved(path.bounds().center() * -1), {}};
}

void emboss(Canvas& canvas, const Symbol& symbol, Point center, double size, Color ground) {
    constexpr double kEdge = 4.4;
    canvas.at(center, size / 40, [&] {
        // Both outlines, first the lowered copy and then the one in place, are finished before any
        // face is painted. Otherwise the edge of the lines would cut across the solid where they
        // meet. The lines are widened by 4.4, which leaves 2.2 on either side.
        for (const Point drop : {Point{0, 1.2}, Point{}}) {
            canvas.stroke(symbol.solid.moved(drop), ground.darker(0.55), kEdge);
            canvas.stroke(symbol.lines.moved(drop), ground.darker(0.55), symbol.lineWidth + kEdge);
        }
        const Paint face = linear({0, -10}, {0, 20}, kWhite, kCream);
        canvas.fill(symbol.solid, face);
        canvas.stroke(symbol.lines, face, symbol.lineWidth);
    });
}

}  // namespace tovin::content
