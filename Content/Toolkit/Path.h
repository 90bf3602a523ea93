// An outline as a value: made by one of the functions below, then moved, joined and handed to a canvas.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Content/Toolkit/Geometry.h"

namespace tovin::content {

class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        // Two control points and the end; a straight step repeats its end.
        std::array<Point, 3> points;
    };

    Path& moveTo(Point to) { return add(Verb::Move, to, to, to); }
    Path& lineTo(Point to) { return add(steps_.empty() ? Verb::Move : Verb::Line, to, to, to); }
    Path& curveTo(Point first, Point second, Point to) { return add(Verb::Curve, first, second, to); }
    Path& quadTo(Point control, Point to);
    // Joined to what came before by a line.
    Path& arcTo(Point center, double radius, double fromAngle, double toAngle);
    Path& close();

    Path mapped(const std::function<Point(Point)>& map) const;
    Path moved(Point by) const;
    Path scaled(double x, double y, Point about = {}) const;
    Path scaled(double factor) const { return scaled(factor, factor); }
    Path rotated(double angle, Point about = {}) const;
    Path mirrored(double axisX = 0) const { return scaled(-1, 1, {axisX, 0}); }
    // Shapes that run the same way round fill as their union.
    Path operator+(const Path& other) const;
    Path& operator+=(const Path& other);

    Box bounds() const;
    Point current() const { return steps_.empty() ? Point{} : steps_.back().points[2]; }
    const std::vector<Step>& steps() const { return steps_; }

private:
    Path& add(Verb verb, Point first, Point second, Point to);

    std::vector<Step> steps_;
    Point start_;
};

// SVG path data with the commands M, L, H, V, C, S, Q, T and Z, absolute or relative.
Path svg(const std::string& data);
Path rect(Box box);
Path roundRect(Box box, double radius);
Path pill(Box box);
Path circle(Point center, double radius);
Path ellipse(Point center, double radiusX, double radiusY);
Path arc(Point center, double radius, double fromAngle, double toAngle);
Path sector(Point center, double radius, double fromAngle, double toAngle);
// One tip points up.
Path star(Point center, double outerRadius, double innerRadius, int tips = 5);
Path line(Point from, Point to);
Path polyline(const std::vector<Point>& points);
Path polygon(const std::vector<Point>& points);
Path roundPolygon(const std::vector<Point>& points, double radius);
// Smooth curves through the points, open and closed.
Path curve(const std::vector<Point>& points);
Path blob(const std::vector<Point>& points);

struct Lettering {
    Path path;
    // The line box, whose upper left corner is the origin.
    Size size;
    double baseline = 0;
};
// The outlines of a text in the game's face; lines are centred on each other.
Lettering lettering(const std::string& text, double size);

}  // namespace tovin::content
