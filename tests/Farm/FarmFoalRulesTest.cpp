/*
 * Checks the server's foal rules on plain Farm values, with no screen or network: who may buy a
 * foal, when it may leave, and where foals go when their barn is removed. Each test starts from
 * newFarm and draws its ids from one IdSource, so foals and barns added later get ids of their
 * own. Two of the tests run tables of cases, each row named in the failure message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "LocalServer/Farm/FarmFoalRules.h"

namespace tovin::server::farm {
namespace {

constexpr int kFoal = 101;
constexpr int kDappleFoal = 102;

// Takes the first barn among the items. The farm must have one, as the result of the search is not
// compared with the end.
std::int64_t barnOf(const Farm& farm) {
    return std::ranges::find(farm.items, kind::Barn, &Item::type)->id;
}

TEST(FarmFoalRules, AFoalIsSoldIntoTheFarmsOwnBarnWhileItHasRoom) {
    IdSource ids;
    const Farm newcomer = newFarm(1, ids, 0);
    const std::int64_t barn = barnOf(newcomer);
    // The copies keep the newcomer's item ids, so `barn` names the same barn in all three farms.
    Farm full = newcomer;
    while (foalsIn(full, barn) < roomOf(full, barn)) addFoal(full, ids, kFoal, barn);
    Farm grown = newcomer;
    // Exactly the exp at which level 2 begins, so the case also tests the edge of the level rule.
    grown.exp = expForLevel(2);
    const std::int64_t house = newcomer.items.front().id;
    struct Case {
        const char* what;
        const Farm& farm;
        int metaId;
        std::int64_t barnId;
        FoalRefusal refusal;
    };
    const Case cases[] = {
        {"a foal into the own barn", newcomer, kFoal, barn, FoalRefusal::None},
        {"a breed nobody sells", newcomer, 999, barn, FoalRefusal::NotSold},
        {"a breed of a later level", newcomer, kDappleFoal, barn, FoalRefusal::LevelTooLow},
        {"that breed once the level is reached", grown, kDappleFoal, barn, FoalRefusal::None},
        {"into the farmhouse", newcomer, kFoal, house, FoalRefusal::NoSuchBarn},
        {"into another farm's barn", newcomer, kFoal, barn + 10000, FoalRefusal::NoSuchBarn},
        {"into a full barn", full, kFoal, barn, FoalRefusal::BarnFull},
    };
    // roomOf is the whole capacity, not the places still free: a full barn has foalsIn equal to
    // roomOf.
    EXPECT_EQ(roomOf(newcomer, barn), 4);
    for (const auto& [what, farm, metaId, barnId, refusal] : cases) {
        EXPECT_EQ(mayBuyFoal(farm, metaId, barnId), refusal) << what;
    }
}

TEST(FarmFoalRules, OnlyAGrownFoalLeavesTheBarn) {
    IdSource ids;
    Farm farm = newFarm(1, ids, 0);
    const auto& foal = addFoal(farm, ids, kFoal, barnOf(farm));
    const std::int64_t id = foal.id;
    // Given only a meta id, findFoal returns the breed's figures; given a farm and an id, it
    // returns the foal itself, which can be changed through the pointer.
    const std::int64_t fullExp = findFoal(kFoal)->fullExp;
    EXPECT_EQ(foal.exp, findFoal(kFoal)->expAtBuy);
    EXPECT_EQ(mayExportFoal(farm, id), FoalRefusal::NotGrown);
    // One exp short still counts as young; fullExp itself is enough.
    findFoal(farm, id)->exp = fullExp - 1;
    EXPECT_EQ(mayExportFoal(farm, id), FoalRefusal::NotGrown);
    findFoal(farm, id)->exp = fullExp;
    EXPECT_EQ(mayExportFoal(farm, id), FoalRefusal::None);
    EXPECT_EQ(mayExportFoal(farm, id + 1), FoalRefusal::NoSuchFoal);
    EXPECT_EQ(removeFoal(farm, id), kFoal);
    EXPECT_TRUE(farm.foals.empty());
}

// The barn pulled down holds `homeless` foals; each other barn holds the given number of its four places.
TEST(FarmFoalRules, APulledDownBarnsFoalsMoveIntoBarnsWithRoomOrTheBarnStays) {
    struct Case {
        const char* what;
        int homeless;
        std::vector<int> others;
        bool removed;
    };
    // Free places are four less the number held: {3, 1} leaves 1 + 3 = 4, just enough for four
    // foals, while {2} leaves 2, too few for three.
    const Case cases[] = {
        {"an empty barn, the farm's only one", 0, {}, true},
        {"two foals, and a barn with room for four", 2, {0}, true},
        {"four foals, shared by two barns with a place and three", 4, {3, 1}, true},
        {"three foals, and room for two", 3, {2}, false},
        {"a foal, and a full barn", 1, {4}, false},
        {"a foal, and no other barn", 1, {}, false},
    };
    for (const auto& [what, homeless, others, removed] : cases) {
        SCOPED_TRACE(what);
        IdSource ids;
        Farm farm = newFarm(1, ids, 0);
        const std::int64_t barn = barnOf(farm);
        // The added barns share this meta id and therefore its capacity.
        const int barnMeta = findItem(farm, barn)->metaId;
        for (int i = 0; i < homeless; ++i) addFoal(farm, ids, kFoal, barn);
        std::vector<std::int64_t> otherBarns;
        for (const int held : others) {
            farm.items.push_back({ids.next(), kind::Barn, barnMeta, 0});
            otherBarns.push_back(farm.items.back().id);
            for (int i = 0; i < held; ++i) addFoal(farm, ids, kFoal, otherBarns.back());
        }
        const auto foals = farm.foals.size();

        // A target cell of -1 takes the item off the farm; the result tells whether that was done.
        EXPECT_EQ(moveItem(farm, barn, -1), removed);
        EXPECT_EQ(farm.foals.size(), foals) << "no foal is lost";
        EXPECT_EQ(findItem(farm, barn) == nullptr, removed);
        // All or nothing: with three foals and two free places, all three stay rather than two
        // moving.
        EXPECT_EQ(foalsIn(farm, barn), removed ? 0 : homeless) << "refused, every foal stays at home";
        for (const std::int64_t other : otherBarns) EXPECT_LE(foalsIn(farm, other), roomOf(farm, other));
    }
}

}  // namespace
}  // namespace tovin::server::farm
