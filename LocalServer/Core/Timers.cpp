/*
 * Keeps work in a map ordered by due moment and then by a running number, which breaks ties. A
 * Timer holds just the key of its entry: cancelling extracts that entry, and runDue takes entries
 * from the front until the first one is not yet due.
 */
#include "LocalServer/Core/Timers.h"

#include <algorithm>
#include <utility>

namespace tovin::server {
namespace {

Clock::Duration timeUntil(Clock::Duration moment) {
    return std::max(moment - Clock::current().now(), Clock::Duration::zero());
}

}  // namespace

Timer::Timer(Timer&& other) noexcept : timers_(std::exchange(other.timers_, nullptr)), key_(other.key_) {}

Timer& Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        cancel();
        timers_ = std::exchange(other.timers_, nullptr);
        key_ = other.key_;
    }
    return *this;
}

void Timer::cancel() {
    // The work may own further timers, so it must be out of the map before it is destroyed.
    if (timers_) const auto work = std::exchange(timers_, nullptr)->pending_.extract(key_);
}

bool Timer::isPending() const {
    return timers_ && timers_->pending_.contains(key_);
}

Clock::Duration Timer::timeLeft() const {
    return isPending() ? timeUntil(key_.first) : Clock::Duration::zero();
}

Timer Timers::after(Clock::Duration delay, std::function<void()> work) {
    const Timer::Key key{Clock::current().now() + delay, ++made_};
    pending_.emplace(key, std::move(work));
    return {*this, key};
}

bool Timers::runDue() {
    // Read once for the pass, so work that sets a timer for a later moment cannot prolong it.
    const auto now = Clock::current().now();
    bool ran = false;
    while (!pending_.empty() && pending_.begin()->first.first <= now) {
        ran = true;
        // Taken out before it runs, so work that cancels or replaces its own timer does not
        // destroy the function being called.
        const auto work = pending_.extract(pending_.begin());
        if (runner_) {
            runner_(work.mapped());
        } else {
            work.mapped()();
        }
    }
    return ran;
}

std::optional<Clock::Duration> Timers::timeToNext() const {
    if (pending_.empty()) return std::nullopt;
    return timeUntil(pending_.begin()->first.first);
}

}  // namespace tovin::server
