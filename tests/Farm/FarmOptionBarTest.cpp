#include "FarmPanels/QNFarmControl.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/Model/QNFarmVegeItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmOptionBar : public GameTest {
protected:
    void SetUp() override {
        driver.enterAsGuest();
        bar = makeRef<QNFarmControl>();
        bar->setUserID(QNFarmManager::myUserId());
    }

    // The types of the icons on show, in the order of the list.
    std::vector<int> shownMetas() const {
        std::vector<int> metas;
        for (const auto& node : findNode<Node>(bar.get())->getChildren()) {
            for (const auto& icon : node->getChildren()) {
                if (auto* item = dynamic_cast<QNItemControl*>(icon.get())) metas.push_back(item->getItem().metaId);
            }
        }
        return metas;
    }

    bool buttonShown(const std::string& picture) const {
        for (const auto& child : bar->getChildren()) {
            if (child->shownPicture() == picture) return child->isVisible();
        }
        return false;
    }

    Ref<QNFarmControl> bar;
};

TEST_F(FarmOptionBar, NineSeedsTurnOverTwoPagesOfSeven) {
    auto& farm = *QNFarmManager::getInstance();
    for (int metaId = 701; metaId <= 709; ++metaId) {
        auto seed = makeRef<QNFarmVegeItem>();
        seed->setMetaType(FarmMetaType::Seed);
        seed->setMetaId(metaId);
        seed->setNum(1);
        farm.addFarmVegeItem(seed);
    }
    QNDirt plot;
    bar->show(plot, 400, 300);
    ASSERT_TRUE(bar->isVisible());
    const std::size_t held = bar->getItems().size();
    ASSERT_GE(held, 9u);
    EXPECT_EQ(shownMetas().size(), 7u);
    EXPECT_TRUE(buttonShown("farm/next.png"));
    EXPECT_FALSE(buttonShown("farm/previos.png"));

    bar->nextTouchUpInsideAction();
    EXPECT_EQ(shownMetas().size(), held - 7);
    EXPECT_EQ(shownMetas().front(), bar->getItems()[7].metaId);
    EXPECT_EQ(buttonShown("farm/next.png"), held > 14);
    EXPECT_TRUE(buttonShown("farm/previos.png"));

    bar->previosTouchUpInsideAction();
    EXPECT_EQ(shownMetas().front(), bar->getItems()[0].metaId);
    EXPECT_FALSE(buttonShown("farm/previos.png"));
}

TEST_F(FarmOptionBar, ADefenderBuildingOffersToRemoveItsHorseOnlyWhenOneIsStationed) {
    QNDefender empty;
    bar->show(empty, 400, 300);
    EXPECT_EQ(bar->getItems().size(), 2u) << "station and open";
    QNDefender guarded;
    guarded.horseid = 9;
    bar->show(guarded, 400, 300);
    ASSERT_EQ(bar->getItems().size(), 3u);
    EXPECT_EQ(bar->getItems()[1].type, ItemObjectType::RemoveDefender);
}

}  // namespace
}  // namespace tovin::test
