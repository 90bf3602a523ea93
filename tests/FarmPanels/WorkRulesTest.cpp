/*
 * Checks a workshop's task queue: adding, cancelling, hurrying and collecting tasks, and the price
 * of another slot. The tests build a Farm in memory and hand the current time to the task
 * functions, so nothing waits for a clock. Those functions change the Farm they are given, and
 * later calls read its tasks and crops, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "LocalServer/Farm/FarmWorkRules.h"

namespace tovin::server::farm {
namespace {

// In seconds, the unit of a recipe's productSeconds, which is added to it below.
constexpr std::int64_t kNow = 1'000'000;
constexpr std::int64_t kWorkshop = 77;
constexpr int kBomb = 1;
// Needs a higher level than a farm with no exp has, and an ingredient that workshopFarm() does not
// hold in sufficient amount.
constexpr int kShield = 5;

// A workshop with three slots and wheat for three bombs.
Farm workshopFarm() {
    Farm farm;
    farm.userId = 5;
    farm.items.push_back({kWorkshop, kWorkshopType, 3201, 100, 0, 3});
    // A bomb takes 2 of crop 601, so three bombs use up exactly these 6.
    farm.crops[601] = 6;
    return farm;
}

std::vector<std::int64_t> endsOf(const std::vector<Task>& tasks) {
    std::vector<std::int64_t> ends;
    for (const auto& task : tasks) ends.push_back(task.end);
    return ends;
}

TEST(WorkRules, TasksRunOneAfterAnotherAndTakeTheirIngredients) {
    Farm farm = workshopFarm();
    // Read from the recipe table, so the expected ends follow the table if the duration changes
    // there.
    const std::int64_t seconds = findRecipe(kBomb)->productSeconds;
    for (const std::int64_t id : {10, 11, 12}) {
        EXPECT_EQ(addTask(farm, kWorkshop, kBomb, id, kNow).refusal, WorkRefusal::None) << id;
    }
    EXPECT_EQ(farm.crops[601], 0);
    // All three are added at the same moment, yet each starts when the one before it ends.
    EXPECT_EQ(endsOf(runningTasks(farm, kWorkshop, kNow)),
              (std::vector<std::int64_t>{kNow + seconds, kNow + 2 * seconds, kNow + 3 * seconds}));
    // A task ended is no longer running, and leaves its slot free.
    EXPECT_EQ(runningTasks(farm, kWorkshop, kNow + seconds).size(), 2u);
}

TEST(WorkRules, ARefusedTaskTakesNothing) {
    struct Case {
        const char* what;
        std::int64_t workshop;
        int recipe;
        int slots;
        std::int64_t exp;
        WorkRefusal refusal;
        std::size_t missing;
    };
    // The order of the checks shows here: the shield also lacks an ingredient at exp 0, but the
    // level is what gets reported. Only with exp 1000 does the refusal become Missing.
    const Case cases[] = {
        {"no such workshop", kWorkshop + 1, kBomb, 3, 0, WorkRefusal::NoWorkshop, 0},
        {"no such recipe", kWorkshop, 99, 3, 0, WorkRefusal::NoRecipe, 0},
        {"a recipe of a later level", kWorkshop, kShield, 3, 0, WorkRefusal::LevelTooLow, 0},
        {"every slot busy", kWorkshop, kBomb, 0, 0, WorkRefusal::QueueFull, 0},
        {"too little in the storehouse", kWorkshop, kShield, 3, 1000, WorkRefusal::Missing, 1},
    };
    for (const auto& [what, workshop, recipe, slots, exp, refusal, missing] : cases) {
        SCOPED_TRACE(what);
        Farm farm = workshopFarm();
        // With 0 slots even an empty queue counts as full, so no task has to be added first.
        farm.items[0].slotExpand = slots;
        farm.exp = exp;
        const auto outcome = addTask(farm, workshop, recipe, 10, kNow);
        EXPECT_EQ(outcome.refusal, refusal);
        EXPECT_EQ(outcome.missing.size(), missing);
        // A refusal must leave the farm as it was: no task queued and the wheat still at 6.
        EXPECT_TRUE(farm.tasks.empty());
        EXPECT_EQ(farm.crops[601], 6);
    }
}

TEST(WorkRules, CancellingGivesTheIngredientsBackAndMovesTheQueueUp) {
    Farm farm = workshopFarm();
    const std::int64_t seconds = findRecipe(kBomb)->productSeconds;
    for (const std::int64_t id : {10, 11, 12}) (void)addTask(farm, kWorkshop, kBomb, id, kNow);

    // The first has run for ten seconds; the second, cancelled, has not begun.
    const auto outcome = cancelTask(farm, 11, kNow + 10);
    ASSERT_EQ(outcome.refusal, WorkRefusal::None);
    // Three bombs took all 6, and the cancelled one returns its 2.
    EXPECT_EQ(farm.crops[601], 2);
    // The running task keeps its end, while the third moves from kNow + 3 * seconds to kNow + 2 *
    // seconds, into the place of the cancelled one.
    EXPECT_EQ(endsOf(runningTasks(farm, kWorkshop, kNow + 10)),
              (std::vector<std::int64_t>{kNow + seconds, kNow + 2 * seconds}));
    EXPECT_EQ(cancelTask(farm, 11, kNow + 10).refusal, WorkRefusal::NothingRuns) << "only once";
    // The end itself is already outside the running time: at exactly kNow + seconds task 10 can no
    // longer be cancelled.
    EXPECT_EQ(cancelTask(farm, 10, kNow + seconds).refusal, WorkRefusal::NothingRuns) << "an ended task stays";
}

TEST(WorkRules, HurryingEndsTheFirstRunningTaskAndCollectingTakesWhatEnded) {
    Farm farm = workshopFarm();
    const std::int64_t seconds = findRecipe(kBomb)->productSeconds;
    for (const std::int64_t id : {10, 11}) (void)addTask(farm, kWorkshop, kBomb, id, kNow);
    EXPECT_EQ(firstRunning(farm, kWorkshop, kNow + 20)->id, 10);

    const auto hurried = hurryFirst(farm, kWorkshop, kNow + 20);
    EXPECT_EQ(hurried.task.end, kNow + 20);
    // The second task starts at the moment the first was hurried to, so it ends at kNow + 20 +
    // seconds instead of kNow + 2 * seconds.
    EXPECT_EQ(endsOf(runningTasks(farm, kWorkshop, kNow + 20)), (std::vector<std::int64_t>{kNow + 20 + seconds}));

    // Collecting at the very second of the hurried end already yields the product, and the
    // collected task leaves farm.tasks.
    const auto made = collect(farm, kWorkshop, kNow + 20);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].metaId, kBomb);
    EXPECT_EQ(made[0].metaType, 101);
    EXPECT_EQ(farm.tasks.size(), 1u) << "the running one stays";
    EXPECT_EQ(hurryFirst(farm, kWorkshop + 1, kNow).refusal, WorkRefusal::NothingRuns);
}

TEST(WorkRules, TheNextSlotCostsTheMarketsPriceAtTheSlotsBought) {
    // The prices tested grow by 1000 a slot, from 2000 at one slot to 6000 at five. Outside that
    // range, at 0 and at 6, there is no price, which is different from a price of zero.
    const std::pair<int, std::optional<std::int64_t>> cases[] = {
        {1, 2000}, {2, 3000}, {5, 6000}, {6, std::nullopt}, {0, std::nullopt}};
    for (const auto& [slots, price] : cases) EXPECT_EQ(slotPrice(slots), price) << slots;
}

}  // namespace
}  // namespace tovin::server::farm
