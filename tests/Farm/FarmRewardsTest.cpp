// What the farm pays out shows on the screen as it is paid: an achievement's reward, a workshop's products, and the
// storehouse's hint that goes once its switch has been used.
#include "FarmPanels/ActionEXP.h"
#include "FarmPanels/Shop/QNFarmAchievementItem.h"
#include "FarmPanels/Shop/QNFarmHouse.h"
#include "FarmPanels/Shop/QNFarmInvent.h"
#include "FarmWorld/WeasponHouseItem.h"
#include "LocalServer/Farm/FarmWorkRules.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "tests/Farm/FarmBuildings.h"
#include "tests/Farm/FarmScreen.h"
#include "tools/driver/Sight.h"

namespace tovin::test {
namespace {

constexpr int kWorkshop = 3201;
constexpr int kBombRecipe = 1;

// Adds the farm's display to the map and grid that FarmScreen holds, and reads the rewards from
// the flights among that display's children.
class FarmRewards : public FarmScreen {
protected:
    void SetUp() override {
        enterFarm("DirtItem");
        hud = findNode<FarmUI>();
        ASSERT_NE(hud, nullptr);
    }

    // The texts of what flies across the display now, "+300" for a badge of 300 KEN, by the kind of flight.
    template <class Flight>
    std::vector<std::string> flying() const {
        std::vector<std::string> texts;
        for (const auto& child : hud->getChildren()) {
            if (!dynamic_cast<Flight*>(child.get())) continue;
            // A flight without a label stays in the list as "?", so the number of texts still
            // equals the number of flights.
            std::string text = "?";
            collectText(*child, text);
            texts.push_back(text);
        }
        // Sorting frees the comparisons from the order in which the flights were added. It is by
        // text, so "+150" comes before "+20".
        std::ranges::sort(texts);
        return texts;
    }

    // Walks the node and all below it, depth first. Each label overwrites the text, so the last
    // one visited wins; with no label the caller's text stays as it was.
    static void collectText(const Node& node, std::string& text) {
        if (const auto* label = dynamic_cast<const BitmapLabel*>(&node)) text = label->getString();
        for (const auto& child : node.getChildren()) collectText(*child, text);
    }

    // A plain pointer into the scene's tree, to be looked up again after goToFarm() has drawn the
    // farm anew.
    FarmUI* hud = nullptr;
};

// The tool shed asks for five tools, and pays 150 KEN, 20 experience, an axe and a shovel.
TEST_F(FarmRewards, AClaimedAchievementPaysOutOnTheScreenAndLeavesTheOpenListAtOnce) {
    // A reference into the server's own record: the writes below change what the server holds,
    // while the client knows nothing of them until it pulls the list.
    auto& quests = serverFarm(QNFarmManager::myUserId()).quests;
    const auto first = std::ranges::find(quests, 3, &server::farm::Quest::metaId);
    ASSERT_NE(first, quests.end());
    // Six done of the five asked for gives the row its text "6/5", which the test later uses to
    // find the row and to see it gone.
    first->progress = 6;
    first->doneTime = 1;
    QNFarmManager::getInstance()->pullMyFarmQuestList();
    // The house is opened after the client has the finished quest; opened earlier, it could list
    // the old state.
    driver.waitUntil(
        [] {
            const auto open = QNFarmManager::getInstance()->getFarmQuests(QNFarmManager::myUserId());
            return std::ranges::any_of(open, [](const auto& quest) { return quest->getDoneTime() > 0; });
        },
        "the achievement done");
    const QNCell* house = buildingOf(FarmMetaType::House);
    ASSERT_NE(house, nullptr);
    hud->showHouse(*house);
    driver.waitFor(Target::text("6/5"));
    driver.sleep(0.5F);

    QNFarmAchievementItem* row = nullptr;
    // Each cell of the list carries its row as the child with tag 1. A visible claim button marks
    // the row that can be paid out.
    for (const auto& cell : findNode<QNFarmHouse>()->getQuestList().getContainer().getChildren()) {
        auto* candidate = dynamic_cast<QNFarmAchievementItem*>(cell->getChildByTag(1));
        if (candidate && candidate->getClaimButton().isVisible()) row = candidate;
    }
    ASSERT_NE(row, nullptr);
    // The tap needs a world point, so the button's middle is taken in its own space and converted:
    // a 100 by 40 button would give (50, 20) before the conversion.
    const Size size = row->getClaimButton().getContentSize();
    driver.tap(row->getClaimButton().convertToWorldSpace({size.width / 2, size.height / 2}));
    // The flights are short-lived, so they are read as soon as one is seen. No frame runs between
    // the checks, so the KEN, the experience and both tools must all be in flight by then.
    driver.waitUntil([&] { return !flying<ActionEXP>().empty(); }, "the reward's flights");
    EXPECT_EQ(flying<ActionEXP>(), (std::vector<std::string>{"+150", "+20"})) << "KEN and experience";
    EXPECT_EQ(flying<ActionItemAnim>(), (std::vector<std::string>{"+1", "+1"})) << "the axe and the shovel";
    EXPECT_TRUE(Sight().find(Target::text("6/5")).empty()) << "the claimed row is gone from the open panel";
    farmShot(driver, "quest-reward", 0.8F);
    // Long enough for the flights to end; the checks after it prove that they also leave the
    // display.
    driver.sleep(2.5F);
    EXPECT_TRUE(flying<ActionEXP>().empty());
    EXPECT_TRUE(flying<ActionItemAnim>().empty());
}

TEST_F(FarmRewards, AWorkshopsCollectedProductsFlyIntoTheStorehouseWithTheirExperience) {
    // The task below names this id as its workshop, which ties the finished product to the
    // building put in here.
    constexpr std::int64_t kWorkshopId = 9001;
    auto& farm = serverFarm(QNFarmManager::myUserId());
    farm.items.push_back({kWorkshopId, server::farm::kWorkshopType, kWorkshop, FarmMatrix::getPosFormCellXY(3, 17)});
    // An end time of 2 is long past, so the production is already finished when the farm is drawn.
    farm.tasks.push_back({.id = 9002, .workshopId = kWorkshopId, .recipeId = kBombRecipe, .start = 1, .end = 2});
    // The building and its task went straight into the server's record, so the farm is loaded
    // again to show them. The display is then looked up afresh, as the old pointer belongs to the
    // farm before.
    goToFarm(QNFarmManager::myUserId());
    hud = findNode<FarmUI>();
    const auto workshops = drawn<WeasponHouseItem>(FarmMetaType::Workshop);
    ASSERT_EQ(workshops.size(), 1u);
    WeasponHouseItem& workshop = *workshops.front();
    driver.waitUntil([&] { return workshop.getProductCount() == 1; }, "the finished bomb");

    Node* product = nullptr;
    // The product has no tag to go by here, so it is known by its picture's name ending in
    // "_item.png".
    for (const auto& child : workshop.getChildren()) {
        if (child->shownPicture().ends_with("_item.png")) product = child.get();
    }
    ASSERT_NE(product, nullptr);
    // Stopped so that the product stays where it was measured and the tap does not miss it.
    product->stopAllActions();
    driver.tap(middleOf(*product));
    driver.waitUntil([&] { return !flying<ActionItemAnim>().empty(); }, "the product's flight");
    EXPECT_EQ(flying<ActionItemAnim>().size(), 1u);
    EXPECT_EQ(flying<ActionEXP>(), (std::vector<std::string>{"+2"})) << "two experience for each product";
    farmShot(driver, "products-collected", 0.8F);
    driver.waitUntil([&] { return workshop.getProductCount() == 0; }, "the workshop emptied");
}

// The hand at the storehouse's helper switch shows at every opening until the switch has been used, then never again.
TEST_F(FarmRewards, TheStorehousesHintGoesForGoodOnceItsSwitchIsUsed) {
    const QNCell* storage = buildingOf(FarmMetaType::Storage);
    ASSERT_NE(storage, nullptr);
    hud->showInvent(*storage);
    driver.sleep(0.5F);
    // This pointer is used across every closing and reopening below, so the test counts on the
    // panel staying in the tree while hidden.
    auto* invent = findNode<QNFarmInvent>();
    ASSERT_NE(invent, nullptr);
    constexpr int kHand = 99;
    // The pause after hide() lets the panel finish closing before it is opened again.
    const auto reopen = [&] {
        invent->hide();
        driver.sleep(0.5F);
        hud->showInvent(*storage);
        driver.sleep(0.5F);
    };
    EXPECT_NE(invent->getChildByTag(kHand), nullptr);
    reopen();
    EXPECT_NE(invent->getChildByTag(kHand), nullptr) << "not used yet";
    driver.tap(Target::picture("farm/helperlock.png"));
    driver.waitUntil([] { return QNFarmManager::getInstance()->getMyFarmProfile()->getFarmLock() == 1; },
                     "the server's answer");
    // Checked twice: here on the panel that is still open, where the hand must go at once, and
    // again after a reopening.
    EXPECT_EQ(invent->getChildByTag(kHand), nullptr);
    reopen();
    EXPECT_EQ(invent->getChildByTag(kHand), nullptr) << "the hand does not come back";
}

}  // namespace
}  // namespace tovin::test
