// The one source of time. Tests replace it with a SteppedClock, so that whole games run in seconds.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stop_token>
#include <thread>

namespace tovin {

class Clock {
public:
    using Duration = std::chrono::microseconds;
    using WallTime = std::chrono::system_clock::time_point;

    // The real clock, unless a SteppedClock exists.
    static Clock& current();

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    virtual ~Clock() = default;

    // Counts from an arbitrary start and never goes back.
    virtual Duration now() const;
    virtual WallTime wallTime() const;

    // The pause of a thread made by startThread. False when it was cut short by a request to stop.
    virtual bool sleepFor(Duration duration, const std::stop_token& stop);

    // Starts a thread that paces itself with sleepFor. `work` takes the thread's stop token.
    template <class Work>
    std::jthread startThread(Work work) {
        threadStarted();
        return std::jthread([this, work = std::move(work)](const std::stop_token& stop) mutable {
            work(stop);
            threadEnded();
        });
    }

private:
    virtual void threadStarted() {}
    virtual void threadEnded() {}
};

// Time that only moves when told to. It is the current clock while it exists, and must outlive its threads.
class SteppedClock final : public Clock {
public:
    SteppedClock();
    ~SteppedClock() override;

    // Moves time on and returns once every paced thread has done what fell due and is asleep again.
    void advance(Duration duration);

    Duration now() const override;
    WallTime wallTime() const override;
    bool sleepFor(Duration duration, const std::stop_token& stop) override;

private:
    void threadStarted() override;
    void threadEnded() override;
    bool settled() const;

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    Duration now_{};
    std::size_t threads_ = 0;
    std::multiset<Duration> alarms_;
};

}  // namespace tovin
