#include "Engine/Scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "Engine/Base/Immortal.h"

namespace tovin {
namespace {

// Sums of frame times fall a hair short of the round numbers that intervals are.
constexpr float kTolerance = 1e-4F;

struct Lists {
    std::vector<WeakRef<Node>> active;
    std::vector<Ref<Node>> removed;
    int reprieves = 0;
};

Lists& lists() {
    return *immortal<Lists>();
}

template <class Entry, class Predicate>
void stopIf(std::vector<std::shared_ptr<Entry>>& entries, Predicate matches) {
    // A callback may own the last reference to a node, so the entries die only once the list is in order again.
    std::vector<std::shared_ptr<Entry>> stopped;
    for (const auto& entry : entries) {
        if (!matches(*entry)) continue;
        entry->stop();
        stopped.push_back(entry);
    }
    std::erase_if(entries, [](const auto& entry) { return entry->stopped; });
}

}  // namespace

void Schedule::addAction(Node& node, ActionPtr action, int tag) {
    // A node that is still being set up may yet be moved, so its actions take their start from the first frame.
    if (node.isRunning()) action->start(node);
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action), tag, node.isRunning()}));
}

bool Schedule::hasAction(int tag) const {
    return std::ranges::any_of(actions_, [tag](const auto& entry) { return entry->tag == tag; });
}

void Schedule::stopAction(int tag) {
    stopIf(actions_, [tag](const RunningAction& entry) { return entry.tag == tag; });
}

void Schedule::stopActions() {
    stopIf(actions_, [](const RunningAction&) { return true; });
}

void Schedule::addTimer(std::string_view name, float interval, std::function<void(float)> tick) {
    const auto running = std::ranges::find(timers_, name, &Timer::name);
    if (running != timers_.end()) {
        (*running)->interval = interval;
    } else {
        timers_.push_back(std::make_shared<Timer>(Timer{std::string(name), interval, std::move(tick)}));
    }
}

void Schedule::stopTimer(std::string_view name) {
    stopIf(timers_, [name](const Timer& timer) { return timer.name == name; });
}

void Schedule::stopTimers() {
    stopIf(timers_, [](const Timer&) { return true; });
}

void Schedule::advance(Node& node, float dt) {
    if (!actions_.empty()) advanceActions(node, dt);
    if (updates && node.isRunning()) node.update(dt);
    if (!timers_.empty()) advanceTimers(dt);
}

void Schedule::advanceActions(Node& node, float dt) {
    for (const auto& entry : std::vector(actions_)) {
        if (entry->stopped) continue;
        // What an endless action does is ambient motion.
        const std::optional<Motion::Ambient> ambient =
            std::isinf(entry->action->getDuration()) ? std::optional<Motion::Ambient>(std::in_place) : std::nullopt;
        if (!std::exchange(entry->started, true)) entry->action->start(node);
        entry->action->step(node, dt);
        if (entry->action->isDone()) std::erase(actions_, entry);
    }
}

void Schedule::advanceTimers(float dt) {
    for (const auto& timer : std::vector(timers_)) {
        timer->elapsed += dt;
        if (timer->stopped || timer->elapsed + kTolerance < timer->interval) continue;
        timer->tick(std::max(std::exchange(timer->elapsed, 0), timer->interval));
    }
}

void Scheduler::enlist(Node& node) {
    if (node.isRunning() && node.schedule_ && !std::exchange(node.schedule_->listed, true)) {
        lists().active.emplace_back(&node);
    }
}

void Scheduler::advance(float dt) {
    std::vector<WeakRef<Node>>& active = lists().active;
    // By index, since nodes are enlisted on the way. Those wait for the next frame.
    for (std::size_t index = 0, count = active.size(); index < count; ++index) {
        const Ref<Node> node = active[index].get();
        if (node && node->isRunning()) node->schedule_->advance(*node, dt);
    }
    std::erase_if(active, [](const WeakRef<Node>& entry) {
        Node* node = entry.get();
        if (!node) return true;
        node->schedule_->listed = node->isRunning() && !node->schedule_->isIdle();
        return !node->schedule_->listed;
    });
}

Reprieve::Reprieve() {
    ++lists().reprieves;
}

Reprieve::~Reprieve() {
    if (--lists().reprieves == 0) std::exchange(lists().removed, {}).clear();
}

void Reprieve::keep(Ref<Node> node) {
    if (lists().reprieves > 0) lists().removed.push_back(std::move(node));
}

}  // namespace tovin
