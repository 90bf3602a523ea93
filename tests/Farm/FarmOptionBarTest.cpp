/*
 * Checks which options the farm's option bar offers for a plot or a defender building, in what
 * order, and where their icons land on the screen. Each test enters as a guest, fills the
 * inventory or sets up a cell, and calls show with that cell and a point. It then compares the
 * bar's full item list with the icons actually on show, which are one page of that list. Page
 * turns are made by calling the button handlers directly, so no tap has to hit a button.
 */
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
        // The icons hang one level below the nodes walked here; the cast passes over children that
        // are not item icons.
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
        // A picture that no child carries counts as not shown.
        return false;
    }

    void holdNineSeeds() {
        auto& farm = *QNFarmManager::getInstance();
        // One seed each of nine neighbouring ids, two more than a page holds, so a second page is
        // needed.
        for (int metaId = 701; metaId <= 709; ++metaId) {
            auto seed = makeRef<QNFarmVegeItem>();
            seed->setMetaType(FarmMetaType::Seed);
            seed->setMetaId(metaId);
            seed->setNum(1);
            farm.addFarmVegeItem(seed);
        }
    }

    Ref<QNFarmControl> bar;
};

TEST_F(FarmOptionBar, NineSeedsTurnOverTwoPagesOfSeven) {
    holdNineSeeds();
    QNDirt plot;
    bar->show(plot, 400, 300);
    ASSERT_TRUE(bar->isVisible());
    // The guest may hold other seeds already, so the page sums start from the real length of the
    // list and not from nine.
    const std::size_t held = bar->getItems().size();
    ASSERT_GE(held, 9u);
    EXPECT_EQ(shownMetas().size(), 7u);
    EXPECT_TRUE(buttonShown("farm/next.png"));
    EXPECT_FALSE(buttonShown("farm/previos.png"));

    bar->nextTouchUpInsideAction();
    // With nine items the second page shows 9 - 7 = 2 icons, and its first is the item at index 7.
    EXPECT_EQ(shownMetas().size(), held - 7);
    EXPECT_EQ(shownMetas().front(), bar->getItems()[7].metaId);
    // A third page exists only beyond 14 items; with nine the next button goes away on the second
    // page.
    EXPECT_EQ(buttonShown("farm/next.png"), held > 14);
    EXPECT_TRUE(buttonShown("farm/previos.png"));

    bar->previosTouchUpInsideAction();
    EXPECT_EQ(shownMetas().front(), bar->getItems()[0].metaId);
    EXPECT_FALSE(buttonShown("farm/previos.png"));
}

// The inventory reorders its entries as they change; the wheel does not follow it.
TEST_F(FarmOptionBar, TheSeedWheelKeepsItsOrderWithTheHeldSeedsFirst) {
    auto& farm = *QNFarmManager::getInstance();
    const auto hold = [&](int metaId, int count) {
        auto seed = makeRef<QNFarmVegeItem>();
        seed->setMetaType(FarmMetaType::Seed);
        seed->setMetaId(metaId);
        seed->setNum(count);
        farm.addFarmVegeItem(seed);
    };
    // Added out of order, and with none left of the lowest id, so that neither the order of adding
    // nor the id alone gives the expected wheel.
    for (const auto& [metaId, count] : {std::pair{703, 2}, std::pair{701, 0}, std::pair{702, 4}}) hold(metaId, count);
    // Shows the bar afresh at each call, so the list is read after the latest inventory change,
    // and keeps only the three seeds under test as pairs of id and count.
    const auto wheel = [&] {
        QNDirt plot;
        bar->show(plot, 400, 300);
        std::vector<std::pair<int, int>> seeds;
        for (const auto& item : bar->getItems()) {
            if (item.metaId >= 701 && item.metaId <= 703) seeds.emplace_back(item.metaId, item.count);
        }
        return seeds;
    };
    using Seeds = std::vector<std::pair<int, int>>;
    // Held seeds come first by rising id, 702 then 703; 701 has the lowest id but a count of zero,
    // so it goes last.
    EXPECT_EQ(wheel(), (Seeds{{702, 4}, {703, 2}, {701, 0}}));
    // The server's word after a sowing: the entry is replaced, and goes to the inventory's end.
    auto sown = makeRef<QNFarmVegeItem>();
    sown->setMetaType(FarmMetaType::Seed);
    sown->setMetaId(702);
    sown->setNum(3);
    farm.resetFarmVegeItem(sown);
    // Only the count of 702 changes, from 4 to 3; its place at the front stays.
    EXPECT_EQ(wheel(), (Seeds{{702, 3}, {703, 2}, {701, 0}}));
}

// A full ring reaches above and right of the bar's own box; near any edge it still shows whole, under the top row.
TEST_F(FarmOptionBar, AFullRingOfSeedsStaysOnTheScreenBesideEveryEdge) {
    holdNineSeeds();
    QNDirt plot;
    // One point near the top edge and one near each of the four corners, so the ring has to give
    // way in every direction.
    for (const Point field : {Point{400, 620}, Point{950, 600}, Point{10, 10}, Point{950, 5}, Point{5, 630}}) {
        bar->show(plot, field.x, field.y);
        // Running actions are stopped and the scale is set to full, so the boxes are measured at
        // their final size and not partway through an animation.
        bar->stopAllActions();
        bar->setScale(1);
        for (const auto& node : findNode<Node>(bar.get())->getChildren()) {
            for (const auto& icon : node->getChildren()) {
                const Rect box = icon->getWorldBox();
                EXPECT_GE(box.x, 0) << field.x << "," << field.y;
                EXPECT_GE(box.y, 0) << field.x << "," << field.y;
                EXPECT_LE(box.right(), 960) << field.x << "," << field.y;
                EXPECT_LE(box.top(), 580) << field.x << "," << field.y << ": over the fame and KEN";
            }
        }
    }
}

// In a full ring the icons stand close: each count stays on its own seed, clear of the seeds beside it.
TEST_F(FarmOptionBar, ACountInAFullRingHidesNoOtherSeed) {
    holdNineSeeds();
    QNDirt plot;
    bar->show(plot, 400, 300);
    bar->stopAllActions();
    bar->setScale(1);
    std::vector<QNItemControl*> icons;
    for (const auto& node : findNode<Node>(bar.get())->getChildren()) {
        for (const auto& icon : node->getChildren()) {
            if (auto* item = dynamic_cast<QNItemControl*>(icon.get())) icons.push_back(item);
        }
    }
    // The checks below need a full page, where neighbours stand closest; fewer icons would prove
    // little.
    ASSERT_EQ(icons.size(), 7u);
    // The round picture of a seed, from its middle.
    constexpr float kPictureRadius = 28;
    for (auto* icon : icons) {
        const Node* badge = nullptr;
        for (const auto& child : icon->getChildren()) {
            if (child->shownPicture() == "farm/bglabel.png") badge = child.get();
        }
        ASSERT_NE(badge, nullptr);
        const Rect count = badge->getWorldBox();
        // The overlap of two boxes equals the first one only when that one lies wholly inside the
        // other.
        EXPECT_EQ(count.intersected(icon->getWorldBox()), count) << "within its own icon";
        for (auto* other : icons) {
            if (other == icon) continue;
            const Point middle = other->getWorldBox().center();
            // Clamping the other seed's middle to the count's box gives the point of the box
            // nearest to it. For a box from 100 to 130 across and 50 to 70 up, and a middle at
            // (160, 60), that is (130, 60), 30 away, which passes. A middle inside the box gives 0
            // and fails.
            const Point nearest{std::clamp(middle.x, count.x, count.right()),
                                std::clamp(middle.y, count.y, count.top())};
            // One unit of overlap with the round picture is allowed, so the least distance is 27.
            EXPECT_GE(std::hypot(nearest.x - middle.x, nearest.y - middle.y), kPictureRadius - 1)
                << "the count of " << icon->getItem().metaId << " over seed " << other->getItem().metaId;
        }
    }
}

TEST_F(FarmOptionBar, ADefenderBuildingOffersToRemoveItsHorseOnlyWhenOneIsStationed) {
    QNDefender empty;
    bar->show(empty, 400, 300);
    EXPECT_EQ(bar->getItems().size(), 2u) << "station and open";
    QNDefender guarded;
    // Any horse id set on the cell marks the building as guarded here; the removal then stands
    // between the two options that an empty one also has.
    guarded.horseid = 9;
    bar->show(guarded, 400, 300);
    ASSERT_EQ(bar->getItems().size(), 3u);
    EXPECT_EQ(bar->getItems()[1].type, ItemObjectType::RemoveDefender);
}

}  // namespace
}  // namespace tovin::test
