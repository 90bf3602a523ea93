// The farm's heads-up display on the own farm, entered from the lobby: where the option bar opens beside the touched
// point, whatever the number of its icons, and always whole on the screen.
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/QNFarmControl.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/Model/QNFarmVegeItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Farm/FarmScreen.h"
#include "tests/Farm/FarmShots.h"

namespace tovin::test {
namespace {

class ReviewBattleHud : public FarmScreen {
protected:
    void SetUp() override {
        useFarmLanguage();
        enterFarm("DirtItem");
        display = findNode<FarmUI>();
        ASSERT_NE(display, nullptr);
    }

    FarmUI* display = nullptr;
};

// One icon opens left of the point, two and three below and left of it, a ring of four or more just below it; the
// bar never leaves the screen.
TEST_F(ReviewBattleHud, TheOptionBarOpensBesideThePointByItsIconsAndStaysOnTheScreen) {
    for (int metaId = 701; metaId <= 709; ++metaId) {
        auto seed = makeRef<QNFarmVegeItem>();
        seed->setMetaType(FarmMetaType::Seed);
        seed->setMetaId(metaId);
        seed->setNum(1);
        QNFarmManager::getInstance()->addFarmVegeItem(seed);
    }
    QNBarn barn;
    QNDefender empty;
    QNDefender guarded;
    guarded.horseid = 9;
    QNDirt plot;
    struct Case {
        const QNCell* cell;
        Point touched;
        std::size_t icons;
        Point corner;
    };
    const Case cases[] = {
        {&barn, {900, 300}, 1, {800, 300}},
        {&barn, {40, 300}, 1, {0, 300}},
        {&empty, {500, 300}, 2, {420, 250}},
        {&guarded, {500, 300}, 3, {450, 280}},
        // Near the top the icons, which reach above the bar's box, stay under the fame and KEN row; near the bottom
        // the page button below a full ring stays in reach.
        {&guarded, {950, 630}, 3, {810, 422.5F}},
        {&plot, {500, 300}, 7, {500, 270}},
        {&plot, {900, 20}, 7, {760, 50}},
    };
    QNFarmControl& bar = display->getOptionBar();
    for (const Case& test : cases) {
        display->showControlOption(*test.cell, test.touched.x, test.touched.y);
        ASSERT_TRUE(bar.isVisible()) << test.touched.x;
        EXPECT_EQ(std::min<std::size_t>(bar.getItems().size(), 7), test.icons);
        EXPECT_EQ(bar.getPosition(), test.corner) << test.icons << " at " << test.touched.x << "," << test.touched.y;
    }
    farmShot(driver, "optionbaredge");
    bar.moveControl(100, 0);
    EXPECT_EQ(bar.getPosition().x, 0) << "its right edge at 100 would put it off the screen";
    bar.moveControl(600, 0);
    EXPECT_EQ(bar.getPosition().x, 400);
}

}  // namespace
}  // namespace tovin::test
