#include "FarmPanels/FarmUI.h"
#include "FarmWorld/DirtItem.h"
#include "FarmWorld/MapFarm.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// The first field of a new farm is ripe, the others bare.
class FarmField : public GameTest {
protected:
    void SetUp() override {
        driver.enterAsGuest();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        map = findNode<MapFarm>();
        ASSERT_NE(map, nullptr);
        for (const auto& item : map->getFarmMaxtrix()->getItems()) {
            if (auto* plot = dynamic_cast<DirtItem*>(item.get())) fields.push_back(plot);
        }
        ASSERT_EQ(fields.size(), 3u);
        driver.waitUntil([&] { return fields[0]->getStage() == DirtStage::Ripe; }, "the ripe field");
    }

    static Point middleOf(const Node& node) {
        const Rect box = node.getWorldBox();
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    // Taps the field, and drags the option bar's only icon of that type onto it.
    void dragIconOnto(DirtItem& field, int type) {
        driver.tap(middleOf(field));
        auto* bar = &findNode<FarmUI>()->getOptionBar();
        driver.waitUntil([&] { return bar->isVisible(); }, "the option bar");
        auto* icon = findNode<QNItemControl>(bar);
        ASSERT_NE(icon, nullptr);
        ASSERT_EQ(icon->getItem().type, type);
        driver.drag(middleOf(*icon), middleOf(field));
        EXPECT_FALSE(bar->isVisible()) << "the bar closes when the icon is let go";
    }

    int heldWheat() const {
        for (const auto& crop : QNFarmManager::getInstance()->getFarmVegeItems(FarmMetaType::Crop)) {
            if (crop->getMetaId() == 601) return crop->getNum();
        }
        return 0;
    }

    MapFarm* map = nullptr;
    std::vector<DirtItem*> fields;
};

TEST_F(FarmField, TheSickleReapsARipeFieldIntoTheStorehouse) {
    const int before = heldWheat();
    dragIconOnto(*fields[0], ItemObjectType::Sickle);
    EXPECT_EQ(fields[0]->getStage(), DirtStage::Empty) << "reaped at once";
    driver.waitUntil([&] { return heldWheat() == before + 4; }, "the wheat in the storehouse");
    driver.sleep(1);
    EXPECT_EQ(fields[0]->getStage(), DirtStage::Empty) << "and still bare once the server has answered";
    EXPECT_EQ(fields[0]->getDirt().seedMetaId, 0);
}

TEST_F(FarmField, ASeedDraggedOntoABareFieldSowsItAndTheServerKeepsIt) {
    dragIconOnto(*fields[1], ItemObjectType::Seed);
    EXPECT_EQ(fields[1]->getStage(), DirtStage::Planted);
    const auto dirtId = fields[1]->getDirt().dirtId;
    driver.waitUntil(
        [&] {
            const auto plot = QNFarmManager::getInstance()->getFarmDirt(QNFarmManager::myUserId(), dirtId);
            return plot && plot->getSeedMetaId() > 0;
        },
        "the sown field on the server");
    EXPECT_EQ(fields[1]->getStage(), DirtStage::Planted);
}

}  // namespace
}  // namespace tovin::test
