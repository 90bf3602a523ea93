/*
 * Checks the chip stack and the covered dice of a dice table by what their node trees show rather
 * than by inner state. The stack tests set an amount, then read the chip sprites back and count
 * them by picture and by pile. The dice tests put one widget into the running main scene and take
 * it through a game: start, set the faces, open, hide. The widget's animations take time, so the
 * fixture lets simulated seconds pass between a call and the checks on its outcome.
 */
#include <gtest/gtest.h>

#include "Engine/Graphics/Sprite.h"
#include "LocalServer/Tables/DiceRules.h"
#include "Screen/MainScene.h"
#include "Tables/DiceWidgets.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

namespace dice = server::dice;

using DiceWidgets = GameTest;

// The chips of a stack, in the order placed, as picture name and pile.
std::vector<std::pair<std::string, int>> chipsOf(QNBetKEN& stack) {
    std::vector<std::pair<std::string, int>> chips;
    for (const Ref<Node>& child : stack.getChildren()) {
        const auto* chip = dynamic_cast<Sprite*>(child.get());
        if (!chip) continue;
        // Piles stand 55 apart and run leftwards from x = 110, so x = 110 is pile 0, 55 is pile 1
        // and 0 is pile 2. Rounding absorbs small offsets of a chip within its pile.
        const int pile = static_cast<int>(std::lround((110 - chip->getPosition().x) / 55));
        chips.emplace_back(chip->shownPicture().substr(std::string("minigame/").size()), pile);
    }
    return chips;
}

TEST_F(DiceWidgets, AStackShowsItsAmountInChipsAndPilesOfNine) {
    const struct {
        int amount;
        std::map<std::string, int> chips;
        std::vector<int> piles;
    } cases[] = {
        {99, {}, {}},
        {100, {{"K1.png", 1}}, {1}},
        {15'600, {{"K5.png", 1}, {"K4.png", 1}, {"K2.png", 1}, {"K1.png", 1}}, {4}},
        {150'000, {{"K5.png", 10}}, {8, 2}},
        {200'000, {{"K5.png", 20}}, {8, 9, 3}},
        {1'050, {{"K3.png", 1}}, {1}},
    };
    for (const auto& each : cases) {
        const auto stack = QNBetKEN::create();
        stack->setKEN(each.amount);
        std::map<std::string, int> counted;
        std::vector<int> piles;
        for (const auto& [picture, pile] : chipsOf(*stack)) {
            ++counted[picture];
            // The vector grows to the highest pile seen, and a pile that was skipped stays in it
            // as 0, so a gap between piles fails the comparison below.
            if (std::ssize(piles) <= pile) piles.resize(static_cast<std::size_t>(pile) + 1);
            ++piles[static_cast<std::size_t>(pile)];
        }
        EXPECT_EQ(counted, each.chips) << each.amount;
        EXPECT_EQ(piles, each.piles) << each.amount;
    }
}

TEST_F(DiceWidgets, ANewAmountReplacesTheChips) {
    const auto stack = QNBetKEN::create();
    stack->setKEN(200'000);
    stack->setKEN(500);
    // The first amount lays out 20 chips; if the second only added to them, there would be 21
    // here.
    ASSERT_EQ(chipsOf(*stack).size(), 1u);
    EXPECT_EQ(chipsOf(*stack)[0].first, "K2.png");
}

class DiceUnderTheBowl : public GameTest {
protected:
    DiceUnderTheBowl() {
        driver.enterAsGuest();
        dice = MainScene::running()->addChild(makeRef<QNMiniDiceButton>(Size{100, 100}), 50);
        dice->setPosition({430, 270});
    }

    void settle() { driver.sleep(3); }
    int facesShown() {
        int shown = 0;
        // Looks exactly two levels down, at the children of the widget's children. The widget's
        // own visibility plays no part in the count.
        for (Node* node = dice.get(); const Ref<Node>& plate : node->getChildren()) {
            for (const Ref<Node>& face : plate->getChildren()) {
                if (dynamic_cast<Sprite*>(face.get()) && face->isVisible() && plate->isVisible()) ++shown;
            }
        }
        return shown;
    }

    Ref<QNMiniDiceButton> dice;
};

TEST_F(DiceUnderTheBowl, OpeningShowsTheSumOrTheTripleOnceAGame) {
    const struct {
        // Inside the fixture the member of the same name hides the namespace alias, but lookup
        // before :: skips variables, so this still names the namespace.
        dice::Dice faces;
        std::string sum;
        bool triple;
    } cases[] = {{{1, 2, 6}, "9", false}, {{4, 4, 4}, "", true}, {{6, 6, 5}, "17", false}};
    for (const auto& each : cases) {
        // The same widget serves all three cases, so each start must also undo the opening of the
        // case before.
        dice->setStart();
        dice->setDice(each.faces[0], each.faces[1], each.faces[2]);
        settle();
        EXPECT_TRUE(dice->isVisible());
        EXPECT_EQ(facesShown(), 0) << "covered";
        dice->setEnabled(true);
        dice->showAnim();
        EXPECT_FALSE(dice->isEnabled()) << "the own dice open once";
        settle();
        EXPECT_EQ(facesShown(), 3);
        EXPECT_EQ(dice->sumBubble().isVisible(), !each.triple);
        EXPECT_EQ(dice->tripleAnimation().isVisible(), each.triple);
        if (!each.triple) {
            EXPECT_TRUE(driver.find(Target::text(each.sum))) << each.sum;
        }

        // Neither new dice nor a second opening change an opened seat before the next game.
        dice->setDice(2, 3, 4);
        dice->showAnim();
        EXPECT_FALSE(dice->isOpening());
        // No case begins with a 2, so a first die of 2 would show that the late faces were taken.
        EXPECT_EQ(dice->getDice1(), each.faces[0]);

        dice->hide();
        settle();
        EXPECT_FALSE(dice->isVisible());
    }
}

TEST_F(DiceUnderTheBowl, AHideLeftOverFromTheLastGameSparesTheNextBowl) {
    dice->setDice(3, 1, 2);
    settle();
    dice->hide();
    // No settling before this call: the hide is still under way when the new game starts, and
    // would otherwise take effect during the wait below.
    dice->setStart();
    dice->setDice(5, 5, 1);
    settle();
    EXPECT_TRUE(dice->isVisible());
}

TEST_F(DiceUnderTheBowl, FacesOffTheDieShowNoDiceAndFadeNothing) {
    // A seat that nobody used has no faces at all, which is no triple to fade at the end of the game.
    dice->hide();
    EXPECT_EQ(dice->tripleAnimation().getActionName(), "");

    dice->setStart();
    // 0 and 7 lie just outside the faces 1 to 6 at either end.
    dice->setDice(0, 0, 7);
    settle();
    EXPECT_TRUE(dice->isVisible());
    EXPECT_EQ(facesShown(), 0);
}

}  // namespace
}  // namespace tovin::test
