/*
 * Supplies time from the system, or from a clock that is moved by hand. Creating a SteppedClock
 * puts it in `replacement`, where current() finds it. Its sleepers enter their wake times in
 * alarms_, and advance() moves now_ and waits on the same condition variable until the threads
 * have settled again. mutex_ guards the time, the thread count and the alarms.
 */
#include "Engine/Base/Clock.h"

#include <atomic>

#include "Engine/Base/Immortal.h"

namespace tovin {
namespace {

// A fixed morning, so that a seeded run does not depend on the day it is made.
constexpr std::chrono::seconds kSteppedEpoch{1'800'000'000};

std::atomic<Clock*> replacement = nullptr;

}  // namespace

Clock& Clock::current() {
    Clock* clock = replacement;
    return clock ? *clock : *immortal<Clock>();
}

Clock::Duration Clock::now() const {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now().time_since_epoch());
}

Clock::WallTime Clock::wallTime() const {
    return std::chrono::system_clock::now();
}

bool Clock::sleepFor(Duration duration, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate stays false, so a spurious wake-up does not shorten the pause; only the
    // elapsed time or a stop request ends it.
    std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
    return !stop.stop_requested();
}

SteppedClock::SteppedClock() {
    replacement = this;
}

SteppedClock::~SteppedClock() {
    replacement = nullptr;
}

void SteppedClock::advance(Duration duration) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return settled(); });
    now_ += duration;
    if (settled()) return;
    changed_.notify_all();
    changed_.wait(lock, [this] { return settled(); });
}

Clock::Duration SteppedClock::now() const {
    const std::scoped_lock lock(mutex_);
    return now_;
}

Clock::WallTime SteppedClock::wallTime() const {
    return WallTime(kSteppedEpoch + now());
}

bool SteppedClock::sleepFor(Duration duration, const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    const auto alarm = alarms_.insert(now_ + duration);
    changed_.notify_all();
    changed_.wait(lock, stop, [&] { return now_ >= *alarm; });
    alarms_.erase(alarm);
    return !stop.stop_requested();
}

void SteppedClock::threadStarted() {
    const std::scoped_lock lock(mutex_);
    ++threads_;
}

void SteppedClock::threadEnded() {
    const std::scoped_lock lock(mutex_);
    --threads_;
    changed_.notify_all();
}

// With one thread, its alarm at 500 and now_ at 200, this is true. At 500 the alarm is due, and
// this stays false until the thread has erased it, done its work and gone to sleep again or ended.
bool SteppedClock::settled() const {
    return alarms_.size() >= threads_ && (alarms_.empty() || *alarms_.begin() > now_);
}

}  // namespace tovin
