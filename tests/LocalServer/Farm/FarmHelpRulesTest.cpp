/*
 * Checks who gets tended when friends help on a farm. One test runs computerHelp over a table of
 * farms built by farmWith and reads the outcome from both the returned Help and the changed
 * owner's farm. The other feeds a single foal through feedFoal from two farms in turn. Both run on
 * a fixed clock, so each wait is a matter of arithmetic on kNow.
 */
#include <gtest/gtest.h>

#include "LocalServer/Farm/FarmFoalRules.h"
#include "LocalServer/Farm/FarmHelpRules.h"

namespace tovin::server::farm {
namespace {

constexpr int kOwner = 1;
constexpr int kFriend = 2;
constexpr int kFoalBreed = 101;
constexpr std::int64_t kNow = 100000;

// A farm that lets friends help, with a foal in its barn and its first field sown with wheat this long ago.
Farm farmWith(IdSource& ids, std::int64_t sownAgo, bool foalHungry, int lock = 1) {
    Farm farm = newFarm(kOwner, ids, kNow);
    farm.lock = lock;
    const std::int64_t barn = std::ranges::find(farm.items, kind::Barn, &Item::type)->id;
    addFoal(farm, ids, kFoalBreed, barn);
    Foal& foal = farm.foals.back();
    // A foal counts as fed until digestedAt, so 60 seconds ahead of kNow leaves it nothing to be
    // helped with.
    if (!foalHungry) foal.digestedAt = kNow + 60;
    farm.plots.front().seedTime = kNow - sownAgo;
    return farm;
}

TEST(FarmHelpRules, AComputerFriendFeedsAHungryFoalElseReapsAFieldLeftRipe) {
    const std::int64_t wheatGrows = seeds().front().growSeconds;
    // Ripeness alone is not enough for a friend: wheat sown wheatGrows ago has been ripe for 0
    // seconds and is left alone, while leftLong makes it ripe for exactly kRipeForFriends.
    const std::int64_t leftLong = wheatGrows + kRipeForFriends;
    struct Case {
        const char* what;
        std::int64_t sownAgo;
        bool foalHungry;
        int lock;
        Help::Kind kind;
    };
    const Case cases[] = {
        {"a hungry foal first", leftLong, true, 1, Help::Kind::FedFoal},
        {"a field left ripe a good while", leftLong, false, 1, Help::Kind::ReapedField},
        {"a field just ripe is the owner's to reap", wheatGrows, false, 1, Help::Kind::None},
        {"a farm closed to friends", leftLong, true, 0, Help::Kind::None},
    };
    for (const auto& [what, sownAgo, foalHungry, lock, kind] : cases) {
        SCOPED_TRACE(what);
        IdSource ids;
        Farm owner = farmWith(ids, sownAgo, foalHungry, lock);
        Farm helper = newFarm(kFriend, ids, kNow);
        // With the storehouse emptied, the FedFoal case shows that a computer friend needs no crop
        // of its own.
        helper.crops.clear();
        const Help help = computerHelp(owner, helper, kNow);
        EXPECT_EQ(help.kind, kind);
        const Foal& foal = owner.foals.front();
        const Plot& plot = owner.plots.front();
        EXPECT_EQ(foal.helpers, kind == Help::Kind::FedFoal ? std::vector<int>{kFriend} : std::vector<int>{});
        EXPECT_EQ(plot.helperId, kind == Help::Kind::ReapedField ? kFriend : 0);
        EXPECT_EQ(foal.digestedAt > kNow, !foalHungry || kind == Help::Kind::FedFoal) << "only a fed foal has eaten";
        EXPECT_EQ(plot.seedMetaId == 0, kind == Help::Kind::ReapedField) << "a reaped field is bare";
    }
}

TEST(FarmHelpRules, AFoalListsEachFriendWhoTendedItOnceAndNeverItsOwner) {
    IdSource ids;
    Farm owner = farmWith(ids, 0, true);
    Farm other = newFarm(kFriend, ids, kNow);
    const std::int64_t foalId = owner.foals.front().id;
    const int wheat = seeds().front().metaId;
    other.crops[wheat] = 5;
    owner.crops[wheat] = 5;
    std::int64_t now = kNow;
    // Three meals, one by the owner and two by the same friend, must leave a single helper.
    for (Farm* tender : {&owner, &other, &other}) {
        ASSERT_EQ(feedFoal(owner, *tender, foalId, wheat, now).refusal, Refusal::None);
        // The next meal is refused while the last is digesting, so the clock jumps to its end.
        now = owner.foals.front().digestedAt;
    }
    EXPECT_EQ(owner.foals.front().helpers, std::vector<int>{kFriend});
}

}  // namespace
}  // namespace tovin::server::farm
