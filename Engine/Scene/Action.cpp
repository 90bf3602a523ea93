// The actions that change one property of a node.
#include "Engine/Scene/Action.h"

#include <algorithm>

#include "Engine/Scene/Node.h"

namespace tovin::act {
namespace {

// Sums of frame times fall a hair short of the round numbers that durations are.
constexpr float kTolerance = 1e-4F;

// Shows the state at a fraction, 0 to 1, of the action.
using Apply = std::function<void(float)>;

// `begin` notes where the node stands, and returns how to take it on from there.
class Tween : public Action {
public:
    // A negative time counts as zero, so such an action is done at its first step.
    Tween(float seconds, std::function<Apply(Node&)> begin)
        : duration_(seconds > 0 ? seconds : 0), begin_(std::move(begin)) {}

    void start(Node& node) override {
        elapsed_ = 0;
        done_ = false;
        // Asked anew at each start, so a repeated action goes on from where the last round left
        // the node. What begin_ returns may refer to values held inside begin_, which therefore
        // has to live as long as apply_.
        apply_ = begin_(node);
    }
    float step(Node& /*node*/, float dt) override {
        elapsed_ += dt;
        // With a duration of 1, an elapsed 0.99995 already counts as the end. A duration of zero
        // is done at once, so the division below never has a zero under it.
        done_ = elapsed_ + kTolerance >= duration_;
        apply_(done_ ? 1 : elapsed_ / duration_);
        // At a duration of 0.5, a step of 0.25 from 0.4 ends at 0.65 and hands back 0.15 for the
        // next action.
        return std::max(elapsed_ - duration_, 0.0F);
    }
    bool isDone() const override { return done_; }
    float getDuration() const override { return duration_; }

private:
    float duration_;
    std::function<Apply(Node&)> begin_;
    Apply apply_;
    float elapsed_ = 0;
    bool done_ = false;
};

ActionPtr tween(float seconds, std::function<Apply(Node&)> begin) {
    return std::make_unique<Tween>(seconds, std::move(begin));
}

ActionPtr instant(std::function<void(Node&)> effect) {
    // The effect runs in the first step, not in start(), and once for each start when the caller
    // stops stepping at isDone(). The inner function refers to the effect kept in the outer one,
    // which the tween holds.
    return tween(0, [effect = std::move(effect)](Node& node) -> Apply { return [&](float) { effect(node); }; });
}

// Call this when the action starts: the scale to leave from is read here, not when the steps run.
Apply scaling(Node& node, float toX, float toY) {
    return [&node, toX, toY, fromX = node.getScaleX(), fromY = node.getScaleY()](float t) {
        node.setScaleX(std::lerp(fromX, toX, t));
        node.setScaleY(std::lerp(fromY, toY, t));
    };
}

// Takes the amount to turn by, not the angle to end at.
Apply turning(Node& node, float degrees) {
    return [&node, degrees, from = node.getRotation()](float t) { node.setRotation(from + degrees * t); };
}

// Rounds to the nearest whole number, halves away from zero: from 255 to 0 at 0.5 is 127.5, which
// gives 128. The clamp comes before the cast, since a value such as 300 would otherwise wrap round
// to 44.
std::uint8_t blend(int from, int to, float t) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(from + (to - from) * double{t}), 0L, 255L));
}

Apply fading(Node& node, int from, int to) {
    // Set at the start already, so the node does not keep its old opacity until the first step.
    node.setOpacity(from);
    return [&node, from, to](float t) { node.setOpacity(blend(from, to, t)); };
}

// Needs at least one point. Each leg between two points gets the same share of the time, however
// long it is: with 5 points, a fraction of 0.6 is 2.4 legs along, which is 0.4 into the leg from
// point 2 to point 3.
Point splinePoint(const std::vector<Point>& points, float tension, float fraction) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = fraction * static_cast<float>(last);
    const int leg = static_cast<int>(along);
    const float t = along - static_cast<float>(leg);
    // Clamped because a leg looks one point back and two ahead, which the first and last legs do
    // not have. At a fraction of 1 the leg begins at the last point, and the clamp repeats that
    // point.
    const auto at = [&](int offset) { return points[std::clamp(leg + offset, 0, last)]; };

    // A tension of 1 makes this zero and the legs straight; lower tensions round the path more at
    // the points.
    const float stiffness = (1 - tension) / 2;
    const Point leaving = (at(1) - at(-1)) * stiffness;
    const Point arriving = (at(2) - at(0)) * stiffness;
    // A cubic Hermite curve: the two slope terms vanish at both ends of a leg, so the path goes
    // through every point.
    return lerp(at(0), at(1), t * t * (3 - 2 * t)) + leaving * (t * (1 - t) * (1 - t)) - arriving * (t * t * (1 - t));
}

}  // namespace

ActionPtr moveTo(float seconds, Point position) {
    return tween(seconds, [position](Node& node) -> Apply {
        return [&node, position, from = node.getPosition()](float t) {
            // The end is set as given, so no rounding from the blend stays in the final position.
            node.setPosition(t >= 1 ? position : lerp(from, position, t));
        };
    });
}

// In steps, so that it adds to whatever else moves the node.
ActionPtr moveBy(float seconds, Point offset) {
    return tween(seconds, [offset](Node& node) -> Apply {
        return [&node, offset, done = 0.0F](float t) mutable {
            // `done` is the fraction already applied, so only the difference is added: an offset
            // of 100 at 0.25 and then 0.6 adds 25 and then 35. If the time runs backwards the
            // difference is negative and the node moves back.
            node.setPosition(node.getPosition() + offset * (t - std::exchange(done, t)));
        };
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY) {
    return tween(seconds, [=](Node& node) { return scaling(node, scaleX, scaleY); });
}

ActionPtr scaleBy(float seconds, float factorX, float factorY) {
    // The target is fixed at the start, from the scale the node has then. Repeated, it compounds:
    // a scale of 2 by 1.5 gives 3, then 4.5.
    return tween(seconds,
                 [=](Node& node) { return scaling(node, node.getScaleX() * factorX, node.getScaleY() * factorY); });
}

ActionPtr rotateTo(float seconds, float degrees) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node ends at 370,
    // which looks the same as 10.
    return tween(seconds,
                 [=](Node& node) { return turning(node, std::remainder(degrees - node.getRotation(), 360.0F)); });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, [=](Node& node) { return turning(node, degrees); });
}

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, [=](Node& node) { return fading(node, node.getOpacity(), opacity); });
}

ActionPtr fadeIn(float seconds) {
    return tween(seconds, [](Node& node) { return fading(node, 0, 255); });
}

ActionPtr fadeOut(float seconds) {
    return tween(seconds, [](Node& node) { return fading(node, 255, 0); });
}

ActionPtr tintTo(float seconds, Color tint) {
    return tween(seconds, [tint](Node& node) -> Apply {
        return [&node, tint, from = node.getTint()](float t) {
            node.setTint({blend(from.r, tint.r, t), blend(from.g, tint.g, t), blend(from.b, tint.b, t)});
        };
    });
}

ActionPtr cardinalSplineTo(float seconds, std::vector<Point> points, float tension) {
    // The spline has no point to show here, but the time still passes, so later steps of a
    // sequence keep their moment.
    if (points.empty()) return delay(seconds);
    return tween(seconds, [points = std::move(points), tension](Node& node) -> Apply {
        // The path begins at the first point, not where the node stands.
        return [&](float t) { node.setPosition(splinePoint(points, tension, t)); };
    });
}

ActionPtr delay(float seconds) {
    return tween(seconds, [](Node&) -> Apply { return [](float) {}; });
}

ActionPtr call(std::function<void()> function) {
    return instant([function = std::move(function)](Node&) { function(); });
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace tovin::act
