/*
 * Builds outlines from moves, lines, cubic curves and closes, and reads them from SVG path data.
 * Quadratic curves and arcs are turned into cubics as they are added, so transforms and bounds
 * have few kinds of step to deal with. The shape functions at the end combine these pieces, and
 * many of them rely on arcTo drawing a line to its own start. Several begin with lineTo on an
 * empty path, so they depend on how it treats that case.
 */
#include "Content/Toolkit/Path.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace tovin::content {
namespace {

// Draws a smooth curve through the points. The handles at a point lie along the line between its
// two neighbours, a sixth of that distance away, so the pieces meet without a kink. For (0,0),
// (6,0), (12,0) the first piece has handles (1,0) and (4,0). An empty list throws from
// points.at(0).
Path throughPoints(const std::vector<Point>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        // A closed curve wraps round, while an open one repeats its end points as the missing
        // neighbours.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    Path path;
    path.moveTo(points.at(0));
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        path.curveTo(at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6),
                     at(i + 1));
    }
    return closed ? path.close() : path;
}

class SvgReader {
public:
    // Keeps a reference to the text and a pointer into it, so the string must outlive the reader.
    explicit SvgReader(const std::string& data) : data_(data), next_(data.c_str()) {}

    Path read() {
        char command = 'M';
        while (skipSeparators()) {
            if (std::isalpha(*next_)) {
                // Without a new letter the last command repeats with the next numbers.
                command = *next_++;
            } else if (std::toupper(command) == 'Z') {
                // Z reads no numbers, so repeating it would never move forward.
                fail();
            }
            // Fixed before the step, so all points of a relative curve count from where it starts.
            // Absolute commands add zero, which lets both forms share the same code.
            origin_ = std::islower(command) ? path_.current() : Point{};
            readStep(static_cast<char>(std::toupper(command)));
            // Further pairs after a move are lines.
            if (command == 'M' || command == 'm') command = command == 'M' ? 'L' : 'l';
        }
        return path_;
    }

private:
    void readStep(char command) {
        const Point here = path_.current();
        // The control point of a smooth curve mirrors the previous one: at (10,10) after (8,6) it
        // is (12,14). After a step that is not a curve, control_ is the current point, so the
        // mirrored one falls there too.
        const Point reflected = here * 2 - control_;
        switch (command) {
            case 'M': path_.moveTo(point()); break;
            case 'L': path_.lineTo(point()); break;
            case 'H': path_.lineTo({origin_.x + number(), here.y}); break;
            case 'V': path_.lineTo({here.x, origin_.y + number()}); break;
            case 'Z': path_.close(); break;
            case 'C':
            case 'S': {
                const Point first = command == 'C' ? point() : reflected;
                control_ = point();
                path_.curveTo(first, control_, point());
                return;
            }
            case 'Q':
            case 'T':
                control_ = command == 'Q' ? point() : reflected;
                path_.quadTo(control_, point());
                return;
            // Other letters, SVG's arc command A among them, are errors.
            default: fail();
        }
        control_ = path_.current();
    }

    bool skipSeparators() {
        while (std::isspace(*next_) || *next_ == ',') ++next_;
        return *next_ != 0;
    }

    double number() {
        skipSeparators();
        char* end = nullptr;
        // strtod stops where the number ends, so "10-5" reads as 10 and then -5 without a
        // separator. Reading nothing, as at the end of the data, is an error.
        const double value = std::strtod(next_, &end);
        if (end == next_) fail();
        next_ = end;
        return value;
    }

    Point point() {
        const double x = number();
        return origin_ + Point{x, number()};
    }

    [[noreturn]] void fail() const { throw std::runtime_error("bad path data: " + data_); }

    const std::string& data_;
    const char* next_;
    Path path_;
    Point origin_;
    Point control_;
};

}  // namespace

Path& Path::add(Verb verb, Point first, Point second, Point to) {
    // Remembers where the contour began, which close() stores as its end point.
    if (verb == Verb::Move) start_ = to;
    steps_.push_back({verb, {first, second, to}});
    return *this;
}

Path& Path::close() {
    return add(Verb::Close, start_, start_, start_);
}

Path& Path::quadTo(Point control, Point to) {
    // The same curve as a cubic: each handle lies two thirds of the way from an end to the control
    // point. From (0,0) by (3,3) to (6,0) they are (2,2) and (4,2).
    return curveTo(mix(current(), control, 2.0 / 3), mix(to, control, 2.0 / 3), to);
}

Path& Path::arcTo(Point center, double radius, double fromAngle, double toAngle) {
    // A piece spans at most 90 degrees, which keeps the cubic close to the circle: 100 degrees
    // make two pieces of 50. At least one piece avoids dividing by zero when the angles are equal.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toAngle - fromAngle) / 90)));
    const double sweep = (toAngle - fromAngle) / pieces;
    // The usual handle length for an arc, about 0.552 of the radius at 90 degrees. It turns
    // negative with the sweep, so anticlockwise arcs need no case of their own.
    const double handle = radius * 4 / 3 * std::tan(radians(sweep) / 4);
    lineTo(center + Point::polar(radius, fromAngle));
    for (int i = 0; i < pieces; ++i) {
        const double angle = fromAngle + sweep * i;
        const Point end = center + Point::polar(radius, angle + sweep);
        curveTo(current() + Point::polar(handle, angle + 90), end - Point::polar(handle, angle + sweep + 90), end);
    }
    return *this;
}

// Maps the control points, not the curve itself, which is exact for moving, scaling and rotating
// but only approximate for a map that bends.
Path Path::mapped(const std::function<Point(Point)>& map) const {
    Path result;
    for (const auto& [verb, points] : steps_) result.add(verb, map(points[0]), map(points[1]), map(points[2]));
    return result;
}

Path Path::moved(Point by) const {
    return mapped([=](Point p) { return p + by; });
}

Path Path::scaled(double x, double y, Point about) const {
    return mapped([=](Point p) { return about + Point{(p.x - about.x) * x, (p.y - about.y) * y}; });
}

Path Path::rotated(double angle, Point about) const {
    // The x part is laid along the turned x axis and the y part 90 degrees further on, so a turn
    // by 90 takes (1,0) to (0,1), which is down.
    return mapped(
        [=](Point p) { return about + Point::polar(p.x - about.x, angle) + Point::polar(p.y - about.y, angle + 90); });
}

Path Path::operator+(const Path& other) const {
    return Path(*this) += other;
}

Path& Path::operator+=(const Path& other) {
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

Box Path::bounds() const {
    constexpr int kSamples = 8;
    // Starts from the path's last point, which lies on it, so the origin is not drawn into the box
    // by mistake.
    Point low = current(), high = low, from = low;
    for (const auto& [verb, p] : steps_) {
        // Curves are sampled at eight points, so their box is approximate. Other steps take only
        // the last sample, where t is 1 and just the end point counts.
        for (int i = verb == Verb::Curve ? 1 : kSamples; i <= kSamples; ++i) {
            const double t = static_cast<double>(i) / kSamples, u = 1 - t;
            const Point on = from * (u * u * u) + p[0] * (3 * u * u * t) + p[1] * (3 * u * t * t) + p[2] * (t * t * t);
            low = {std::min(low.x, on.x), std::min(low.y, on.y)};
            high = {std::max(high.x, on.x), std::max(high.y, on.y)};
        }
        from = p[2];
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Path svg(const std::string& data) {
    return SvgReader(data).read();
}

Path rect(Box box) {
    return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)});
}

Path roundRect(Box box, double radius) {
    // Limits the radius to half the shorter side, so a 10 by 4 box gets at most 2, and keeps it
    // from going negative.
    radius = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    const Box centers = box.inset(radius);
    return arc(centers.at(0, 0), radius, 180, 270)
        .arcTo(centers.at(1, 0), radius, 270, 360)
        .arcTo(centers.at(1, 1), radius, 0, 90)
        .arcTo(centers.at(0, 1), radius, 90, 180)
        .close();
}

Path pill(Box box) {
    // The full height is more than fits, so roundRect cuts it to half the shorter side: 5 for a 40
    // by 10 box.
    return roundRect(box, box.height);
}

Path circle(Point center, double radius) {
    return arc(center, radius, 0, 360).close();
}

Path ellipse(Point center, double radiusX, double radiusY) {
    // Scaled while still centred on the origin, and only then moved, so the centre itself is not
    // stretched.
    return circle({}, 1).scaled(radiusX, radiusY).moved(center);
}

Path arc(Point center, double radius, double fromAngle, double toAngle) {
    return Path().arcTo(center, radius, fromAngle, toAngle);
}

Path sector(Point center, double radius, double fromAngle, double toAngle) {
    return Path().moveTo(center).arcTo(center, radius, fromAngle, toAngle).close();
}

Path star(Point center, double outerRadius, double innerRadius, int tips) {
    Path path;
    for (int i = 0; i < 2 * tips; ++i) {
        // Starts with a tip pointing up and alternates between the radii. Five tips give ten
        // corners, 36 degrees apart.
        path.lineTo(center + Point::polar(i % 2 ? innerRadius : outerRadius, 180.0 * i / tips - 90));
    }
    return path.close();
}

Path line(Point from, Point to) {
    return polyline({from, to});
}

Path polyline(const std::vector<Point>& points) {
    Path path;
    for (const Point point : points) path.lineTo(point);
    return path;
}

Path polygon(const std::vector<Point>& points) {
    return polyline(points).close();
}

Path roundPolygon(const std::vector<Point>& points, double radius) {
    Path path;
    for (std::size_t i = 0, count = points.size(); i < count; ++i) {
        const auto towards = [&](Point next) {
            // The radius is the distance cut from the corner along each edge, at most half the
            // edge so that neighbouring cuts cannot overlap: on an edge of 10, a radius of 3 gives
            // 0.3 and 8 gives 0.5.
            return mix(points[i], next, std::min(0.5, radius / (next - points[i]).length()));
        };
        // The corner itself becomes the control point of the curve. Adding count before taking the
        // remainder keeps the unsigned index from wrapping at 0.
        path.lineTo(towards(points[(i + count - 1) % count])).quadTo(points[i], towards(points[(i + 1) % count]));
    }
    return path.close();
}

Path curve(const std::vector<Point>& points) {
    return throughPoints(points, false);
}

Path blob(const std::vector<Point>& points) {
    return throughPoints(points, true);
}

}  // namespace tovin::content
