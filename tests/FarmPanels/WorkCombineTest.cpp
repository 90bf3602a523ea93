#include <gtest/gtest.h>

#include "LocalServer/Farm/FarmWorkCombine.h"

namespace tovin::server::farm {
namespace {

TEST(WorkCombine, FeedingSumsTheFedHorsesExpAndFameAndRefusesWhatCannotBeFed) {
    const Breed& breed = breeds().front();
    const std::vector<Horse> owned = {
        {1, 5, breed.id, "main", 1},
        {2, 5, breed.id, "raced", 2},
        {3, 5, breed.id},
        {4, 5, breed.id},
        {5, 5, breed.id},
        {6, 5, breed.id},
        {7, 5, breed.id},
    };
    const std::int64_t one = breed.consumedTime();
    struct Case {
        const char* what;
        std::int64_t main;
        std::vector<std::int64_t> fed;
        std::int64_t fame;
        CombineRefusal refusal;
        std::int64_t exp;
    };
    const Case cases[] = {
        {"two spare horses", 1, {3, 4}, 2 * one, CombineRefusal::None, 2 * breed.consumedExp()},
        {"nothing fed", 1, {}, 0, CombineRefusal::None, 0},
        {"fame one short", 1, {3, 4}, 2 * one - 1, CombineRefusal::TooLittleFame, 0},
        {"an equipped horse", 1, {2}, one, CombineRefusal::Equipped, 0},
        {"the main horse itself", 1, {1}, one, CombineRefusal::NotYours, 0},
        {"someone else's horse", 1, {99}, one, CombineRefusal::NotYours, 0},
        {"no such main horse", 99, {3}, one, CombineRefusal::NoMainHorse, 0},
        {"a horse twice", 1, {3, 3}, 2 * one, CombineRefusal::Twice, 0},
        {"five horses", 1, {3, 4, 5, 6, 7}, 5 * one, CombineRefusal::TooMany, 0},
    };
    for (const auto& [what, main, fed, fame, refusal, exp] : cases) {
        SCOPED_TRACE(what);
        const Combine plan = planCombine(owned, main, fed, fame);
        EXPECT_EQ(plan.refusal, refusal);
        EXPECT_EQ(plan.exp, exp);
    }
}

}  // namespace
}  // namespace tovin::server::farm
