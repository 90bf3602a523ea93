// A computer friend who helps on the player's farm is seen there: its avatar stands on the barn of the foal it fed,
// and on the field it reaped, until the player has looked.
#include "LocalServer/Farm/FarmFoalRules.h"
#include "LocalServer/Farm/FarmHelpRules.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

class FarmHelpers : public FarmScreen {
protected:
    void SetUp() override { enterFarm("BarnItem"); }

    // A computer player among the player's friends.
    int computerFriend() {
        auto& hub = driver.server().game().hub();
        for (const int friendId : hub.friends.of(QNFarmManager::myUserId())) {
            if (hub.isComputer(friendId)) return friendId;
        }
        return 0;
    }

    static std::size_t avatarsOn(const Node& item, int tag) {
        return std::ranges::count_if(item.getChildren(),
                                     [tag](const Ref<Node>& child) { return child->getTag() == tag; });
    }
};

TEST_F(FarmHelpers, AFoalAFriendFedShowsTheFriendOnItsBarnUntilTheOwnerLooks) {
    const int me = QNFarmManager::myUserId();
    const int helper = computerFriend();
    ASSERT_GT(helper, 0);
    auto& farm = serverFarm(me);
    farm.lock = 1;
    const std::int64_t barn = std::ranges::find(farm.items, server::farm::kind::Barn, &server::farm::Item::type)->id;
    server::farm::addFoal(farm, driver.server().game().service<server::FarmService>()->ids(), 101, barn);
    const auto now = server::wallTimeIn<std::chrono::seconds>();
    ASSERT_EQ(server::farm::computerHelp(farm, serverFarm(helper), now).kind, server::farm::Help::Kind::FedFoal);

    goToFarm(me);
    auto* drawnBarn = drawn<BarnItem>(FarmMetaType::Barn).front();
    driver.waitUntil([&] { return !drawnBarn->getBarn().horses.empty(); }, "the foal in its barn");
    EXPECT_EQ(avatarsOn(*drawnBarn, BarnItem::kHelperTag), 1u) << "the friend who fed it";
    farmShot(driver, "barn-helper");

    drawnBarn->setSelect(true);
    EXPECT_EQ(avatarsOn(*drawnBarn, BarnItem::kHelperTag), 0u);
    driver.waitUntil([&] { return farm.foals.back().helpers.empty(); }, "the server forgets the helper");
    goToFarm(me);
    EXPECT_EQ(avatarsOn(*drawn<BarnItem>(FarmMetaType::Barn).front(), BarnItem::kHelperTag), 0u) << "seen once";
}

}  // namespace
}  // namespace tovin::test
