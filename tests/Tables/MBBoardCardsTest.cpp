// The replay of a Mau Binh comparison: its pace, and clearing the board in the middle of it.
#include "Tables/MBBoardCards.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

// A hand at that drawn seat, in rows of 3, 5 and 5 cards.
Ref<ResultList> hand(int seat) {
    auto entry = makeRef<ResultList>();
    auto player = makeRef<MBPlayer>();
    player->setUserId(1000 + seat);
    player->setSeat(seat);
    entry->add(player);
    int card = seat;
    for (const int size : {3, 5, 5}) {
        List<MBCard> cards;
        for (int i = 0; i < size; ++i, card += 4) {
            cards.push_back(makeRef<MBCard>());
            cards.back()->setCardId(card);
        }
        auto row = makeRef<MBCardCombo>();
        row->setType(1);
        row->setCardList(std::move(cards));
        entry->add(row);
    }
    return entry;
}

class Replay : public GameTest {
protected:
    // On the main menu, which stays while the replay runs.
    Replay() {
        driver.enterAsGuest();
        Stage::getInstance()->getRunningScene()->addChild(board);
        board->addHandler(ControlEvent::ValueChanged, [this] { ++ended; });
    }

    void compare(int scoreA) {
        auto pair = makeRef<MBCardComboResult>();
        pair->setUserId(0);
        pair->setOpponentId(2);
        pair->setScore1(1);
        pair->setScore2(-1);
        pair->setScore3(1);
        pair->setScoreA(scoreA);
        board->compare({hand(0), hand(2)}, {pair});
    }

    Ref<MBBoardCards> board = MBBoardCards::create();
    int ended = 0;
};

TEST_F(Replay, EachRowTakesThreeSecondsTheAcesThreeMoreAndTheTotalsFour) {
    for (const int scoreA : {0, 2}) {
        ended = 0;
        compare(scoreA);
        const float replay = scoreA == 0 ? 9 : 12;
        driver.sleep(replay + 3.5F);
        EXPECT_EQ(ended, 0) << "the totals are still shown";
        driver.sleep(1);
        EXPECT_EQ(ended, 1) << scoreA;
    }
}

TEST_F(Replay, ClearingTheBoardStopsTheReplay) {
    compare(0);
    driver.sleep(4);
    board->removeCards();
    driver.sleep(20);
    EXPECT_EQ(ended, 0);
}

}  // namespace
}  // namespace tovin::test
