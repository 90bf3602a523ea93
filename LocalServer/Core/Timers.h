// Work that the server does later, by the current clock. Timers due at the same moment run in the order they were set.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "Engine/Base/Clock.h"

namespace tovin::server {

class Timers;

// Holds one pending piece of work. Ending or overwriting it cancels the work, also from inside any timer's own call.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { cancel(); }

    void cancel();
    bool isPending() const;
    // Zero unless pending.
    Clock::Duration timeLeft() const;

private:
    friend class Timers;
    using Key = std::pair<Clock::Duration, std::uint64_t>;

    Timer(Timers& timers, Key key) : timers_(&timers), key_(key) {}

    Timers* timers_ = nullptr;
    Key key_;
};

// Must outlive its timers.
class Timers {
public:
    // Runs each due piece of work; the server makes each one a transaction of its own.
    using Runner = std::function<void(const std::function<void()>& work)>;

    Timer after(Clock::Duration delay, std::function<void()> work);
    void runEachThrough(Runner runner) { runner_ = std::move(runner); }

    // False when nothing was due.
    bool runDue();
    std::optional<Clock::Duration> timeToNext() const;

private:
    friend class Timer;

    std::map<Timer::Key, std::function<void()>> pending_;
    std::uint64_t made_ = 0;
    Runner runner_;
};

// The calendar time, counted from 1970.
template <class Unit>
std::int64_t wallTimeIn() {
    return std::chrono::duration_cast<Unit>(Clock::current().wallTime().time_since_epoch()).count();
}

}  // namespace tovin::server
