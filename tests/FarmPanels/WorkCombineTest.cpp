/*
 * Checks the server's rules for feeding horses to another, with plain values and no running game.
 * One test gives planCombine a stable, a main horse, the horses to feed and the fame at hand, and
 * expects either a gain or the reason for refusing. The other takes fedExperience and compares the
 * level it leads to with the preview that the client's curve gives.
 */
#include <gtest/gtest.h>

#include "LocalServer/Farm/FarmWorkCombine.h"
#include "Network/Farm/QNSettingFarm.h"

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
    // The fame that feeding one horse of this breed costs. The cases are multiples of it: two
    // horses pass with exactly 2 * one and are refused with one point less.
    const std::int64_t one = breed.consumedTime();
    struct Case {
        const char* what;
        std::int64_t main;
        std::vector<std::int64_t> fed;
        std::int64_t fame;
        CombineRefusal refusal;
        std::int64_t exp;
    };
    // Each refusal has its own cause isolated: the cases with a horse twice or with five horses
    // bring fame for all of them, so a shortage cannot be the reason. A refused plan must also
    // carry no experience.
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

// The dialog previews max(0, levelFormExp(level start + gain) - level); the horse must come back at exactly that.
TEST(WorkCombine, AFedHorseReachesTheLevelThatTheDialogPromised) {
    struct Case {
        const char* what;
        std::int64_t experience;
        std::int64_t gained;
        int levels;
    };
    const Case cases[] = {
        {"nothing fed", 0, 0, 0},
        {"a first-level horse fed two first-level horses: the racing curve alone would level it", 0, 100, 0},
        {"past the farm curve's second level", 0, 250, 1},
        {"far past the racing curve's level: capped to the promised one", 0, 2000, 5},
        {"a horse part-way through its level keeps what it had", experienceAtLevel(5) + 30, 50, 0},
        {"a higher horse", experienceAtLevel(8), 6000, 2},
    };
    for (const auto& [what, experience, gained, levels] : cases) {
        SCOPED_TRACE(what);
        const Horse main{.id = 1, .owner = 5, .breed = 1, .experience = experience};
        // The preview starts from the beginning of the horse's level and leaves out what it has
        // gained within it. For a horse 30 past the start of level 5 and fed 50, it reckons with
        // the start plus 50 and promises no level.
        const int preview =
            std::max(0, QNSettingFarm::levelFormExp(experienceAtLevel(main.level()) + gained) - main.level());
        EXPECT_EQ(preview, levels);
        const std::int64_t after = fedExperience(main, gained);
        EXPECT_EQ(levelOf(after), main.level() + levels);
        // Guards the progress within a level: the horse 30 past its level's start must not fall
        // back to that start when the result is fitted to the preview.
        EXPECT_GE(after, experience) << "never less than before";
    }
}

}  // namespace
}  // namespace tovin::server::farm
