// What the own farm shows of others each time it is entered, through the real screens, socket and server: the guard
// in its tower, the friend who reaped one of its fields, and a grown foal that a full stable cannot take.
#include "FarmPanels/LoadingUI.h"
#include "FarmWorld/DefenderBase.h"
#include "FarmWorld/DirtItem.h"
#include "LocalServer/Core/Refusals.h"
#include "LocalServer/Farm/FarmFoalRules.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNFriendManager.h"
#include "Screen/Routes.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

constexpr int kWatchtower = 3101;
// Kept in 64 bits as in the server's record; the client's calls take it cast to int.
constexpr std::int64_t kTowerId = 9101;
constexpr int kHelperTag = 100;
constexpr int kFoal = 101;

// Adds no SetUp of its own: each test decides when to enter the farm, because what is written to
// the server's record shows only once the farm is drawn from it.
class FarmGapsScreen : public FarmScreen {
protected:
    static QNFarmManager& farm() { return *QNFarmManager::getInstance(); }
    static int me() { return QNFarmManager::myUserId(); }
    server::Hub& hub() { return driver.server().game().hub(); }

    // Looks a field up by its plot id and returns null if none is drawn. Call it again after each
    // goToFarm, which builds new nodes and leaves earlier pointers behind.
    DirtItem* fieldOf(std::int64_t plotId) const {
        for (auto* field : drawn<DirtItem>(FarmMetaType::Plot)) {
            if (field->getDirt().dirtId == plotId) return field;
        }
        return nullptr;
    }
};

TEST_F(FarmGapsScreen, AStationedGuardStandsInItsTowerEachTimeTheFarmIsEntered) {
    driver.enterAsGuest();
    finishFarmTutorial();
    // Put into the record before the farm is first entered, so the tower is already there when the
    // screen is drawn.
    serverFarm(me()).items.push_back({.id = kTowerId,
                                      .type = FarmMetaType::Defender,
                                      .metaId = kWatchtower,
                                      .cell = FarmMatrix::getPosFormCellXY(3, 17)});
    play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DefenderBase");
    grid = findNode<MapFarm>()->getFarmMaxtrix();
    const auto horses = hub().horses.ownedBy(me());
    ASSERT_FALSE(horses.empty());
    // The guard appears only after a while, hence the wait; leaving at once could take the player
    // away before the horse is stationed.
    farm().setDefendHorse(horses.front().id, static_cast<int>(kTowerId));
    driver.waitUntil([&] { return drawn<DefenderBase>(FarmMetaType::Defender).front()->hasGuard(); }, "stationed");

    // Away to a friend's farm and home again: the farm is built anew from the server's record.
    goToFarm(hub().computerPlayers.front());
    goToFarm(me());
    // Looked up after the return, as the towers drawn before the trip are gone.
    const auto towers = drawn<DefenderBase>(FarmMetaType::Defender);
    ASSERT_EQ(towers.size(), 1u);
    driver.waitUntil([&] { return towers.front()->hasGuard(); }, "the guard in its tower again");
    EXPECT_EQ(towers.front()->getDefender().horseid, static_cast<int>(horses.front().id));
    EXPECT_GT(towers.front()->getDefender().horseHP, 0);
    farmShot(driver, "tower-guard-again");
}

// A friend reaped the field for its owner: the owner sees who, until the field is touched, and so does the friend.
TEST_F(FarmGapsScreen, AFieldAFriendReapedShowsTheFriendUntilItsOwnerTouchesIt) {
    enterFarm("DirtItem");
    const int helper = hub().computerPlayers.front();
    // Waits until the client knows the helper as a friend, so that the field is drawn with the
    // friend list already at hand.
    driver.waitUntil([&] { return QNFriendManager::getInstance()->getFriend(helper) != nullptr; }, "a friend");
    const std::int64_t plotId = serverFarm(me()).plots.back().id;
    serverFarm(me()).plots.back().helperId = helper;
    goToFarm(me());
    auto* field = fieldOf(plotId);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getDirt().helperId, helper);
    ASSERT_NE(field->getChildByTag<Node>(kHelperTag), nullptr) << "the friend's avatar by the field";
    farmShot(driver, "field-helper");
    // The mark belongs to one field: the same tag must be missing on all the others.
    for (auto* other : drawn<DirtItem>(FarmMetaType::Plot)) {
        if (other != field) {
            EXPECT_EQ(other->getChildByTag<Node>(kHelperTag), nullptr);
        }
    }

    driver.tap(middleOf(*field));
    // The tap reaches the server by message, so its record is polled and plots.back() is read anew
    // each time.
    driver.waitUntil([&] { return serverFarm(me()).plots.back().helperId == 0; }, "the mark cleared on the server");
    EXPECT_EQ(field->getChildByTag<Node>(kHelperTag), nullptr);
    // Drawing from the server's record again shows that the mark was cleared there and not just
    // taken off the screen.
    goToFarm(me());
    EXPECT_EQ(fieldOf(plotId)->getChildByTag<Node>(kHelperTag), nullptr) << "and gone for good";

    // On a friend's farm that lets friends help, the field the player reaped carries the player's mark.
    const auto& computers = hub().computerPlayers;
    const auto open = std::ranges::find_if(computers, [&](int id) { return serverFarm(id).lock == 1; });
    ASSERT_NE(open, computers.end());
    // A plot counts as ripe when its yield at the server's present time is above zero.
    const auto ripe = std::ranges::find_if(serverFarm(*open).plots, [](const server::farm::Plot& plot) {
        return yieldOf(plot, server::wallTimeIn<std::chrono::seconds>()) > 0;
    });
    ASSERT_NE(ripe, serverFarm(*open).plots.end());
    // The id is copied out because the later steps find the plot again by id, on the server and on
    // the screen, and do not rely on the iterator.
    const std::int64_t reaped = ripe->id;
    goToFarm(*open);
    farm().harvestSeedOnFriendDirt(*open, reaped);
    driver.waitUntil([&] { return server::farm::findPlot(serverFarm(*open), reaped)->helperId == me(); }, "reaped");
    // Home and back again, so that the friend's farm is rebuilt and the mark seen is the one the
    // server stored.
    goToFarm(me());
    goToFarm(*open);
    EXPECT_EQ(fieldOf(reaped)->getDirt().helperId, me());
}

TEST_F(FarmGapsScreen, AGrownFoalStaysInItsBarnWhileTheStableIsFull) {
    std::vector<std::string> refusals;
    // Collects the text of each error the server sends, and lets every other reply pass.
    hub().clients.listenIn([&](const Message& reply) {
        if (reply.getCommand() != static_cast<int>(server::Command::System) ||
            reply.getSubcommand() != static_cast<int>(server::SystemCode::Error))
            return;
        Message read;
        read.importData(reply.getBody());
        refusals.push_back(read.readStringUTF());
    });
    enterFarm("BarnItem");
    const std::int64_t barnId = drawn<BarnItem>(FarmMetaType::Barn).front()->getCellInfo().id;
    // The foal has exactly the exp of a grown one, so being too young cannot be the reason for the
    // refusal. The loop after it fills the stable to kMostHorses, which leaves no place for one
    // more.
    serverFarm(me()).foals.push_back(
        {.id = 99001, .barnId = barnId, .metaId = kFoal, .exp = server::farm::findFoal(kFoal)->fullExp});
    while (hub().horses.ownedBy(me()).size() < server::kMostHorses) hub().horses.add(me(), *server::findBreed(1));
    goToFarm(me());
    auto* barn = drawn<BarnItem>(FarmMetaType::Barn).front();
    driver.waitUntil([&] { return barn->getBarn().horses.size() == 1; }, "the grown foal in the barn");

    // Asked for directly by the foal's id, without a tap on the barn.
    farm().exportFarmHorse(99001);
    driver.waitUntil([&] { return !refusals.empty(); }, "the refusal");
    EXPECT_EQ(refusals.front(), server::refusal::kStableFull.english);
    // A refused export changes neither side: the foal is still on the farm and no race horse was
    // added. Checking only one of them would miss a foal lost or doubled.
    EXPECT_EQ(serverFarm(me()).foals.size(), 1u);
    EXPECT_EQ(hub().horses.ownedBy(me()).size(), server::kMostHorses);
}

}  // namespace
}  // namespace tovin::test
