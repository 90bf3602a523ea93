/*
 * Plays the server's side of a horse race: hand-written replies go in through roomReply() and
 * feed(), and the tests read back what they did to the room, the board, the horses and the
 * balances. Room, board and managers are shared singletons, so a test builds its state by the
 * order of its replies: join, rival, start, and then a 99 that marks the board as synced. Moves
 * that arrive before that 99 are handed to the screens without touching the board. The last test
 * leaves the replies aside and checks how the view turns seats into sides.
 */
#include <limits>

#include "Network/Manager/QNHorseManager.h"
#include "Network/Model/GameModel/GameMiniResult.h"
#include "Network/Race/GameManager.h"
#include "Network/Race/GameMessageFactory.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Support/QNSetting.h"
#include "tests/Network/RoomFixture.h"

namespace tovin::test {
namespace {

using testing::ElementsAre;

class RaceRoom : public RoomFixture {
protected:
    static QNGameRoomManager& room() { return *QNGameRoomManager::getInstance(); }
    static GameBoard& board() { return *room().getGameBoard(); }
    static int positionOf(int userId, int horse) { return board().getPlayerHorse(userId, horse)->position; }

    // The slot ends up as the horse's equipIndex. Slots count from 1, but the int that finds a
    // horse in the room counts from 0: slot 2 is getUserHorse(user, 1).
    static Record horseRecord(Long id, int slot) {
        return Record(id, 0, "Bay", 40, Long{}, slot, Long{}, 1, Long{}, Long{}, Long{}, Long{}, Long{}, Long{});
    }

    // The leading count covers the horse, the 7 and each four-byte code after them. Record(10, 15)
    // holds 8 bytes, so the count is 2 + 8 / 4 = 4. The codes must therefore be plain ints. The 7
    // comes back as getMove().
    static Record path(int horse, const Record& codes) {
        return Record(2 + static_cast<int>(codes.bytes.size() / 4), horse, 7, codes);
    }

    // The own player on seat 1 with horse 100, and a rival on seat 3 with horse 200.
    void sitDown() {
        roomReply(10002, joinRecord(1), 1, horseRecord(100, 2), 4, 250, 1, Long{100}, 41);
        roomReply(11003, 1, playerRecord(kRival, 3), 1, horseRecord(200, 1));
    }

    // The start carries no horses and no snapshot and leaves the board unsynced. The 99 with false
    // brings no positions either, but it completes the sync; without it moves would not be walked
    // on the board.
    void startRace() {
        sitDown();
        roomReply(10008, true, 0, 0, 0, false, 0);
        roomReply(99, false);
    }
};

TEST_F(RaceRoom, JoiningBringsHorsesBackgroundAndMatchMoney) {
    const auto own = makeRef<GameHorseProfile>();
    own->horseId = 100;
    QNHorseManager::getInstance()->setUserHorse(own);
    sitDown();
    roomReply(12004, 1, playerRecord(kWatcher, 0), 0);

    EXPECT_EQ(room().getBackground(), 4);
    EXPECT_EQ(room().getGameRoom()->getMatchMoney(), 250);
    EXPECT_EQ(room().getUserHorse(kMe, 1)->getRealMetaId(), 41);
    EXPECT_EQ(QNHorseManager::getInstance()->getUserHorse(100)->equipIndex, 2);
    EXPECT_THAT(board().getPlayerIdsArray(), ElementsAre(0, kMe, 0, kRival));

    roomReply(11005, kRival);
    EXPECT_THAT(board().getPlayerIdsArray(), ElementsAre(0, kMe, 0, 0));
    EXPECT_TRUE(room().getUserHorses(kRival).empty());
    expectResults({{12002, Record(false, 0, 0), "false"}});
}

// A player record carries level, KEN and the ready flag, but not experience, fame or full name. A
// profile that was replaced instead of updated would lose those three.
TEST_F(RaceRoom, ARecordOfMeKeepsWhatItDoesNotCarry) {
    me()->exp = 77;
    me()->setFamePoint(88);
    me()->setFullname("Lan Tran");
    sitDown();
    roomReply(11003, 1, playerRecord(kMe, 1), 0);
    roomReply(11004, playerRecord(kMe, 1, 3000), 0, 0);

    EXPECT_EQ(std::tuple(me()->exp, me()->getFamePoint(), me()->getFullname()), std::tuple(77, 88, "Lan Tran"));
    EXPECT_EQ(std::tuple(me()->level, me()->getKen(), me()->ready), std::tuple(5, 3000, true));
}

TEST_F(RaceRoom, AnUpdateThatIsCutShortMovesNeitherSeatsNorKen) {
    sitDown();
    // Either body would show if it were applied in part: the first would change seat 1 to 0 or KEN
    // 1000 to 2000, the second would set KEN to 5. The loop feeds them one byte shorter each time,
    // down to the 8 bytes of command and subcommand.
    for (Record body : {Record(10001, 11004, playerRecord(kMe, 0), 0), Record(10001, 21, kMe, Long{5})}) {
        while (body.bytes.size() > 8) {
            body.bytes.pop_back();
            feed(body);
        }
    }
    EXPECT_THAT(room().getProfileKeys(), ElementsAre(kMe, kRival));
    EXPECT_THAT(board().getPlayerIdsArray(), ElementsAre(0, kMe, 0, kRival));
    EXPECT_EQ(me()->getKen(), 1000);
}

TEST_F(RaceRoom, HorsesWithoutASlotGetTheirPlaceInTheList) {
    // In the first case a missing slot becomes the list index plus one, so the second horse gets 2
    // although the first already has it. The fifth horse of the second case and the three horses
    // of the last keep -1.
    const std::pair<std::vector<int>, std::vector<int>> cases[] = {
        {{2, -1, -1, -1}, {2, 2, 3, 4}},
        {{4, 3, 2, 1, -1}, {4, 3, 2, 1, -1}},
        {{-1, -1, -1}, {-1, -1, -1}},
    };
    for (const auto& [given, fixed] : cases) {
        room().resetRoom();
        Record horses(static_cast<int>(given.size()));
        Long id = 0;
        for (const int slot : given) horses.add(horseRecord(++id, slot));
        roomReply(11004, playerRecord(kRival, 0), horses, 0);

        std::vector<int> slots;
        for (const auto& horse : room().getUserHorses(kRival)) slots.push_back(horse->equipIndex);
        EXPECT_EQ(slots, fixed);
    }
}

TEST_F(RaceRoom, TheStartLaysOutTheBoardAndASnapshotPlacesTheHorses) {
    sitDown();
    const Record unused(5, 1, 6, 1, Long{7}, 8);
    const Record snapshot(true, 0, kRival, 6, 1, true, kMe, 2, 2, kMe, 0, 20, kMe, 1, -1, 1, kRival, 0, Long{200}, 56);
    roomReply(10008, true, unused, 1, kRival, 1, horseRecord(201, 2), snapshot, 1, kRival, 1, Long{201}, 42);

    EXPECT_TRUE(room().getGameRoom()->playing);
    EXPECT_FALSE(room().getGameBoardSynced());
    EXPECT_EQ(room().getUserHorse(kRival, Long{201})->getRealMetaId(), 42);
    EXPECT_EQ(board().getTurn(), kRival);
    EXPECT_TRUE(board().isStartDice());
    EXPECT_EQ(board().getHorseAtPosition(20), board().getPlayerHorse(kMe, 0));
    EXPECT_EQ(board().getHorseAtGoal(kMe, -1), board().getPlayerHorse(kMe, 1));
    const auto rival = board().getPlayerHorse(kRival, 0);
    // Seat 3 starts at 3 x 14 + 1 = 43 and ends one cell before that, at 42. Cell 56 is still
    // accepted, while the 57 in the next reply is not.
    EXPECT_EQ(std::tuple(rival->startCell, rival->endCell, rival->position, rival->getHorseID()),
              std::tuple(43, 42, 56, 200));

    // Nothing in this one is on the board, and it names no best goal.
    roomReply(99, true, 0, kMe, 2, 3, false, 5, kMe, 4, 9, kMe, -1, 9, kMe, 0, 57, kMe, 0, -7, kStranger, 0, 9, 0);
    // The five entries fail for different reasons: horses 4 and -1 lie outside 0 to 3, positions
    // 57 and -7 lie just past the two ends of the range, and player 66 has no seat. The reply
    // completes the sync all the same, and the best horse from the snapshot stays.
    EXPECT_TRUE(room().getGameBoardSynced());
    EXPECT_EQ(positionOf(kMe, 0), 20);
    EXPECT_FALSE(board().getHorseAtPosition(9));
    EXPECT_EQ(std::tuple(board().getBestPlayer(), board().getBestHorse()), std::tuple(kMe, 2));
}

TEST_F(RaceRoom, AResolvedMoveIsWalkedOnTheBoard) {
    startRace();
    roomReply(0, kMe);
    const struct {
        int player;
        Record codes;
        int mine;
        int rivals;
    } moves[] = {
        {kMe, Record(10, 15), 15, 0},
        {kRival, Record(10, 43, 11, 43, 4, 47), 15, 47},
        {kMe, Record(99, 12, kRival, 1), 47, 0},
        {kMe, Record(11, 47, 4, 1000, 12, kRival, 9), 47, 0},
        {kRival, Record(11, 1, 4, 5), 47, 5},
        {kStranger, Record(12, kRival, 1), 47, 0},
        {kMe, Record(14, 13, -6, 17, kMe, 1, 40, 50, 18, kRival, 0, 40, 30), -6, 0},
    };
    // The rows share one room, so each builds on the positions before it. In the third, the
    // unknown code 99 is skipped by itself, and code 12 lets horse 1 take cell 47 while the
    // rival's goes back to 0. In the fourth, cell 1000 and horse 9 do not exist, so nothing moves.
    // The last row also clears the rival's horse from cell 5, though its codes do not name that
    // horse.
    for (const auto& [player, codes, mine, rivals] : moves) {
        roomReply(4, player, path(1, codes));
        EXPECT_EQ(std::pair(positionOf(kMe, 1), positionOf(kRival, 1)), std::pair(mine, rivals)) << codes;
    }
    EXPECT_EQ(std::pair(board().getBestPlayer(), board().getBestHorse()), std::pair(kMe, 1));
    EXPECT_EQ(room().getUserHorse(kMe, 1)->metaId, 50);
    EXPECT_EQ(room().getUserHorse(kRival, 0)->metaId, 30);
}

TEST_F(RaceRoom, BeforeTheFirstSyncAMoveIsOnlyHandedOn) {
    sitDown();
    roomReply(10008, true, 0, 0, 0, false, 0);
    roomReply(1, kRival, 15);
    const auto event =
        roomReply(4, kMe, path(2, Record(10, 15, 15, kMe, 2, 10, 5, 15, 19, kMe, 2, 1, 2, 20, kRival, 0, 3, 2)));
    EXPECT_EQ(positionOf(kMe, 2), 0);
    EXPECT_EQ(board().getTurn(), 0);
    EXPECT_EQ(room().getTimeOut(), 15);

    room().clearActionPath();  // the event has a copy of its own
    const auto* moved = event.getObject<GameActionPath>();
    EXPECT_EQ(std::tuple(moved->getPlayer(), moved->getHorse(), moved->getMove()), std::tuple(kMe, 2, 7));
    std::vector<int> types;
    for (const auto& action : moved->getActions()) types.push_back(static_cast<int>(action->getType()));
    // Codes 10, 15, 19 and 20 come out as types 1, 5, 7 and 8. The test stops here on a mismatch
    // because the cast below relies on the second action.
    ASSERT_THAT(types, ElementsAre(1, 5, 7, 8));
    const auto exp = refCast<GameHorseExpAction>(moved->getActions()[1]);
    EXPECT_EQ(std::tuple(exp->fromValue, exp->bonus, exp->toValue), std::tuple(10, 5, 15));
}

TEST_F(RaceRoom, KenChangesHandsInTheMoveThatIsMadeAndNotInAPreview) {
    startRace();
    // Code 16 gives player, old balance, amount and new balance, first for the winner and then for
    // the loser. The new balance is taken as it stands: the rival holds 2000 here, yet ends at 480
    // - 500 = -20 and not at 1500.
    const Record robbery = path(0, Record(16, kMe, 1000, 500, 1500, kRival, 480, 500, -20));
    const auto balances = [] { return std::pair(me()->getKen(), room().getPlayerProfile(kRival)->getKen()); };

    roomReply(3, kMe, 2, path(1, Record()), robbery);
    EXPECT_EQ(room().getPreviews().size(), 2U);
    EXPECT_EQ(balances(), std::pair(Ken{1000}, Ken{2000}));

    feed(10001, 4, kMe, 11, 0, 7, 16, kMe, 1000);  // cut off before the new balance
    EXPECT_EQ(balances(), std::pair(Ken{1000}, Ken{2000}));

    roomReply(4, kMe, robbery);
    EXPECT_EQ(balances(), std::pair(Ken{1500}, Ken{-20}));
}

TEST_F(RaceRoom, GameRepliesCarryTheirResults) {
    startRace();
    // Some results are packed or cut: 6 and 5 come back as 6 x 256 + 5 = 1541, and for 88 just the
    // low 32 bits count, so 0x100000001 becomes 1. The balance of 5,000,000,000 needs more than 32
    // bits and must arrive whole.
    expectResults({
        {0, Record(kMe), "7"},
        {1, Record(kRival, 20), "8"},
        {2, Record(6, 5), "1541"},
        {5, Record(1, 77, "a", "b", "c", "d"), "77"},
        {21, Record(kMe, Long{5'000'000'000}), "7"},
        {22, Record(kStranger, Long{1}), "66"},
        {205, Record(kRival, Long{3}), "8"},
        {88, Record(kMe, Long{0x1'0000'0001}), "[7 1]"},
        {200, Record(), "none"},
        {201, Record(30), "30"},
        {204, Record(true, true, 100), "true"},
        {204, Record(false), "false"},
        {206, Record(900), "900"},
        {300, Record(1, 4, 5, 2, Long{6}, Long{7}, 0), "[[4 5 [6L 7L] []]]"},
    });
    EXPECT_EQ(std::pair(board().getTurn(), board().getState()), std::pair(kRival, 1));
    EXPECT_EQ(me()->getKen(), 5'000'000'000);
    EXPECT_EQ(room().getPlayerProfile(kRival)->getKen(), 3);
    EXPECT_EQ(room().getGift(77)->textVi, "b");
}

TEST_F(RaceRoom, TheSideBetPaysSeatedWinnersOnly) {
    startRace();
    roomReply(12004, 1, playerRecord(kWatcher, 0), 0);
    // The own win makes 1000 + 300 = 1300. The rival's -100 is not taken off here, and the
    // watcher's entry is not paid although it is marked as a win, because seat 0 is no seat.
    const auto event = roomReply(203, 9, 6, 5, 4, 3, kMe, 1, 0, 300, kRival, 0, 0, -100, kWatcher, 1, 0, 300);

    const auto* result = event.getObject<GameMiniResult>();
    EXPECT_EQ(std::tuple(result->getTime(), result->getDice1(), result->getDice3(), result->getBig(), result->getWin(),
                         result->getMoney()),
              std::tuple(9, 6, 4, true, true, 300));
    EXPECT_EQ(me()->getKen(), 1300);
    EXPECT_EQ(room().getPlayerProfile(kRival)->getKen(), 2000);
    EXPECT_EQ(room().getPlayerProfile(kWatcher)->getKen(), 2000);

    // The sum stops at the largest KEN value instead of wrapping round to a negative one.
    me()->setKen(std::numeric_limits<Ken>::max());
    roomReply(203, 9, 6, 5, 4, 1, kMe, 1, 0, 300);
    EXPECT_EQ(me()->getKen(), std::numeric_limits<Ken>::max());
}

TEST_F(RaceRoom, RequestsNameTheCurrentRoom) {
    EXPECT_FALSE(GameMessageFactory::doHorseActionMessage(2, 7));
    sitDown();
    expectRequest(GameMessageFactory::throwDiceMessage(), 100);
    expectRequest(GameMessageFactory::doHorseActionMessage(2, 7), 4, Record(2, 7));
    expectRequest(GameMessageFactory::sendMiniBet(false, 500), 204, Record(false, 500));
    expectRequest(GameMessageFactory::answerNotEnoughKen(false), 22, Record(false));
    expectRequest(GameMessageFactory::answerNotEnoughHorse(true), 23, Record(true));
    expectRequest(GameMessageFactory::updatePlayer(), 24);
    expectRequest(GameMessageFactory::updateKen(), 21);
    expectRequest(MiniGameMessageFactory::throwDiceMessage(), 9000100);
    expectRequest(MiniGameMessageFactory::sendMiniBet(true, 100), 9000204, Record(1, 100));
}

TEST_F(RaceRoom, InTheSideGameRoomAnUpdateKeepsSeatAndKen) {
    // Game 3 uses the same room object with shorter records. Its 11004 carries neither seat nor
    // KEN, so the level goes from 5 to 6 while seat 2 and 2000 must survive. Its three dice are
    // packed in decimal: 6, 5, 4 gives 654.
    play(3);
    expectResults({
        {10002, Record(true, roomRecord(), 0, Long{1000}), "true"},
        {11003, Record(1, kRival, "Lan", 3, 0, 5, Long{1}, Long{2}, 2, Long{2000}), "[Lan#8]"},
        {11004, Record(kRival, "Mai", 3, 0, 6, Long{1}, Long{2}), "Mai#8"},
        {10005, Record(true, kRival), "none"},
        {90001, Record(12), "12"},
        {90002, Record(6, 5, 4), "654"},
        {9000204, Record(true, false, 100), "true"},
    });
    const auto rival = room().getPlayerProfile(kRival);
    EXPECT_EQ(std::tuple(rival->level, rival->getSeatNumber(), rival->getKen()), std::tuple(6, 2, 2000));
    EXPECT_THAT(board().getPlayerIdsArray(), ElementsAre(kMe, 0, kRival, 0));
}

TEST_F(RaceRoom, SettingsCannotOutgrowTheBoard) {
    // The settings ask for more before the player even joins. Cell 300 is refused and horse 4 is
    // absent all the same, so the board's own limits hold.
    QNSetting::getInstance()->setMaxHorse(9);
    QNSetting::getInstance()->setMaxPath(400);
    startRace();
    roomReply(99, true, 0, kMe, 2, 3, false, 1, kMe, 0, 300, 0);
    EXPECT_EQ(positionOf(kMe, 0), 0);
    EXPECT_FALSE(board().getPlayerHorse(kMe, 4));
}

TEST(RaceView, TurnsTheBoardSoThatTheOwnSeatIsAtTheBottom) {
    const auto view = makeRef<GameManager>();
    // With the own seat at 2, seat 1 lies on side (1 - 2 + 4) % 4 = 3, and its start place is 3 x
    // 14 = 42. The second addPlayer() moves user 8, which is why seat 0 is empty at the end.
    view->setSeatNumberOfCurrenLoginPlayer(2);
    view->addPlayer(0, 8);
    view->addPlayer(1, 8);
    for (const int offBoard : {-1, 4}) {
        view->setSeatNumberOfCurrenLoginPlayer(offBoard);
        view->addPlayer(offBoard, 9);
        EXPECT_FALSE(view->getPlayer(offBoard));
    }

    EXPECT_FALSE(view->getPlayer(0));
    EXPECT_FALSE(view->getPlayerByUid(9));
    const auto player = view->getPlayerByUid(8);
    EXPECT_EQ(std::pair(player->getSide(), player->getStartPlace()), std::pair(3, 42));
    EXPECT_EQ(player->getMarbleResource(), "Gamebackground/green_marble.png");
    EXPECT_EQ(player->getHorse(3)->getCurrentPlace(), 60);
    EXPECT_FALSE(player->getHorse(4));
    // 50 + 10 = 60 runs past the 56 places of the track and comes round to 4.
    EXPECT_EQ(GameManager::plusMapPlace(50, 10, 56), 4);
}

}  // namespace
}  // namespace tovin::test
