#include <gtest/gtest.h>

#include "Engine/Graphics/Sprite.h"
#include "Tables/DiceWidgets.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

using DiceWidgets = GameTest;

// The chips of a stack, in the order placed, as picture name and pile.
std::vector<std::pair<std::string, int>> chipsOf(QNBetKEN& stack) {
    std::vector<std::pair<std::string, int>> chips;
    for (const Ref<Node>& child : stack.getChildren()) {
        const auto* chip = dynamic_cast<Sprite*>(child.get());
        if (!chip) continue;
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
    ASSERT_EQ(chipsOf(*stack).size(), 1u);
    EXPECT_EQ(chipsOf(*stack)[0].first, "K2.png");
}

}  // namespace
}  // namespace tovin::test
