/*
 * Drives timers with a hand-stepped clock and logs each callback in a string, which shows both the
 * order they run in and which ones their holders let go.
 */
#include <gtest/gtest.h>

#include "LocalServer/Core/Timers.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

TEST(ServerTimers, RunInOrderOfTimeUnlessTheirHolderLetsGo) {
    SteppedClock clock;
    Timers timers;
    std::string ran;
    Timer again;
    Timer victim = timers.after(3s, [&] { ran += "victim "; });
    const Timer second = timers.after(2s, [&] {
        ran += "second ";
        victim.cancel();
    });
    const Timer third = timers.after(2s, [&] { ran += "third "; });
    again = timers.after(1s, [&] { ran += "overwritten "; });
    again = timers.after(1s, [&] {
        // Overwrites its own holder while running, so the callback must outlive that handle for
        // the append below.
        again = timers.after(5s, [&] { ran += "again "; });
        ran += "first ";
    });
    (void)timers.after(1s, [&] { ran += "dropped "; });

    clock.advance(999ms);
    EXPECT_FALSE(timers.runDue());
    clock.advance(3001ms);
    EXPECT_TRUE(timers.runDue());
    EXPECT_EQ(ran, "first second third ");
    // Set when the clock stood at 4 s, so due at 9 s.
    EXPECT_EQ(again.timeLeft(), 5s);
    EXPECT_FALSE(second.isPending());
}

}  // namespace
}  // namespace tovin::server
