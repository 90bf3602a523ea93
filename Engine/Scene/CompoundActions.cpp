// The actions that are made of other actions.
#include <algorithm>
#include <limits>

#include "Engine/Scene/Action.h"
#include "Engine/Scene/Node.h"

namespace tovin::act {
namespace {

// Marks a sequence without end; its rounds are not counted, so it is never done.
constexpr int kEndless = std::numeric_limits<int>::max();

// Runs through its steps a number of times. Time left over by one step goes to the next.
class Sequence : public Action {
public:
    Sequence(std::vector<ActionPtr> steps, int rounds)
        : steps_(std::move(steps)), rounds_(steps_.empty() ? 0 : rounds) {}

    void start(Node& node) override {
        round_ = 0;
        current_ = 0;
        if (!isDone()) steps_.front()->start(node);
    }

    // With steps of 0.2 and 0.5, a dt of 0.3 finishes the first and gives 0.1 to the second. Steps
    // that take no time all run within one call.
    float step(Node& node, float dt) override {
        while (!isDone()) {
            dt = steps_[current_]->step(node, dt);
            if (!steps_[current_]->isDone()) return 0;
            const bool roundEnded = ++current_ == steps_.size();
            if (roundEnded) {
                current_ = 0;
                // Leaves before the first step would be started once more, and returns the time
                // that is left.
                if (rounds_ != kEndless && ++round_ == rounds_) break;
            }
            // The step just run may have removed the node or stopped its actions, so nothing more
            // may be started on it.
            if (stopped_) return 0;
            // Started only now, so that it notes the node as the step before left it.
            steps_[current_]->start(node);
            // Endless rounds that take no time would never use dt up.
            if (roundEnded && rounds_ == kEndless && roundDuration() == 0) return 0;
        }
        return dt;
    }

    void stop() override {
        stopped_ = true;
        // Passed on so that a sequence nested in this one also leaves its loop.
        for (const ActionPtr& step : steps_) step->stop();
    }

    bool isDone() const override { return round_ >= rounds_; }
    float getDuration() const override {
        if (rounds_ == kEndless) return std::numeric_limits<float>::infinity();
        return roundDuration() * static_cast<float>(rounds_);
    }

private:
    float roundDuration() const {
        float sum = 0;
        for (const ActionPtr& step : steps_) sum += step->getDuration();
        return sum;
    }

    std::vector<ActionPtr> steps_;
    int rounds_;
    int round_ = 0;
    std::size_t current_ = 0;
    bool stopped_ = false;
};

// Gives every part the same dt, and is done when the last of them is.
class Parallel : public Action {
public:
    explicit Parallel(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

    void start(Node& node) override {
        for (const ActionPtr& part : parts_) part->start(node);
    }
    float step(Node& node, float dt) override {
        // The smallest rest counts, as the longest part decides the end: parts of 0.2 and 0.5
        // given 0.6 leave 0.4 and 0.1, so 0.1 is returned. Without parts the whole dt is.
        float left = dt;
        for (const ActionPtr& part : parts_) {
            // Finished parts are skipped, or an instant one would run its effect again. stopped_
            // is looked at before each part, because the one before may have set it.
            if (!part->isDone() && !stopped_) left = std::min(left, part->step(node, dt));
        }
        return left;
    }
    void stop() override {
        stopped_ = true;
        for (const ActionPtr& part : parts_) part->stop();
    }
    bool isDone() const override { return std::ranges::all_of(parts_, &Action::isDone); }
    float getDuration() const override {
        float longest = 0;
        for (const ActionPtr& part : parts_) longest = std::max(longest, part->getDuration());
        return longest;
    }

private:
    std::vector<ActionPtr> parts_;
    bool stopped_ = false;
};

// Four parabolas that meet at 1, the end of the movement. It is reached at 1/2.75, about 0.36,
// then falls back to 0.75, 0.9375 and 0.984375 between the later touches, and is 1 again at t = 1.
float bounceOut(float t) {
    const auto arc = [t](float middle, float floor) { return 7.5625F * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75F) return arc(0, 0);
    if (t < 2 / 2.75F) return arc(1.5F / 2.75F, 0.75F);
    if (t < 2.5F / 2.75F) return arc(2.25F / 2.75F, 0.9375F);
    return arc(2.625F / 2.75F, 0.984375F);
}

// Bends the time of one simple action, which may thus also be stepped backwards.
class Bounce : public Action {
public:
    explicit Bounce(ActionPtr inner) : inner_(std::move(inner)) {}

    void start(Node& node) override {
        elapsed_ = bent_ = 0;
        done_ = false;
        inner_->start(node);
    }
    float step(Node& node, float dt) override {
        const float duration = getDuration();
        elapsed_ += dt;
        // Judged by unbent time, since the inner action may count as done at the first touch and
        // be stepped back afterwards. It also keeps a duration of zero away from the division.
        done_ = elapsed_ >= duration;
        const float bent = done_ ? duration : bounceOut(elapsed_ / duration) * duration;
        // The inner action gets only the change in bent time. Over a duration of 1, going from the
        // first touch to the lowest point after it takes the bent time from 1 to 0.75, a step of
        // -0.25.
        inner_->step(node, bent - std::exchange(bent_, bent));
        return std::max(elapsed_ - duration, 0.0F);
    }
    bool isDone() const override { return done_; }
    float getDuration() const override { return inner_->getDuration(); }

private:
    ActionPtr inner_;
    float elapsed_ = 0;
    float bent_ = 0;
    bool done_ = false;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps), 1);
}

ActionPtr parallel(std::vector<ActionPtr> parts) {
    return std::make_unique<Parallel>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
    // One step played several times and started afresh each round, so changes by an amount add up:
    // a moveBy of 10 repeated 3 times moves 30. With zero times or fewer it is done at once.
    return std::make_unique<Sequence>(listOf(std::move(action)), times);
}

ActionPtr forever(ActionPtr action) {
    return repeat(std::move(action), kEndless);
}

ActionPtr easeBounceOut(ActionPtr action) {
    return std::make_unique<Bounce>(std::move(action));
}

}  // namespace tovin::act
