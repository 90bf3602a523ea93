// One release does one thing, and a tap goes to what is drawn on top: a building let go over a map sign is placed
// and the sign keeps still; the touch that closes the shop touches nothing under it; a tap on the storehouse's
// awning opens the storehouse, not the farmhouse behind it.
#include "FarmPanels/Battle/QNAddAttack.h"
#include "FarmPanels/Shop/QNFarmHouse.h"
#include "FarmPanels/Shop/QNFarmInvent.h"
#include "FarmPanels/Shop/QNFarmShop.h"
#include "FarmWorld/HouseItem.h"
#include "Network/Farm/Layout/FarmGrid.h"
#include "Social/RankingFarmLayer.h"
#include "tests/Farm/FarmScreen.h"

namespace tovin::test {
namespace {

constexpr int kFinger = 7;

class FarmOneRelease : public FarmScreen {
protected:
    void SetUp() override {
        enterFarm("DirtItem");
        shop = findNode<QNFarmShop>();
        ASSERT_NE(shop, nullptr);
        hud = findNode<FarmUI>();
        // The attack sign rides in.
        driver.sleep(3.5F);
    }

    void openShop(int tab) {
        driver.tap(Target::picture("farm/button_shop.png"));
        driver.sleep(0.5F);
        shop->setTab(tab);
        driver.sleep(0.5F);
        ASSERT_TRUE(shop->isShown());
    }

    void moveTo(Point at) {
        Stage::getInstance()->moveTouch(kFinger, at);
        driver.frame();
    }

    // Drags the shop's row of that name out and lets it go there.
    void dragOutOfShop(const std::string& row, Point to) {
        const Point start = middleOf(*driver.waitFor(Target::text(row)));
        Stage::getInstance()->beginTouch(kFinger, start);
        driver.frame();
        moveTo({start.x + 60, start.y});
        moveTo({start.x + 200, start.y});
        moveTo({500, start.y});
        driver.sleep(0.2F);
        for (int step = 1; step <= 10; ++step) moveTo(lerp(Point{500, start.y}, to, static_cast<float>(step) / 10));
        driver.sleep(0.2F);
        Stage::getInstance()->endTouch(kFinger, to);
        driver.frame();
    }

    QNFarmShop* shop = nullptr;
    FarmUI* hud = nullptr;
};

TEST_F(FarmOneRelease, ABuildingLetGoOverAMapSignIsPlacedAndTheSignDoesNotFire) {
    using enum MapFarm::MapButton;
    struct Case {
        const char* row;
        MapFarm::MapButton sign;
        std::function<Node*()> dialog;
    };
    const Case cases[] = {{"Barn", Attack, [] { return static_cast<Node*>(findNode<QNAddAttack>()); }},
                          {"Field", Ranking, [] { return static_cast<Node*>(findNode<RankingFarmLayer>()); }}};
    for (const auto& [row, sign, dialog] : cases) {
        SCOPED_TRACE(row);
        auto* button = map->getButton(sign);
        ASSERT_NE(button, nullptr);
        const Point over = button->convertToWorldSpace({150, 150});
        openShop(QNFarmShop::kItemTab);
        dragOutOfShop(row, over);
        EXPECT_FALSE(grid->isPlacing()) << "the release ended the purchase";
        driver.sleep(1);
        EXPECT_EQ(dialog(), nullptr) << "the sign under the building keeps still";
        farmShot(driver, std::string("over-sign-") + row);
        // Where it did not fit, the building went back to the shop, which opened again.
        if (shop->isShown()) {
            driver.tap(Target::picture("farm/button_shop.png"));
            driver.sleep(0.5F);
        }
    }
}

TEST_F(FarmOneRelease, TheTouchThatClosesTheShopDoesNotTapTheLockedLandUnderIt) {
    const auto& matrix = grid->getLayout().matrix;
    Point land{-1, -1};
    for (int index = 0; index < farm_grid::kCells && land.x < 0; ++index) {
        if (matrix[index] < farm_grid::kFirstLand) continue;
        const Point at = grid->convertToWorldSpace(grid->getXYFormPos(index) + Point{0, 50});
        if (grid->getPosFormXYOver(grid->convertToNodeSpace(at)) != index) continue;
        if (at.x > 450 && at.x < 880 && at.y > 120 && at.y < 520) land = at;
    }
    ASSERT_GE(land.x, 0) << "a locked land in sight";
    auto& bar = hud->getOptionBar();
    struct Case {
        bool shopOpen;
        bool landOffered;
    };
    for (const auto& [shopOpen, landOffered] : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(shopOpen);
        if (shopOpen) openShop(QNFarmShop::kItemTab);
        driver.tap(land);
        driver.sleep(1);
        EXPECT_FALSE(shop->isShown());
        EXPECT_EQ(bar.isVisible(), landOffered) << "the land is offered to a tap of its own";
        hud->hideControlOption();
        driver.sleep(0.5F);
    }
}

// Where the storehouse's picture stands over the cells of the farmhouse or the barn behind it, it takes the tap.
TEST_F(FarmOneRelease, ATapGoesToTheBuildingDrawnOnTop) {
    auto* storehouse = drawn<HouseItem>(FarmMetaType::Storage).front();
    std::vector<int> behind;
    for (const int type : {FarmMetaType::House, FarmMetaType::Barn}) {
        for (const auto& item : grid->getItems()) {
            if (item->getCellInfo().type == type) behind.push_back(item->getCellInfo().pos);
        }
    }
    const auto& matrix = grid->getLayout().matrix;
    const Rect box = storehouse->getBoundingBox();
    std::vector<Point> overOthers;
    for (float x = box.x; x < box.x + box.width; x += 10) {
        for (float y = box.y; y < box.y + box.height; y += 10) {
            const int cell = grid->getPosFormXYOver({x, y});
            // Well inside the picture, whose edges move a little as the figure plays.
            bool inside = true;
            for (const Point step : {Point{0, 0}, Point{-15, 0}, Point{15, 0}, Point{0, -15}, Point{0, 15}}) {
                inside = inside && grid->showsAt(*storehouse, Point{x, y} + step);
            }
            if (farm_grid::contains(cell) && std::ranges::count(behind, matrix[cell]) > 0 && inside) {
                overOthers.push_back({x, y});
            }
        }
    }
    ASSERT_FALSE(overOthers.empty()) << "the storehouse's picture stands over a building behind it";
    for (const Point spot : {overOthers.front(), overOthers.back()}) {
        driver.tap(grid->convertToWorldSpace(spot));
        driver.sleep(1);
        auto* invent = findNode<QNFarmInvent>();
        auto* house = findNode<QNFarmHouse>();
        EXPECT_TRUE(invent && invent->isShown()) << "the storehouse opens";
        EXPECT_FALSE(house && house->isShown()) << "not the farmhouse's achievements";
        EXPECT_FALSE(hud->getOptionBar().isVisible()) << "nor the barn's bar";
        if (invent) invent->hide();
        driver.sleep(0.5F);
    }
}

}  // namespace
}  // namespace tovin::test
