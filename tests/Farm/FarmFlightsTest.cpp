/*
 * Flies harvest and payment pictures over a guest's real farm screen and checks where they start,
 * how many there are and that they are gone 2.5 seconds later. The fixture enters the farm; the
 * tests then call FarmUI directly and count its children by type, since a flight is a child of the
 * display for as long as it lasts. One test puts up a second display, for another user's farm,
 * beside the player's own.
 */
#include "FarmPanels/ActionEXP.h"
#include "FarmPanels/ActionInvent.h"
#include "FarmPanels/FarmUI.h"
#include "Network/Farm/Model/FarmMetaType.h"
#include "Network/Farm/QNFarmManager.h"
#include "tests/Farm/FarmTutorialDone.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class FarmFlights : public GameTest {
protected:
    void SetUp() override {
        driver.enterAsGuest();
        finishFarmTutorial();
        play("tap picture \"UI/market.png\"\nwait node MapFarm\nwait gone node LoadingUI\nwait node DirtItem");
        display = findNode<FarmUI>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use display
        // unchecked.
        ASSERT_NE(display, nullptr);
    }

    template <class T>
    std::vector<T*> all() const {
        // Borrowed pointers: a flight removes itself on landing, so a list taken before a sleep
        // must not be used after it.
        std::vector<T*> found;
        for (const auto& child : display->getChildren()) {
            if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
        }
        return found;
    }

    FarmUI* display = nullptr;
};

TEST_F(FarmFlights, CropsFlyFromWithinTheScreenIntoOneStorehouseBadgeAndAreGoneOnceTheyLand) {
    display->showAnimItemToInvent(20, 600, 4, "wheat", FarmMetaType::Crop);
    display->showAnimItemToInvent(400, 300, 2, "wheat", FarmMetaType::Crop);
    const auto flights = all<ActionItemAnim>();
    ASSERT_EQ(flights.size(), 2u);
    // The start asked for, (20, 600), is moved in from the edge to (100, 540).
    EXPECT_EQ(flights[0]->getPosition(), (Point{100, 540})) << "a harvest at the edge starts on the screen";
    EXPECT_EQ(all<ActionInvent>().size(), 1u) << "the badge is reused";
    EXPECT_TRUE(all<ActionInvent>()[0]->isVisible());
    driver.sleep(2.5F);
    EXPECT_TRUE(all<ActionItemAnim>().empty());
}

TEST_F(FarmFlights, PaymentsFlyToTheirCountersAndNothingFliesForLessThanOne) {
    display->animAddKEN(0, 300, 300);
    display->animAddEXP(-5, 300, 300);
    EXPECT_TRUE(all<ActionEXP>().empty());
    display->animAddKEN(25, 300, 300);
    display->animAddEXP(3, 300, 300);
    // KEN and EXP share one class of flight, so the two payments are counted together.
    EXPECT_EQ(all<ActionEXP>().size(), 2u);
    driver.sleep(2.5F);
    EXPECT_TRUE(all<ActionEXP>().empty()) << "each removes itself on landing";
}

TEST_F(FarmFlights, AnAttackersDisplayHasOnlyFameOfTheCountersAndTakesEveryPushCalmly) {
    auto attacking = makeRef<FarmUI>(QNFarmManager::myUserId() + 1, true, false);
    display->getParent()->addChild(attacking, 2);
    attacking->updateKEN();
    attacking->updateEXP();
    attacking->updateFamePoint();
    attacking->animAddKEN(10, 300, 300);
    attacking->animAddEXP(10, 300, 300);
    bool fame = false;
    for (const auto& child : attacking->getChildren()) {
        if (const auto* label = dynamic_cast<const BitmapLabel*>(child.get())) {
            fame = fame || label->getPosition() == Point{750, 620};
        }
        EXPECT_NE(child->shownPicture(), "UI/Ken_add.png") << "no KEN while attacking";
    }
    EXPECT_TRUE(fame) << "fame moves to the right";
}

TEST_F(FarmFlights, TheBackKeyLeavesTheFarmForTheLobby) {
    play("back\nwait scene MainMenuScene");
}

}  // namespace
}  // namespace tovin::test
