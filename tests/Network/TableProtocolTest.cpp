/*
 * Feeds server replies to the table games and compares the text of each result, then the state the
 * room manager keeps, then the requests the message factories build. Replies in one list run in
 * order against the same table, so a later one may depend on an earlier one, and moving a row can
 * change what is tested. The ids show up in the texts as plain numbers: kMe is 7, kRival 8,
 * kWatcher 9 and kStranger 66. The last checks of a test often read values that were set several
 * replies before.
 */
#include "Network/MiniGames/Bingo/BingoGameMessageFactory.h"
#include "Network/MiniGames/Bingo/BingoGameRoomManager.h"
#include "Network/MiniGames/MauBinh/MBGameMessageFactory.h"
#include "Network/MiniGames/MauBinh/MBGameRoomManager.h"
#include "Network/MiniGames/NgauCai/QNNCGameMessageFactory.h"
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"
#include "Network/MiniGames/NgauRua/QNNRGameMessageFactory.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"
#include "Network/MiniGames/TLMN/TLMNGameMessageFactory.h"
#include "Network/MiniGames/TLMN/TLMNGameRoomManager.h"
#include "tests/Network/RoomFixture.h"

namespace tovin::test {
namespace {

using testing::ElementsAre;

class TableGame : public RoomFixture {
protected:
    // The join reply must come after play, which selects the game whose handlers and room state
    // then receive it.
    void watch(int gameId) {
        play(gameId);
        roomReply(12002, joinRecord(0));
    }
};

TEST_F(TableGame, TheTablesDifferInWhatReachesTheOwnProfile) {
    // The first ken update, 50, reaches the own profile in games 8, 9 and 10, but in 5 and 4 that
    // profile stays at 1000. The later 60 goes to the room's profile of the player in each game
    // and leaves the own profile alone.
    const struct {
        int gameId;
        int updateKen;
        int setKen;
        int ownSeat;
        Ken ownKen;
        bool watchingAfterReset;
    } tables[] = {
        {8, 72, 77, 3, 50, false}, {9, 72, 77, 3, 50, false}, {10, 72, 77, 0, 50, false},
        {5, 2, 4, 0, 1000, true},  {4, 2, 4, 0, 1000, false},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.gameId);
        watch(table.gameId);
        auto& state = dynamic_cast<RoomState&>(*rosterOfGame(table.gameId));
        // The update for 66 gives a result but creates no profile, and 12006 for the watcher gives
        // his id without removing him, so the keys afterwards are just 7 and 9.
        expectResults({
            {11003, Record(1, playerRecord(kMe, 3)), "[Lan#7]"},
            {12005, playerRecord(kWatcher, 0), "Lan#9"},
            {12006, Record(kWatcher), "9"},
            {table.updateKen, Record(kMe, Long{50}), "7"},
            {table.updateKen, Record(kStranger, Long{1}), "66"},
            {table.setKen, Record(kMe, Long{60}), "7"},
        });
        EXPECT_EQ(std::pair(me()->getSeatNumber(), me()->getKen()), std::pair(table.ownSeat, table.ownKen));
        EXPECT_EQ(state.getPlayerProfile(kMe)->getKen(), 60);
        EXPECT_THAT(state.getProfileKeys(), ElementsAre(kMe, kWatcher));

        // A reset drops the profiles but keeps the game room. Only game 5 still counts as watching
        // afterwards.
        state.resetRoom();
        EXPECT_TRUE(state.getProfileKeys().empty());
        EXPECT_TRUE(state.getGameRoom());
        EXPECT_EQ(state.getObserverGame(), table.watchingAfterReset);
    }
}

TEST_F(TableGame, TienLen) {
    // An empty selection builds no message at all, so callers must expect an empty return.
    EXPECT_FALSE(TLMNGameMessageFactory::playcardMessage({}));
    watch(8);
    // The fields are owner, type, card count and cards. A 99 board orders its combos differently,
    // with the type after the cards: 8, 1, 30, 5 is one card, 30, of type 5.
    const Record combo(kMe, 2, 2, 10, 11);
    const Record transfer(1, kMe, 100, 20, 120, kRival, 50, 21, 29);
    const std::string comboText = "combo(7 type 2 [7:10 7:11])";
    const std::string transferText = "ken(type 1, 7: 100+20=120, 8: 50-21=29)";
    // In a 99 board a flag says whether a turn follows: false is followed directly by the combo
    // count and prints as turn 0, while true brings the id 7. The optional parts of 31 and 32 work
    // alike, each false ending or skipping what would come next, so the rows walk through the
    // branches from shortest to fullest.
    expectResults({
        {10008, Record(true, 3), "none"},
        {99, Record(true, 0, false, 0, kMe, 0), "[] turn 0 [] []"},
        {99, Record(true, 1, kRival, true, 2, false, true, true, kMe, 1, kRival, 1, 30, 5, kMe, 2, 10, 11),
         "[8(rank 2 flags 101)] turn 7 [combo(8 type 5 [8:30])] [7:10 7:11]"},
        {99, Record(false), "none"},
        {21, Record(kMe, 20), "[7 20]"},
        {22, Record(kMe), "[7]"},
        {23, Record(kMe, 1), "[7 1]"},
        {24, Record(kMe, 0), "[7 0]"},
        {34, Record(kRival), "[8]"},
        {38, Record(kRival), "[8]"},
        {31, Record(kMe, false), "[7 false]"},
        {31, Record(kMe, true, false), "[7 true false]"},
        {31, Record(kMe, true, true, combo), "[7 true true " + comboText + "]"},
        {32, Record(kMe, false), "[7 false]"},
        {32, Record(kMe, true, false), "[7 true false]"},
        {32, Record(kMe, true, true, combo, false), "[7 true true " + comboText + " false]"},
        {32, Record(kMe, true, true, combo, true, transfer, true, kRival, 1, 1, 51),
         "[7 true true " + comboText + " true " + transferText + " true combo(8 type 1 [8:51])]"},
        {50, Record(kRival, 2, 3, 4, 1, 5, 1, transfer), "[8 [8:3 8:4] [8:5] [" + transferText + "]]"},
    });
    const auto* table = TLMNGameRoomManager::getInstance();
    EXPECT_TRUE(table->getGameBoardSynced() && table->getGameRoom()->playing);
    EXPECT_EQ(table->getBackground(), 3);

    // The hand still holds 10 and 11 from the second board: neither the 99 with false nor the
    // plays shown by the 32 replies took them out. The request puts the count before the cards.
    expectRequest(TLMNGameMessageFactory::playcardMessage(table->getGameBoard()->getMyCardList()), 32,
                  Record(2, 10, 11));
    expectRequest(TLMNGameMessageFactory::autoPickMessage(), 31);
    expectRequest(TLMNGameMessageFactory::endTurnMessage(), 22);
    expectRequest(TLMNGameMessageFactory::updateKenMessage(), 72);
}

TEST_F(TableGame, MauBinh) {
    watch(9);
    // Two rows are announced, but the false marks the first as absent, so the text shows just the
    // second: type 4 with card 30 at position 8 and card 31 at 9.
    const Record rows(2, false, true, kMe, 4, 2, 30, 8, 31, 9);
    const std::string rowText = "row(7 type 4 [7:30@8 7:31@9])";
    // Player records vary by reply. 99 has a type but no ken, 39 has a ken but no type, and 33 has
    // both; whatever is not sent prints as 0. Where a type is sent, it stands between the third
    // and fourth flag, so the flags are not adjacent on the wire.
    expectResults({
        {99, Record(true, 1, kMe, false, true, false, 3, true, 6, 60, rows),
         "[7(flags 0101 type 3 score 6 ken 0)] time 60 [" + rowText + "]"},
        {31, Record(kMe, 0), "[7]"},
        {32, Record(kMe, rows), "[7 " + rowText + "]"},
        {38, Record(kRival), "[8]"},
        {33, Record(0, 0), "[[] []]"},
        {33, Record(1, kMe, true, false, true, 2, false, 6, -90, rows, 1, kMe, 90, kRival, -90, true, 1, 2, 3, 4),
         "[[[7(flags 1010 type 2 score 6 ken -90) " + rowText + "]] [duel(7:90 8:-90 true 1 2 3 4)]]"},
        {39, Record(1, kMe, false, false, true, true, 6, 90, 0), "[1 [7(flags 0011 type 0 score 6 ken 90)]]"},
    });

    // The absent first row takes no place in the list, so index 0 is the row that was sent second.
    const auto cards = MBGameRoomManager::getInstance()->getGameBoard()->getMyCardComboList().at(0)->getCardList();
    // An update sends each card with its index in the list, 0 and 1, whereas the confirmation
    // below sends the positions stored in the cards, 8 and 9.
    expectRequest(MBGameMessageFactory::updateCardMessage(cards), 32, Record(2, 30, 0, 31, 1));
    expectRequest(MBGameMessageFactory::confirmCardMessage(cards), 38, Record(2, 30, 8, 31, 9));
    expectRequest(MBGameMessageFactory::autoPickMessage(), 31);
    expectRequest(MBGameMessageFactory::updateKenMessage(), 72);
}

TEST_F(TableGame, Loto) {
    watch(10);
    // The number 90 arrives before there is a board and is still reported. The board then brings
    // its own called numbers, 15 and 16, which replace it, and the later 70 is appended, giving
    // 15, 16, 70.
    expectResults({
        {23, Record(90), "90"},
        {99, Record(true, 1, kMe, false, 4, 2, 15, 16, 0, 1, kMe, 2, 15, 70),
         "[7(quit false score 4)] called 15,16 [ticket(7: 15,70 at )]"},
        {23, Record(70), "70"},
        {99, Record(false), "none"},
        {21, Record(kMe, false), "[7 false]"},
        {22, Record(kMe, true, 1, kMe, 2, 15, 70, 2, 0, 1), "[7 true [ticket(7: 15,70 at 0,1)]]"},
        {26, Record(kMe, 1, 15, 0), "[7 1 15 0]"},
        {28, Record(3, 400), "400"},
    });
    auto* table = BingoGameRoomManager::getInstance();
    EXPECT_EQ(table->getSecondValue(), 400);
    // A reset clears the board and the second value but leaves the called numbers, which the next
    // board replaces.
    table->resetRoom();
    EXPECT_EQ(table->getSecondValue(), 0);
    EXPECT_FALSE(table->getGameBoard());
    EXPECT_THAT(table->getNumList(), ElementsAre(15, 16, 70));

    expectRequest(BingoGameMessageFactory::addCardMessage(), 21);
    expectRequest(BingoGameMessageFactory::checkNumberMessage(1, 15), 26, Record(1, 15));
    // Both lists go out with their own counts: 2, 0, 1 for the positions, then 1, 15 for the
    // numbers.
    expectRequest(BingoGameMessageFactory::bingoCardMessage({0, 1}, {15}), 22, Record(2, 0, 1, 1, 15));
    expectRequest(BingoGameMessageFactory::updateKenMessage(), 72);
}

TEST_F(TableGame, CutOffRepliesHaveNoResultAndSpoilNothing) {
    watch(10);
    // Sets up a board with no players and the single called number 15, so that damage done by the
    // short replies below would show.
    roomReply(99, true, 0, 1, 15, 0, 0);
    const auto* table = BingoGameRoomManager::getInstance();
    const auto board = table->getGameBoard();

    // Reading past the end of a message gives 0, so a handler that stored before checking for a
    // cut-off would set the own ken to 0, add a 0 to the called numbers or swap the board.
    for (const Record& start : {Record(72, kMe), Record(23), Record(99, true, 0), Record(11004, kRival), Record(26)}) {
        EXPECT_FALSE(feed(10001, start).at(0).getObject()) << start;
    }
    EXPECT_EQ(me()->getKen(), 1000);
    EXPECT_EQ(table->getGameBoard(), board);
    EXPECT_THAT(table->getNumList(), ElementsAre(15));
    EXPECT_THAT(table->getProfileKeys(), ElementsAre(kMe));
}

TEST_F(TableGame, NgauCai) {
    watch(5);
    const auto* table = QNNCGameRoomManager::getInstance();
    // The first two replies come before any players are known: they return the id but leave no
    // mark, so player 7 later shows the bet 100 and unopened dice. The 10008 that ends in false
    // keeps the earlier players, and the last two replies change player 8 to opened dice and a bet
    // of 300.
    expectResults({
        {1, Record(kMe), "7"},
        {8, Record(kMe, 5), "7"},
        {10008, Record(true, 2, true, 2, kMe, 100, 1, 2, 3, 1, false, kRival, 200, 4, 5, 6, 2, false), "none"},
        {10008, Record(true, 2, false), "none"},
        {3, Record(false), "none"},
        {1, Record(kRival), "8"},
        {8, Record(kRival, 300), "8"},
    });
    EXPECT_FALSE(table->getGameBoardSynced());
    const auto& players = table->getGameBoard()->getPlayers();
    const auto summary = [](const QNNCPlayer& player) {
        return std::tuple(player.getBet(), player.getDice1(), player.getDice3(), player.getRank(),
                          player.getDiceOpened());
    };
    EXPECT_EQ(summary(*players.at(0)), std::tuple(100, 1, 3, 1, false));
    EXPECT_EQ(summary(*players.at(1)), std::tuple(300, 4, 6, 2, true));

    expectRequest(QNNCGameMessageFactory::setBetMessage(300), 8, Record(300));
    expectRequest(QNNCGameMessageFactory::openDiceMessage(kMe), 1, Record(kMe));
    expectRequest(QNNCGameMessageFactory::updateKenMessage(), 2);
}

TEST_F(TableGame, NgauRua) {
    watch(4);
    const auto* table = QNNRGameRoomManager::getInstance();
    // Unlike the game above, a player has no bet here: id, three dice, rank 4 and the opened flag.
    // Reply 1 then turns that flag to true, and 8 gives no result.
    expectResults({{3, Record(true, 1, kMe, 1, 2, 3, 4, false), "none"}, {1, Record(kMe), "7"}, {8, Record(), "none"}});
    EXPECT_TRUE(table->getGameBoardSynced());
    const auto player = table->getGameBoard()->getPlayers().at(0);
    EXPECT_EQ(std::tuple(player->getDice1(), player->getRank(), player->getDiceOpened()), std::tuple(1, 4, true));

    expectRequest(QNNRGameMessageFactory::openDiceMessage(kMe), 1, Record(kMe));
    expectRequest(QNNRGameMessageFactory::updateKenMessage(), 2);
}

}  // namespace
}  // namespace tovin::test
