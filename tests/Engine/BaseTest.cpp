/*
 * Checks the ground the engine stands on: counted references, a clock moved by hand that paces a
 * thread, and a log that does not grow without end.
 */
#include <gtest/gtest.h>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Ref.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin {
namespace {

using namespace std::chrono_literals;

struct SelfAware : RefCounted {
    // Makes and drops a reference before makeRef has one of its own. The count must not destroy
    // the object on its way back down.
    SelfAware() { const Ref<SelfAware> self(this); }
};

TEST(Ref, ObjectLivesUntilItsLastOwnerGoes) {
    auto first = makeRef<SelfAware>();
    const WeakRef<SelfAware> weak = first;
    // Made from a raw pointer to the base, yet it shares ownership, because the count lives in the
    // object.
    Ref<RefCounted> second = first.get();
    first = nullptr;
    EXPECT_TRUE(weak);
    second = nullptr;
    EXPECT_FALSE(weak);
}

TEST(SteppedClock, PacedThreadHasDoneWhatIsDueWhenAStepReturns) {
    SteppedClock clock;
    int passes = 0;
    const auto thread = clock.startThread([&](const std::stop_token& stop) {
        while (clock.sleepFor(50ms, stop)) ++passes;
    });
    for (int step = 1; step <= 100; ++step) {
        clock.advance(25ms);
        // A pass is due every second step of 25 ms, so step 3 still finds one pass.
        ASSERT_EQ(passes, step / 2);
    }
}

TEST(Log, FileStaysBounded) {
    const TempFolder folder;
    ASSERT_TRUE(Log::openFile(folder.path() / "log"));
    for (int line = 0; line < 5000; ++line) Log::writeLine(std::string(1000, 'x'));
    std::uintmax_t bytes = 0;
    // Adds up every file in the folder, so older logs set aside count too; about 5 MB were
    // written.
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) bytes += file.file_size();
    EXPECT_LT(bytes, 2'200'000U);
}

}  // namespace
}  // namespace tovin
