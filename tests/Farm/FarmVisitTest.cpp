/*
 * Visits farms of computer players and checks what a guest sees, may do and must not disturb.
 * SetUp enters the player's own farm first and picks two hosts, one that lets friends harvest and
 * one that does not. Each test then goes to a host's farm and compares the drawn items with the
 * server's data for the host, the player or both.
 */
#include "FarmPanels/LoadingUI.h"
#include "FarmWorld/BarnItem.h"
#include "FarmWorld/DirtItem.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/Model/QNFarmItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Screen/Routes.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

// A computer player's farm, seen as a friend: every other one lets friends help at harvest time.
class FarmVisit : public FarmScreen {
protected:
    void SetUp() override {
        enterFarm("DirtItem");
        const auto& players = driver.server().game().hub().computerPlayers;
        // Must come before the indexing below, which needs two computer players.
        ASSERT_GE(players.size(), 2u);
        helpful = players[0];
        closed = players[1];
    }

    // Gives null while no ripe field is drawn, which lets a test poll it until one appears.
    DirtItem* ripeField() const {
        for (auto* field : drawn<DirtItem>(FarmMetaType::Plot)) {
            if (field->getStage() == DirtStage::Ripe) return field;
        }
        return nullptr;
    }

    int helpful = 0;
    int closed = 0;
};

TEST_F(FarmVisit, AFriendsFarmIsShownAsTheServerHasItAndHomeLeadsBack) {
    // A copy on purpose: the list is compared with the live one after the trip, and a reference
    // would only compare the farm with itself.
    const auto ownLayout = serverFarm(QNFarmManager::myUserId()).items;
    goToFarm(helpful);
    EXPECT_EQ(drawn<DirtItem>(FarmMetaType::Plot).size(), 9u) << "three fields of a newcomer and six more";
    auto* barn = drawn<BarnItem>(FarmMetaType::Barn).front();
    // The size is tested first, so index 1 is read only when a second horse exists.
    driver.waitUntil([&] { return barn->getBarn().horses.size() == 2 && barn->getBarn().horses[1]->node; },
                     "the foals in the barn");
    // Pictures are taken only when the variable is set. The second one zooms in on the barn and
    // adds to the given name: "a.png" also yields "a.png.barn.png".
    if (const char* shot = std::getenv("TOVIN_FARM_SHOT")) {
        driver.shot(shot);
        driver.wheel(middleOf(*barn), 6);
        driver.sleep(1);
        driver.shot(std::string(shot) + ".barn.png");
    }
    EXPECT_FALSE(map->getButton(MapFarm::MapButton::Attack)->isVisible()) << "no attack from a friend's farm";
    const auto profile = QNFarmManager::getInstance()->getFarmProfile(helpful);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->getFarmLock(), 1);
    EXPECT_FALSE(profile->getOnline());

    // Long presses pick nothing up on another's farm.
    auto* house = drawn<FarmItem>(FarmMetaType::House).front();
    auto touch = makeRef<Touch>(1, middleOf(*house));
    map->onTouchBegan(*touch);
    // The finger stays down for 1.2 seconds so that the touch counts as a long press; the grid is
    // checked before it lifts.
    driver.sleep(1.2F);
    EXPECT_FALSE(grid->isPlacing());
    map->onTouchEnded(*touch);

    play("tap picture \"farm/home.png\"");
    driver.waitUntil([&] { return map->getFarmMaxtrix()->getUserId() == QNFarmManager::myUserId(); }, "home again");
    const auto& own = serverFarm(QNFarmManager::myUserId()).items;
    // Equal sizes are required first, because the loop uses one index for both lists.
    ASSERT_EQ(own.size(), ownLayout.size());
    for (std::size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(own[i].cell, ownLayout[i].cell) << "nothing of one's own moved";
}

TEST_F(FarmVisit, AHelperReapsAFriendsRipeFieldIntoTheOwnStorehouseWhereTheFarmAllowsIt) {
    for (const int friendId : {helpful, closed}) {
        SCOPED_TRACE(friendId);
        goToFarm(friendId);
        driver.waitUntil([&] { return ripeField() != nullptr; }, "a ripe field drawn");
        auto* field = ripeField();
        ASSERT_NE(field, nullptr);
        const auto plotId = field->getDirt().dirtId;
        // Copied before the request, so the comparison below shows whether the harvest reached the
        // player's own crops.
        const auto before = serverFarm(QNFarmManager::myUserId()).crops;
        QNFarmManager::getInstance()->harvestSeedOnFriendDirt(friendId, plotId);
        // A fixed wait, since a refused harvest changes nothing that could be waited for.
        driver.sleep(1);
        const auto* plot = server::farm::findPlot(serverFarm(friendId), plotId);
        ASSERT_NE(plot, nullptr);
        // One flag drives all three checks: for the helpful host the plot is emptied, the crops
        // change and the field is drawn empty; for the closed host each of these must be false.
        const bool allowed = friendId == helpful;
        EXPECT_EQ(plot->seedMetaId == 0, allowed) << "the friend's field reaped only where helping is allowed";
        EXPECT_EQ(serverFarm(QNFarmManager::myUserId()).crops != before, allowed);
        EXPECT_EQ(field->getStage() == DirtStage::Empty, allowed) << "the field drawn as the server has it";
    }
}

// The own farm's news reaches the visited farm too; it must not move anything there.
TEST_F(FarmVisit, NewsOfTheOwnFarmChangesNothingOnTheFarmVisited) {
    const auto ownItems = QNFarmManager::getInstance()->getFarmItems(QNFarmManager::myUserId(), FarmMetaType::House);
    ASSERT_FALSE(ownItems.empty());
    goToFarm(helpful);
    auto* house = drawn<FarmItem>(FarmMetaType::House).front();
    const int before = house->getCellInfo().pos;
    // Builds an update that could be mistaken for the visited house: a copy of the player's own
    // house, given the visited house's id and a position one further on, such as 41 for 40. If the
    // client matched by id alone, the drawn house would move.
    auto moved = makeRef<QNFarmItem>(*ownItems.front());
    moved->setPosX(before + 1);
    moved->setItemID(house->getCellInfo().id);
    postSceneEvent(MessageCommand::GameHall, FarmMessageCode::UPDATE_FARM_ITEM, ResultList::of(moved, 0));
    // Leaves time for the event to be handled; without it the check could pass before anything had
    // a chance to move.
    driver.sleep(1);
    EXPECT_EQ(house->getCellInfo().pos, before);
}

}  // namespace
}  // namespace tovin::test
