// The own hand's touches: picking by the visible part of a card, ranges, reordering and playing.
#include "Tables/MyCards.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// Keeps the ids of the latest play only, in the order handed over, while the counter runs over all
// plays of a test.
class Delegate : public FireCardsDelegateProtocol, public RefCounted {
public:
    void onFireCards(const List<TLMNCard>& cards) override {
        fired.clear();
        for (const auto& card : cards) fired.push_back(card->getCardId());
        ++calls;
    }

    std::vector<int> fired;
    int calls = 0;
};

class Hand : public GameTest {
protected:
    Hand() {
        driver.waitUntil([] { return Stage::getInstance()->getRunningScene() != nullptr; }, "the first scene");
        hand = MyCards::create();
        hand->setPosition({0, 40});
        Stage::getInstance()->getRunningScene()->addChild(hand);
        deal(13);
        // The delegate exists by now, although it is declared last: member initializers run before
        // the constructor's body.
        hand->setDelegate(delegate);
    }

    // Ids are four times the index, so card 5 has id 20. A second deal replaces the hand instead
    // of adding to it, which the tests that deal again depend on.
    void deal(int count) {
        List<TLMNCard> cards;
        for (int id = 0; id < count; ++id) {
            cards.push_back(makeRef<TLMNCard>());
            cards.back()->setCardId(id * 4);
        }
        hand->addCards(cards, false);
    }

    // A touch that begins at one point of the table, passes through others and ends at the last.
    void gesture(std::vector<Point> points) {
        // Needs at least one point. With just one the loop has nothing to visit, and the touch
        // begins and ends without a move, which makes it a tap.
        Touch touch(1, points.front());
        // A failure here leaves only this helper, not the test that called it.
        ASSERT_TRUE(hand->onTouchBegan(touch));
        for (const Point& point : std::span(points).subspan(1)) {
            touch.moveTo(point);
            hand->onTouchMoved(touch);
        }
        hand->onTouchEnded(touch);
    }
    void tap(float x) { gesture({{x, 100}}); }

    std::vector<int> selected() const {
        std::vector<int> ids;
        for (const auto& card : hand->getCards()) {
            if (card->getSelectCard()) ids.push_back(card->getTag());
        }
        return ids;
    }
    std::vector<int> order() const {
        std::vector<int> ids;
        for (const auto& card : hand->getCardIDs()) ids.push_back(card->getCardId());
        return ids;
    }
    // Measured within the hand, so it does not change with where the hand stands on the table.
    float leftOf(int index) const { return hand->getCards()[index]->getPosition().x; }

    Ref<MyCards> hand;
    Ref<Delegate> delegate = makeRef<Delegate>();
};

TEST_F(Hand, ACardIsPickedByItsVisiblePartAndPutBackByASecondTap) {
    ASSERT_EQ(leftOf(5) - leftOf(4), 72) << "13 cards share the width";
    const struct {
        const char* name;
        // x = 362: card 4 begins at 288 and reaches beneath this point, but card 5 begins at 360
        // and lies on top.
        float x;
        int card;
    } cases[] = {
        {"the left edge of a card picks it, not the one beneath", 5 * 72 + 2, 5 * 4},
        {"the middle of a covered card", 4 * 72 + 40, 4 * 4},
        {"the whole of the last card shows", 12 * 72 + 90, 12 * 4},
        {"the first card's edge", 1, 0},
    };
    for (const auto& each : cases) {
        tap(each.x);
        EXPECT_EQ(selected(), std::vector{each.card}) << each.name;
        tap(each.x);
        EXPECT_TRUE(selected().empty()) << each.name;
    }
}

TEST_F(Hand, ASlideAlongTheHandTogglesWhatItCovers) {
    tap(2 * 72 + 10);
    // The points lie on cards 1, 3 and 4. Card 2 is jumped over, yet it toggles too, since a slide
    // covers the whole range between its points; it was picked before, so it goes back.
    gesture({{72 + 10, 100}, {3 * 72 + 10, 100}, {4 * 72 + 5, 100}});
    EXPECT_EQ(selected(), (std::vector{4, 12, 16})) << "the card picked before is put back";
}

TEST_F(Hand, TheCardUnderTheFingerMovesSidewaysWithinTheHand) {
    tap(72 + 10);
    // The finger goes up first, which takes hold of card 0 instead of starting a slide. It ends at
    // x = 472, in the slot from 432 to 504, so card 0 lands at index 6 and the six cards after it
    // each move one place left.
    gesture({{10, 100}, {10, 300}, {6 * 72 + 40, 150}, {6 * 72 + 40, 120}});
    EXPECT_EQ(order(), (std::vector{4, 8, 12, 16, 20, 24, 0, 28, 32, 36, 40, 44, 48}));
    EXPECT_EQ(selected(), std::vector{4}) << "a card that was only raised stays where it was";
    EXPECT_EQ(leftOf(0), 0) << "the hand is laid out again";
}

TEST_F(Hand, DraggingUpPlaysThePickedCardsAndAPlayWithNothingPickedIsEmpty) {
    hand->fire();
    EXPECT_EQ(delegate->calls, 1);
    EXPECT_TRUE(delegate->fired.empty());

    tap(3 * 72 + 10);
    // Card 5 was not picked before; dragging it up adds it to the raised card 3, and both are
    // played.
    gesture({{5 * 72 + 10, 100}, {5 * 72 + 10, 400}});
    EXPECT_EQ(delegate->fired, (std::vector{20, 12})) << "from the last card to the first";
    EXPECT_EQ(order().size(), 13U) << "the server takes them out once it accepts";
}

// The table stands the hand right of the own coin and above the toolbar: its cards stay within its width, and a
// touch is read where the hand stands.
TEST_F(Hand, AHandBesideTheCoinKeepsItsCardsWithinItAndReadsTouchesWhereItStands) {
    hand->setContentSize({800, MyCards::kSize.height});
    hand->setPosition({160, 72});
    // Dealt after the resize, so that the cards are laid out for the width of 800. At a pitch of
    // 58 the last one begins at 12 * 58 = 696, which leaves 104 for its face.
    deal(13);
    EXPECT_EQ(leftOf(1) - leftOf(0), 58);
    EXPECT_LE(leftOf(12) + Card::kSize.width, 800) << "the 2 is whole";
    gesture({{160 + 58 + 10, 130}, {160 + 3 * 58 + 10, 130}});
    EXPECT_EQ(selected(), (std::vector{4, 8, 12})) << "a slide picks the cards it covers";
    // The height counts from the hand's foot at 72: 220 is 148 above it and plays nothing, while
    // 260 below is 188 above it and plays.
    gesture({{160 + 5 * 58 + 10, 130}, {160 + 5 * 58 + 10, 220}});
    EXPECT_EQ(delegate->calls, 0) << "within the band over the hand's foot a drag does not play";
    gesture({{160 + 5 * 58 + 10, 130}, {160 + 5 * 58 + 10, 260}});
    EXPECT_EQ(delegate->calls, 1);
}

TEST_F(Hand, TheHandClosesUpAsCardsLeave) {
    List<TLMNCard> gone;
    // A new object with the same id is enough, as cards are removed by id and not by identity.
    gone.push_back(makeRef<TLMNCard>());
    gone.back()->setCardId(0);
    hand->removeCards(gone);
    EXPECT_EQ(leftOf(1) - leftOf(0), 78) << "12 cards";
    deal(10);
    EXPECT_EQ(leftOf(0), 10);
    EXPECT_EQ(leftOf(1) - leftOf(0), 94) << "10 cards lie side by side";

    // Loops over a copy, because each removal changes the hand's own list.
    for (const auto& card : List<TLMNCard>(hand->getCardIDs())) {
        List<TLMNCard> one{card};
        hand->removeCards(one);
    }
    EXPECT_TRUE(hand->getCards().empty());
    // An empty hand answers -1, which cannot be mistaken for a card, as ids start at 0.
    EXPECT_EQ(hand->getCardidWithPos(10), -1);
}

}  // namespace
}  // namespace tovin::test
