// The cards as each game reads them, and the middle of the Tien Len table: rows of played cards and the counts.
#include "Engine/Graphics/BitmapLabel.h"
#include "Tables/BoardCards.h"
#include "Tables/Card.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// A card number holds the rank in number / 4 and the suit in number % 4 + 1. For 38 that is rank 9
// and suit 3: counted from three it is a queen, counted from two a jack. Numbers outside 0 to 51
// show the back.
TEST(CardFaces, TienLenReadsThreeToTwoAndMauBinhTwoToAce) {
    const struct {
        CardId card;
        const char* tienLen;
        const char* mauBinh;
    } cases[] = {
        {0, "card/31.png", "card/21.png"},
        {12, "card/61.png", "card/51.png"},
        {38, "card/Q3.png", "card/J3.png"},
        {47, "card/A4.png", "card/K4.png"},
        {48, "card/21.png", "card/A1.png"},
        {51, "card/24.png", "card/A4.png"},
        {52, "card/backvert.png", "card/backvert.png"},
        {-1, "card/backvert.png", "card/backvert.png"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Card::getName(each.card), each.tienLen) << each.card;
        EXPECT_EQ(MBCardUI::getName(each.card), each.mauBinh) << each.card;
    }
}

class TableCentre : public GameTest {
protected:
    TableCentre() {
        // The board is added to the running scene, so the constructor must wait until there is
        // one.
        driver.waitUntil([] { return Stage::getInstance()->getRunningScene() != nullptr; }, "the first scene");
        Stage::getInstance()->getRunningScene()->addChild(board);
    }

    static List<TLMNCard> cards(int count) {
        List<TLMNCard> list;
        for (int id = 0; id < count; ++id) {
            list.push_back(makeRef<TLMNCard>());
            list.back()->setCardId(id);
        }
        return list;
    }

    // Gives the played cards in child order, which the tests read as earlier plays first. The
    // pointers do not keep the cards alive, so they must not be used after the cards are removed.
    std::vector<const Node*> played() const {
        std::vector<const Node*> nodes;
        for (const auto& child : board->container().getChildren()) {
            if (child->getTag() == BoardCards::kFiredTag) nodes.push_back(child.get());
        }
        return nodes;
    }

    // Takes the first label among the children, or null when there is none, so an older count left
    // on the table would hide a newer one.
    const BitmapLabel* count() const {
        for (const auto& child : board->container().getChildren()) {
            if (const auto* label = dynamic_cast<const BitmapLabel*>(child.get())) return label;
        }
        return nullptr;
    }

    Ref<BoardCards> board = BoardCards::create();
};

TEST_F(TableCentre, AThirteenCardPlayLiesCloserAndGreysTheOnesBefore) {
    const auto two = cards(2);
    board->fire(&two, 0, 1);
    const auto thirteen = cards(13);
    board->fire(&thirteen, 2, 1);
    const auto rows = played();
    // Two cards of the first play come before thirteen of the second: rows[0] and rows[1] are the
    // old ones, and rows[2] begins the new.
    ASSERT_EQ(rows.size(), 15U);
    EXPECT_EQ(rows[0]->getTint(), (Color{190, 190, 190})) << "played before";
    EXPECT_EQ(rows[2]->getTint(), kWhite);
    EXPECT_EQ(rows[1]->getPosition().x - rows[0]->getPosition().x, 75) << "up to six cards";
    EXPECT_EQ(rows[3]->getPosition().x - rows[2]->getPosition().x, 38) << "500 / 13";
}

TEST_F(TableCentre, ALosersCountStandsByTheSeatAsAWinnersDoes) {
    // Seat 1 has one mark for both signs, while the own seat puts a loss at the left and a win at
    // the right.
    const struct {
        int count;
        int seat;
        Point mark;
        const char* text;
    } cases[] = {
        {3, 1, {770, 250}, "+3"},
        {-3, 1, {770, 250}, "-3"},
        // Left of the own three cards opened above the own seat, which start at 367.5.
        {-3, 0, {307.5F, 130}, "-3"},
        {3, 0, {602.5F, 130}, "+3"},
        {-3, 3, {210, 335}, "-3"},
    };
    for (const auto& each : cases) {
        // Clears the count of the case before, which count() would otherwise find first.
        board->removeCards();
        board->numCardWin(each.count, each.seat);
        const BitmapLabel* label = count();
        ASSERT_TRUE(label) << each.count << " at " << each.seat;
        EXPECT_EQ(label->getString(), each.text);
        EXPECT_EQ(label->getPosition(), (each.mark + Point{0, -25})) << each.count << " at " << each.seat;
    }
}

}  // namespace
}  // namespace tovin::test
