// The race course: where its cells lie on the board map, and how it is painted. Side 0 is at the bottom, and the others
// follow to the right, top and left. Any seat may sit at any side, so nothing here has a seat's colour.
#pragma once

#include "Content/Toolkit/Theme.h"

namespace tovin::content {

class Course {
public:
    static constexpr Size kMapSize{1920, 1280};
    static constexpr int kSides = 4;
    static constexpr int kRungs = 6;
    static constexpr int kStalls = 4;

    // `ringLength` is a multiple of eight.
    explicit Course(int ringLength = 56) : ringLength_(ringLength), reach_(ringLength / 8) {}

    int ringLength() const { return ringLength_; }

    // Places on the map. All count from 0, and cell 0 is the start of side 0.
    Point cell(int index) const { return project(cellOnPlan(index)); }
    Point rung(int side, int index) const { return project(rungOnPlan(side, index)); }
    static Point stall(int side, int index);

    // Draws in map units, over a lawn; scale the canvas for a small board. The rungs' numbers are left out.
    void paint(Canvas& canvas) const;
    // A rung's number, around `center`. Boards draw them above the horses, since the horse on the rung in front of
    // one would hide it.
    static void paintRungNumber(Canvas& canvas, int index, Point center);

private:
    // The plan is the course seen from above: the origin in its middle, and the ends of its arms seven units away.
    static Point project(Point onPlan);
    static Path project(const Path& onPlan);
    double pitch() const;
    Point cellOnPlan(int index) const;
    Point rungOnPlan(int side, int index) const;

    static void paintPaddock(Canvas& canvas, int side);
    void paintTrack(Canvas& canvas) const;
    void paintCell(Canvas& canvas, int index) const;
    void paintLadder(Canvas& canvas, int side) const;
    static void paintPodium(Canvas& canvas);

    int ringLength_;
    // Cells from the middle to the end of an arm.
    int reach_;
};

}  // namespace tovin::content
