// The shop and the farm together, through the real screens, socket and server: what is bought in the shop arrives
// on the farm, and what the farm then offers and charges.
#include <algorithm>

#include "FarmPanels/QNFarmControlStatus.h"
#include "FarmPanels/Shop/QNFarmBarn.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/HouseItem.h"
#include "LocalServer/Farm/FarmCatalogue.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNProfileManager.h"
#include "tests/Farm/FarmScreen.h"
#include "tools/driver/Sight.h"

namespace tovin::test {
namespace {

// The touch id for begin, move and end. All three must carry the same one, so that Stage treats a
// whole drag as a single finger.
constexpr int kFinger = 7;
// The barn's meta id, used for the server's count, for the item under the finger and for the price
// in the catalogue.
constexpr int kBarn = 401;

class ShopPanelsOnTheFarm : public FarmScreen {
protected:
    // The balance as the client's profile holds it, so a price check through it also shows that
    // the server's charge has reached the screen's side.
    static Ken myKen() { return QNProfileManager::getInstance()->getMyProfile()->getKen(); }

    // Counts in the server's own state of the player's farm, not among the drawn items. It matches
    // by meta id alone and looks at neither the item's type nor its place.
    int serverCount(int metaId) {
        const auto& items = serverFarm(QNFarmManager::myUserId()).items;
        return static_cast<int>(std::ranges::count(items, metaId, &server::farm::Item::metaId));
    }

    // A point on the screen over the middle of that cell.
    Point overCell(int index) const {
        // A cell's anchor need not itself be a point that a touch maps to that cell, so two
        // offsets are tried and the grid's own lookup decides which one counts. The result is
        // turned into world space because touches are given in screen coordinates. If neither
        // offset fits, the test is marked as failed and goes on with the origin.
        const Point anchor = grid->getXYFormPos(index);
        for (const Point offset : {Point{0, 50}, Point{-12.5F, 58.3F}}) {
            if (grid->getPosFormXYOver(anchor + offset) == index) return grid->convertToWorldSpace(anchor + offset);
        }
        ADD_FAILURE() << "no point over cell " << index;
        return {};
    }

    // A cell in the open middle of the screen where that object may stand, clear of the heads-up display's buttons.
    int freeCellInView(const QNCell& cell) const {
        // Walks the 900 cell indices upwards and takes the first that fits. The free check and the
        // position both use the object's own cell data, so the answer holds for that object only.
        // The limits are exclusive: a spot at x 400 or y 420 is passed over.
        for (int index = 0; index < 900; ++index) {
            if (!grid->checkPosAvaible(index, cell, true)) continue;
            const Point at = grid->convertToWorldSpace(grid->getXYFormPos(index, &cell));
            if (at.x > 400 && at.x < 800 && at.y > 150 && at.y < 420) return index;
        }
        ADD_FAILURE() << "no free cell in view";
        return 0;
    }

    // Each move gets a frame of its own, so that a row of calls is handled as a drag through
    // separate points and not as one jump to the last of them.
    void moveTo(Point at) {
        Stage::getInstance()->moveTouch(kFinger, at);
        driver.frame();
    }

    // Plots without a seed, from those drawn on the grid. The list may be empty, so callers assert
    // on it before they take the front one.
    std::vector<DirtItem*> bareFields() const {
        std::vector<DirtItem*> bare;
        for (auto* field : drawn<DirtItem>(FarmMetaType::Plot)) {
            if (field->getDirt().seedMetaId <= 0) bare.push_back(field);
        }
        return bare;
    }
};

// Drags a barn from the shop to a fixed cell and compares three counts with their values from
// before the touch: the server's barns, the drawn barns and the KEN.
TEST_F(ShopPanelsOnTheFarm, ABarnDraggedOutUnderOneFingerIsBoughtOnceWhereItIsLetGo) {
    enterFarm("DirtItem");
    auto* shop = findNode<QNFarmShop>();
    ASSERT_NE(shop, nullptr);
    driver.tap(Target::picture("farm/button_shop.png"));
    driver.sleep(0.5F);
    shop->setTab(QNFarmShop::kItemTab);
    driver.sleep(0.5F);
    // Taken before the finger goes down, since the checks at the end are differences and the farm
    // may already hold barns.
    const int barns = serverCount(kBarn);
    const std::size_t drawnBarns = drawn<BarnItem>(FarmMetaType::Barn).size();
    const Ken before = myKen();

    const Point start = middleOf(*driver.waitFor(Target::text("Barn")));
    const int target = FarmMatrix::getPosFormCellXY(3, 15);
    Stage::getInstance()->beginTouch(kFinger, start);
    driver.frame();
    moveTo({start.x + 60, start.y});
    moveTo({start.x + 200, start.y});
    moveTo({500, start.y});
    EXPECT_FALSE(shop->isShown()) << "the shop closes as the finger leaves it";
    driver.sleep(0.2F);
    ASSERT_TRUE(grid->isPlacing()) << "the farm holds the bought barn";
    // The Ref is kept through the purchase: the same object that follows the finger must stop
    // being new and end up on the target cell.
    const Ref<FarmItem> barn = grid->getSelectedItem();
    ASSERT_TRUE(barn && barn->isNew());
    EXPECT_EQ(barn->getCellInfo().metaid, kBarn);
    // Comes in from the neighbouring cell, so that the last move is a real change of cell and the
    // barn has to follow it.
    moveTo(overCell(target + 1));
    moveTo(overCell(target));
    EXPECT_EQ(barn->getPosition(), grid->getXYFormPos(target, &barn->getCellInfo())) << "the barn follows the finger";
    farmShot(driver, "placing");
    EXPECT_EQ(serverCount(kBarn), barns) << "nothing is bought before the finger lets go";

    Stage::getInstance()->endTouch(kFinger, overCell(target));
    driver.waitUntil([&] { return !barn->isNew(); }, "the barn bought");
    // Waits on after the sale is known, so that a second purchase from the same drag would still
    // show in the counts below.
    driver.sleep(2);
    EXPECT_EQ(serverCount(kBarn), barns + 1) << "one purchase for one drag";
    EXPECT_EQ(myKen(), before - server::farm::findBuilding(kBarn)->price);
    EXPECT_EQ(drawn<BarnItem>(FarmMetaType::Barn).size(), drawnBarns + 1);
    EXPECT_EQ(barn->getCellInfo().pos, target);
    EXPECT_FALSE(shop->isShown());
}

// Its figure comes from the web server, like a building's.
TEST_F(ShopPanelsOnTheFarm, AFlowerBedFollowsTheFingerOutOfTheShopAndStaysDrawnOnceBought) {
    enterFarm("DirtItem");
    auto* shop = findNode<QNFarmShop>();
    ASSERT_NE(shop, nullptr);
    driver.tap(Target::picture("farm/button_shop.png"));
    driver.sleep(0.5F);
    shop->setTab(QNFarmShop::kDecoTab);
    driver.sleep(0.5F);
    const Point start = middleOf(*driver.waitFor(Target::text("Flower bed")));
    Stage::getInstance()->beginTouch(kFinger, start);
    driver.frame();
    for (const float x : {start.x + 60, start.x + 200, 500.0F}) moveTo({x, start.y});
    driver.sleep(0.5F);
    const Ref<FarmItem> bed = grid->getSelectedItem();
    ASSERT_TRUE(bed && bed->isNew());
    EXPECT_FALSE(bed->getChildren().empty()) << "something follows the finger";
    // Chosen only now, because the search needs the cell data of the very item that is being
    // dragged.
    const int target = freeCellInView(bed->getCellInfo());
    moveTo(overCell(target + 1));
    moveTo(overCell(target));
    Stage::getInstance()->endTouch(kFinger, overCell(target));
    driver.waitUntil([&] { return !bed->isNew(); }, "the flower bed bought");
    // Time for anything that redraws the bed after the sale. The check before the drop alone would
    // not notice a figure lost then.
    driver.sleep(1);
    EXPECT_FALSE(bed->getChildren().empty()) << "and it is drawn where it was let go";
    farmShot(driver, "flowerbed");
}

// The watchtower is sold beside the foals; placed on the farm, a tap on it opens its own panel.
TEST_F(ShopPanelsOnTheFarm, AWatchtowerBoughtFromTheHorseTabOpensTheDefenderPanel) {
    enterFarm("DirtItem");
    auto* shop = findNode<QNFarmShop>();
    ASSERT_NE(shop, nullptr);
    driver.tap(Target::picture("farm/button_shop.png"));
    driver.sleep(0.5F);
    shop->setTab(QNFarmShop::kHorseTab);
    driver.sleep(0.5F);
    const Point start = middleOf(*driver.waitFor(Target::text("Watchtower")));
    Stage::getInstance()->beginTouch(kFinger, start);
    driver.frame();
    for (const float x : {start.x + 60, start.x + 200, 500.0F}) moveTo({x, start.y});
    driver.sleep(0.2F);
    const Ref<FarmItem> tower = grid->getSelectedItem();
    ASSERT_TRUE(tower && tower->isNew());
    const int target = freeCellInView(tower->getCellInfo());
    moveTo(overCell(target + 1));
    moveTo(overCell(target));
    Stage::getInstance()->endTouch(kFinger, overCell(target));
    driver.waitUntil([&] { return !tower->isNew(); }, "the watchtower bought");
    // An absolute count, unlike the barn's: it relies on the farm having no watchtower at the
    // start.
    EXPECT_EQ(serverCount(3101), 1);
    EXPECT_EQ(grid->getLayout().defenders.size(), 1u);
    driver.sleep(1);

    // A tap on the tower offers its buttons; the panel's button opens the panel, wherever the bar has put it.
    driver.tap(middleOf(*tower));
    auto* bar = &findNode<FarmUI>()->getOptionBar();
    driver.waitUntil([&] { return bar->isVisible(); }, "the option bar");
    driver.sleep(0.6F);
    // The button is picked by its type, not by its place or order in the bar. The cast relies on
    // the search returning nodes of that class only.
    const Node* open = nullptr;
    for (const auto& seen : Sight().find(Target::node("QNItemControl"))) {
        auto* icon = static_cast<QNItemControl*>(seen.node.get());
        if (icon->getItem().type == ItemObjectType::OpenPanel) open = icon;
    }
    ASSERT_NE(open, nullptr) << "the panel's button is in sight";
    driver.tap(middleOf(*open));
    auto* panel = findNode<QNFarmDefender>();
    ASSERT_NE(panel, nullptr);
    driver.waitUntil([&] { return panel->isShown(); }, "the defender panel");
    driver.waitFor(Target::text("HP:100%"));
    EXPECT_TRUE(Sight().find(Target::text(driver.key("capacity").value + "0/0")).empty()) << "no horses to count";
    EXPECT_FALSE(shop->isShown());
    driver.sleep(0.5F);
    // An extra picture is taken only when the environment variable is set; its value is handed to
    // the driver as the shot's name.
    if (const char* shot = std::getenv("TOVIN_SHOP_SHOT")) driver.shot(shot);
    farmShot(driver, "defender");
}

// Seven seed icons fit the option bar; the other two are on its next page.
TEST_F(ShopPanelsOnTheFarm, NineSeedKindsArePagedSevenAndTwo) {
    driver.enterAsGuest();
    finishFarmTutorial();
    // A reference into the server's state, filled before the farm is opened so that the farm loads
    // with all the kinds. That is why enterFarm is not used here. Kinds already held keep their
    // larger number; missing ones are raised to 1.
    auto& seeds = serverFarm(QNFarmManager::myUserId()).seeds;
    for (const auto& seed : server::farm::seeds()) seeds[seed.metaId] = std::max(seeds[seed.metaId], 1);
    ASSERT_EQ(server::farm::seeds().size(), 9u);
    play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
    map = findNode<MapFarm>();
    driver.waitUntil([] { return QNFarmManager::getInstance()->getFarmVegeItems(FarmMetaType::Seed).size() == 9; },
                     "the nine kinds in the storehouse");
    ASSERT_NE(map, nullptr);
    grid = map->getFarmMaxtrix();
    const auto bare = bareFields();
    ASSERT_FALSE(bare.empty());
    driver.tap(middleOf(*bare.front()));
    auto& bar = findNode<FarmUI>()->getOptionBar();
    driver.waitUntil([&] { return bar.isVisible(); }, "the option bar");
    driver.sleep(0.5F);
    // Sees only the icons on the current page and leaves out any that are not seeds. The ids are
    // sorted, so pages compare by content whatever the order on the screen.
    const auto icons = [&] {
        std::vector<int> metaIds;
        for (const auto& seen : Sight().find(Target::node("QNItemControl"))) {
            auto* icon = dynamic_cast<QNItemControl*>(seen.node.get());
            if (icon && icon->getItem().type == ItemObjectType::Seed) metaIds.push_back(icon->getItem().metaId);
        }
        std::ranges::sort(metaIds);
        return metaIds;
    };
    // The bar holds all nine items at once, while the icons in sight are just one page of them: 7,
    // then 2.
    ASSERT_EQ(bar.getItems().size(), 9u);
    const auto first = icons();
    EXPECT_EQ(first.size(), 7u);
    EXPECT_TRUE(Sight().find(Target::picture("farm/previos.png")).empty());

    play("tap picture \"farm/next.png\"");
    driver.sleep(0.3F);
    const auto second = icons();
    EXPECT_EQ(second.size(), 2u);
    EXPECT_TRUE(Sight().find(Target::picture("farm/next.png")).empty()) << "no third page";
    // Both pages joined and sorted must equal the catalogue's list. A kind shown twice or left out
    // would break the match even if the sizes 7 and 2 were right.
    std::vector<int> all = first;
    all.insert(all.end(), second.begin(), second.end());
    std::ranges::sort(all);
    std::vector<int> sold;
    for (const auto& seed : server::farm::seeds()) sold.push_back(seed.metaId);
    std::ranges::sort(sold);
    EXPECT_EQ(all, sold) << "every kind once";

    play("tap picture \"farm/previos.png\"");
    driver.sleep(0.3F);
    EXPECT_EQ(icons(), first);
}

// Wheat sown from the bar grows two minutes; a minute and one second before it is ripe, the skip costs two KEN. The
// screen counts one second behind the server, so that it never ends a wait first: it shows 1 min 2 s then.
TEST_F(ShopPanelsOnTheFarm, ASkipOfAMinuteAndOneSecondCostsTwoKen) {
    enterFarm("DirtItem");
    const auto bare = bareFields();
    ASSERT_FALSE(bare.empty());
    DirtItem& field = *bare.front();
    driver.waitUntil([] { return !QNFarmManager::getInstance()->getFarmVegeItems(FarmMetaType::Seed).empty(); },
                     "the seeds in the storehouse");
    dragIconOnto(field, ItemObjectType::Seed);
    driver.sleep(1);
    // A reference, so the countdown below reads the plot's current seed and growing times at each
    // call.
    const QNDirt& plot = field.getDirt();
    const auto left = [&] { return plot.seedTime + plot.growTime - QNSettingFarm::getInstance()->timenow(); };
    // Sleeps through most of the two minutes and stops at about 70 on the client's clock, which
    // leaves the exact wait below only some eight seconds to watch.
    driver.sleep(static_cast<float>(left() - 70));
    // 62 on the client's clock is 61 on the server's. Those 61 seconds reach one second into a
    // second minute, hence the price of two.
    driver.waitUntil([&] { return left() == 62; }, "a minute and one second left on the server");
    // Both taps within this frame, before the clock reaches the next second.
    const auto tapNow = [&](Point at) {
        // Begin and end come before the single frame, so a tap costs one frame only. No sleep
        // stands between the two taps, as a pause could carry the clock past the second being
        // tested.
        Stage::getInstance()->beginTouch(kFinger, at);
        Stage::getInstance()->endTouch(kFinger, at);
        driver.frame();
    };
    tapNow(middleOf(field));
    auto& bubble = findNode<FarmUI>()->getStatusBubble();
    ASSERT_TRUE(bubble.isVisible());
    const Sight sight;
    EXPECT_FALSE(sight.find(Target::text(QNFarmControlStatus::countdownText(62).text)).empty());
    EXPECT_FALSE(sight.find(Target::text("2")).empty()) << "the price beside the skip";
    const auto skip = sight.find(Target::picture("farm/skip.png"));
    ASSERT_FALSE(skip.empty());
    // Read just before the skip is tapped, so that the difference at the end is the skip's price
    // alone.
    const Ken before = myKen();
    const Rect box = skip.front().box;
    tapNow({box.x + box.width / 2, box.y + box.height / 2});
    driver.waitUntil([&] { return field.getStage() == DirtStage::Ripe; }, "the field ripened for KEN");
    // Leaves time for a late or repeated charge to arrive before the balance is compared.
    driver.sleep(2);
    EXPECT_EQ(myKen(), before - 2);
}

}  // namespace
}  // namespace tovin::test
