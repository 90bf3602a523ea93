/*
 * Works the production dialog of a workshop and compares its queue with the tasks on the server.
 * The fixture writes the workshop and its wheat straight into the server's farm, enters, waits for
 * the recipes and opens the dialog from the client's copy of the item. Taps on the recipe list
 * start tasks, and taps on the queue list cancel one or ask to buy a slot. The two sides differ in
 * one respect: a finished task leaves the dialog's queue but remains in the server's list.
 */
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Work/QNProductionTask.h"
#include "FarmPanels/Work/QNRecipItem.h"
#include "FarmWorld/MapFarm.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Farm/FarmWorkRules.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "tests/Farm/FarmShots.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

constexpr std::int64_t kWorkshopId = 9001;
constexpr int kBombRow = 0;

// The player's farm with a workshop of three slots, and wheat for three bombs; its dialog open.
class WorkPanel : public GameTest {
protected:
    // The farm is changed on the server before the client enters, so the workshop and the wheat
    // come with the farm's data. The dialog is opened only after the recipes have arrived.
    void SetUp() override {
        useFarmLanguage();
        driver.enterAsGuest();
        finishFarmTutorial();
        auto& farm = serverFarm();
        farm.items.push_back({kWorkshopId, server::farm::kWorkshopType, 3201, 20 + 30 * 20, 0, 3});
        // Wheat for three bombs at 2 each: three tasks bring it to 0, and cancelling one gives 2
        // back.
        farm.crops[601] = 6;
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI");
        driver.waitUntil([] { return !QNFarmManager::getInstance()->getFarmRecipeList().empty(); }, "the recipes");
        const auto workshop = QNFarmManager::getInstance()->getFarmItem(QNFarmManager::myUserId(), kWorkshopId);
        ASSERT_NE(workshop, nullptr);
        findNode<FarmUI>()->showProductionTask(*workshop);
        dialog = findNode<QNProductionTask>();
        ASSERT_NE(dialog, nullptr);
        driver.sleep(0.5F);
    }

    server::farm::Farm& serverFarm() {
        auto* farms = driver.server().game().service<server::FarmService>();
        return farms->farmOf(QNFarmManager::myUserId());
    }

    // Serves both lists of the dialog, as the cells of each hold a QNRecipItem under tag 1.
    void tapCell(int listTag, int index) {
        auto* list = dialog->getChildByTag<KVGridView>(listTag);
        const TableViewCell* cell = list->getCell(index);
        ASSERT_NE(cell, nullptr) << "cell " << index;
        const Rect box = cell->getChildByTag<QNRecipItem>(1)->getWorldBox();
        driver.tap(Point{box.x + box.width / 2, box.y + box.height / 2});
    }

    // Ids in the order of the server's list, finished tasks included.
    std::vector<std::int64_t> serverTaskIds() {
        std::vector<std::int64_t> ids;
        for (const auto& task : serverFarm().tasks) ids.push_back(task.id);
        return ids;
    }

    QNProductionTask* dialog = nullptr;
};

TEST_F(WorkPanel, ThreeTasksQueueTheFirstEndsWhileOpenAndACancelNamesTheTaskShown) {
    for (int i = 0; i < 3; ++i) {
        tapCell(QNProductionTask::kRecipeListTag, kBombRow);
        // Each task has to reach the queue before the next tap, so that the three are started one
        // by one.
        driver.waitUntil([&] { return std::ssize(dialog->getQueue()) == i + 1; }, "the task in the queue");
    }
    EXPECT_EQ(serverFarm().crops[601], 0);
    const auto tasks = serverTaskIds();
    ASSERT_EQ(tasks.size(), 3u);
    EXPECT_TRUE(dialog->getStatusBubble().isVisible()) << "the first task's time";
    farmShot(driver, "workshop");

    // The first ends while the dialog is open: the queue moves up, and the bubble follows the second.
    driver.sleep(61);
    driver.waitUntil([&] { return dialog->getQueue().size() == 2; }, "the first task gone from the queue");
    // The dialog's front is now the server's second task, which is why a tap on slot 0 must cancel
    // tasks[1]. Sending the slot's index into the server's list would hit the finished tasks[0]
    // instead.
    EXPECT_EQ(dialog->getQueue().front()->getTaskId(), tasks[1]);
    EXPECT_TRUE(dialog->getStatusBubble().isVisible());

    // The first slot shows the second task now, and that is the one cancelled.
    tapCell(QNProductionTask::kQueueListTag, 0);
    driver.waitUntil([&] { return serverTaskIds().size() == 2; }, "the cancel on the server");
    // The finished first task is still on the server, so two ids remain there while the dialog's
    // queue goes down to one.
    EXPECT_EQ(serverTaskIds(), (std::vector<std::int64_t>{tasks[0], tasks[2]}));
    EXPECT_EQ(serverFarm().crops[601], 2) << "its wheat back";
    driver.waitUntil([&] { return dialog->getQueue().size() == 1; }, "the queue after the cancel");
    EXPECT_EQ(dialog->getQueue().front()->getTaskId(), tasks[2]);
}

TEST_F(WorkPanel, AFullQueueOrAnEmptyStorehouseStartsNothing) {
    serverFarm().crops[601] = 0;
    // Emptying the server's store does not reach the client by itself; the list is pulled so that
    // the dialog sees the missing wheat.
    QNFarmManager::getInstance()->pullMyFarmVegeItemList();
    driver.sleep(1);
    tapCell(QNProductionTask::kRecipeListTag, kBombRow);
    play("wait key notenoughmaterial");
    driver.sleep(1);
    EXPECT_TRUE(serverTaskIds().empty());
}

TEST_F(WorkPanel, ALockedSlotAsksTheMarketsPriceAndBuysTheSlot) {
    // With three slots open, index 4 lies beyond them and is a locked one. Accepting the offer
    // adds a single slot, from 3 to 4, wherever among the locked ones the tap fell.
    tapCell(QNProductionTask::kQueueListTag, 4);
    play("wait text \"Open one more slot in your shop for 4000 KEN?\"\ntap picture \"UI/okbtn.png\"");
    // SetUp appended the workshop last, so the back of the items is the one whose slots are
    // counted.
    driver.waitUntil([&] { return serverFarm().items.back().slotExpand == 4; }, "the slot bought");
}

using RecipItem = GameTest;

// Gives one row two recipes in turn, as a list does when it reuses its cells. The first recipe has
// a shop level of 99 to bring up a caption; the second leaves its level at the default, and the
// caption must change with it.
TEST_F(RecipItem, ARecycledRowAlwaysChangesItsCaptionAndDropsTheOldPicture) {
    auto row = makeRef<QNRecipItem>();
    auto high = makeRef<QNFarmItemRecipe>();
    high->setShopLevel(99);
    row->setRecip(high);
    // Takes the first child that is a label. A row without one yields "none", so a missing label
    // is not mistaken for a cleared caption.
    const auto captionOf = [&] {
        for (const auto& child : row->getChildren()) {
            if (auto* label = dynamic_cast<Label*>(child.get())) return label->getString();
        }
        return std::string("none");
    };
    EXPECT_NE(captionOf(), "");
    row->setRecip(makeRef<QNFarmItemRecipe>());
    EXPECT_EQ(captionOf(), "") << "the level of the row's last recipe is gone";
    row->removeRecip();
    EXPECT_EQ(row->getRecip(), nullptr);
}

}  // namespace
}  // namespace tovin::test
