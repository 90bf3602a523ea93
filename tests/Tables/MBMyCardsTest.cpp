// The own Mau Binh hand picks what the finger is on: the card whose face shows there, not the one beneath.
#include "Tables/MBMyCards.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// Puts a hand of 13 cards into the first scene and calls its touch handlers directly. Card ids are
// four times the place, so an expected id of 20 means place 5.
class MBHand : public GameTest {
protected:
    MBHand() {
        // The scene is dereferenced below, so it has to exist first.
        driver.waitUntil([] { return Stage::getInstance()->getRunningScene() != nullptr; }, "the first scene");
        hand->setPosition({0, 40});
        Stage::getInstance()->getRunningScene()->addChild(hand);
        List<MBCard> cards;
        for (int place = 0; place < 13; ++place) {
            cards.push_back(makeRef<MBCard>());
            cards.back()->setCardId(place * 4);
        }
        hand->addCards(&cards, false);
    }

    // Searches the whole tree below the node and gathers the tags of highlighted cards in tree
    // order; the tag carries the card id.
    std::vector<int> highlighted(const Node& root) const {
        std::vector<int> ids;
        if (const auto* card = dynamic_cast<const MBCardUI*>(&root); card && card->getHighLight()) {
            ids.push_back(card->getTag());
        }
        for (const auto& child : root.getChildren()) std::ranges::copy(highlighted(*child), std::back_inserter(ids));
        return ids;
    }

    static float xOf(int place) { return MBMyCards::xAt(place, 13); }

    Ref<MBMyCards> hand = MBMyCards::create();
};

TEST_F(MBHand, ACardIsPickedWhereItsFaceShows) {
    const struct {
        const char* name;
        float from;
        float to;
        std::vector<int> picked;
    } cases[] = {
        {"the left edge of a card, over the one before it", xOf(1) + 2, xOf(1) + 2, {4}},
        {"a slide within that edge", xOf(1) + 2, xOf(1) + 6, {4}},
        {"the last card of a row shows whole", xOf(2) + 90, xOf(2) + 90, {8}},
        {"a slide from one card onto the next", xOf(5) + 10, xOf(6) + 10, {20, 24}},
    };
    for (const auto& each : cases) {
        Touch touch(1, {each.from, 100});
        ASSERT_TRUE(hand->onTouchBegan(touch)) << each.name;
        touch.moveTo({each.to, 110});
        hand->onTouchMoved(touch);
        // Read while the finger is still down, because lifting it clears the highlight. The cases
        // without a slide still move by 10 in height, so a small move must not lose the card.
        EXPECT_EQ(highlighted(*hand), each.picked) << each.name;
        hand->onTouchEnded(touch);
        EXPECT_TRUE(highlighted(*hand).empty()) << each.name;
    }
}

}  // namespace
}  // namespace tovin::test
