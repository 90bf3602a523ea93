// The race screen's replay, choices and requests.
#include <fstream>

#include "Engine/Base/Clock.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Network/RoomSubcommand.h"
#include "tests/Race/Board.h"

namespace tovin::test {
namespace {

using enum HorseRaceSubcommand;
using enum GameActionCode;

// Tests the cell arithmetic of the board by itself, then the replay, the choice of a move and the
// messages the screen sends. The plain tests call BoardCells directly. The Board tests feed
// records to the running scene, wait for the replay to end and compare the drawn places, or look
// through the list of sent messages, which they clear once the setup is done.
TEST(BoardCells, MovesPassTheRightCells) {
    const BoardCells cells{BoardLimits{}};
    const auto path = [&](int index) { return cells.pathCell(index); };
    const auto rung = [&](int side, int number) { return cells.goalCell(side, number); };
    // A ring move is given by the cell it ends on, its number of steps and the rung it ends on, or
    // 0. Ending on 56 with 4 steps and rung -2 means two steps on the ring and two on the ladder,
    // so it passes path cells 53, 54 and 55 and then rungs 1 and 2. With false as the last
    // argument the cell it starts from is left out. Numbers off the board give an empty list, also
    // INT_MIN and INT_MAX, which plain negation or addition would overflow.
    const std::vector<std::pair<List<Cell>, List<Cell>>> cases{
        {cells.getCellMove(0, 0, 0, 4, 3, 0, true), {path(0), path(1), path(2), path(3)}},
        {cells.getCellMove(0, 0, 0, 56, 4, -2, true), {path(53), path(54), path(55), rung(0, 1), rung(0, 2)}},
        {cells.getCellMove(0, 0, 0, 56, 2, -2, false), {rung(0, 1), rung(0, 2)}},
        // Seat 1, seen from seat 2, crosses the start of the drawn ring, and then that of the server's.
        {cells.getCellMove(1, 42, 3, 30, 2, 0, true), {path(55), path(0), path(1)}},
        {cells.getCellMove(1, 42, 3, 1, 2, 0, true), {path(26), path(27), path(28)}},
        {cells.getCellMoveInStable(2, -3, true), {rung(2, 2), rung(2, 3)}},
        {cells.getCellMoveInStable(2, -1, true), {rung(2, 1)}},
        {cells.getCellMoveInStable(2, INT_MIN, true), {}},
        {cells.getCellMove(0, 0, 0, 57, 3, 0, true), {}},
        {cells.getCellMove(0, 0, 0, 5, INT_MAX, 0, true), {}},
        {cells.getCellMove(0, 0, 4, 56, 9, -7, true), {}},
    };
    for (int row = 0; const auto& [actual, expected] : cases) EXPECT_TRUE(actual == expected) << "row " << row++;
}

TEST(BoardCells, MapObjectsThatNameNoCellAreSkipped) {
    Tmx tmx;
    // All the groups get the same names. As a barn, "2-3" is side 1, slot 2, both counted from 0;
    // as a rung it is side 1, rung 3, since rungs count from 1.
    for (const char* group : {"wood_object", "barn_object", "end_object"}) {
        for (const char* name : {"", "0", "57", "-3", "x", "0-1", "99-1", "2-0", "2-7", "99999999999-1", "2-3"}) {
            Dictionary object;
            object.set("name", name);
            object.set("x", "5");
            tmx.objectGroups[group].push_back(object);
        }
    }
    BoardCells cells{BoardLimits{}};
    cells.locate(*makeRef<TileMap>(tmx, ""));

    const auto placed = [](List<Cell> list) {
        // The objects have x 5, so a cell still at x 0 was not placed by any of them.
        std::erase_if(list, [](const Ref<Cell>& cell) { return cell->getLocation().x == 0; });
        return list;
    };
    EXPECT_TRUE(placed(cells.getPathCells()) == List<Cell>{cells.pathCell(1)});
    EXPECT_TRUE(placed(cells.getBarnCells()) == List<Cell>{cells.barnCell(1, 2)});
    EXPECT_TRUE(placed(cells.getGoalCells()) == List<Cell>{cells.goalCell(1, 3)});
}

TEST_F(Board, ReplayEndsOnTheRightCellAlsoForOddPaths) {
    struct Case {
        const char* what;
        int from;
        Record actions;
        int to;
    };
    // A Move holds the start, the steps and the end. From 54, five steps give 59, which wraps past
    // 56 to 3. From 27, four steps are one to 28, the last ring cell of seat 2, and three rungs to
    // -3. Targets that do not exist leave the horse where its last valid step took it.
    const std::vector<Case> cases{
        {"start", 0, Record(Start, 29), 29},
        {"over the server's last cell", 54, Record(Move, 54, 5, 3), 3},
        {"into the ladder", 27, Record(Move, 27, 4, 28, Goal, -3), -3},
        {"up the ladder", -3, Record(Goal, -4), -4},
        {"into the pit, from no rung", 28, Record(Goal, -1), -1},
        {"no cells at all", 30, Record(Move, 30, 0, 30), 30},
        {"a kick with no movement", 30, Record(Kick, kRival, 0), 30},
        {"a kick at nobody", 30, Record(Move, 30, 2, 32, Kick, 99, 0), 32},
        {"a kick at no horse", 30, Record(Move, 30, 2, 32, Kick, kRival, 9), 32},
        {"off the board", 30, Record(Move, 30, 2, 999, Goal, -99), 30},
        {"an unknown breed", 30, Record(HorseEvo, kMe, 0, 1, 4711, HorseExp, 99, 9, 0, 5, 5), 30},
    };
    for (const Case& test : cases) {
        // The cases share one scene, so the horse is set down afresh for each.
        put(kMe, 0, test.from);
        startReplay(test.actions);
        finishReplay();
        EXPECT_EQ(placeOf(kMe), test.to) << test.what;
    }
}

TEST_F(Board, HopOfNoLengthEndsAtOnce) {
    const BoardCells& cells = DrawnBoard().map->getCells();
    // Seen from seat 2, these are the cells of positions 30 and 31, so the middle hop from 29 to
    // 32 covers no distance.
    cells.pathCell(2)->setLocation(cells.pathCell(1)->getLocation());
    put(kMe, 0, 29);
    startReplay(Record(Move, 29, 3, 32));
    finishReplay();
    EXPECT_EQ(placeOf(kMe), 32);
}

TEST_F(Board, KicksInARowSendEveryVictimHome) {
    put(kMe, 0, 30);
    put(kRival, 0, 32);
    put(kRival, 1, 33);
    startReplay(Record(Move, 30, 2, 32, Kick, kRival, 0, Move, 32, 1, 33, Kick, kRival, 1));
    finishReplay();
    // The second kick starts from where the first ended, and both victims have to be back in their
    // barns at 0.
    EXPECT_EQ(std::tuple(placeOf(kMe), placeOf(kRival, 0), placeOf(kRival, 1)), std::tuple(33, 0, 0));
}

// The parameter is the user id of the player who leaves during the kick.
class BoardLeaver : public Board, public testing::WithParamInterface<int> {};

TEST_P(BoardLeaver, EndsTheKickAndTheReplayGoesOn) {
    const int leaver = GetParam();
    const int stayer = leaver == kMe ? kRival : kMe;
    put(kMe, 0, 30);
    put(kRival, 0, 32);
    startReplay(Record(Move, 30, 2, 32, Kick, kRival, 0));
    // The figure of the one who stays is held, as that is the one which has to come out of the
    // slow motion.
    const Ref<QNAnimationNode> figure = DrawnBoard().horse(stayer, 0)->getHorseAnimation();
    // Waits until the kick is under way; leaving earlier would not interrupt it.
    driver.waitUntil([&] { return figure->getTimeScale() < 1; }, "the slow motion");

    DrawnBoard().map->removePlayer(leaver);
    finishReplay();
    driver.sleep(1);
    EXPECT_EQ(figure->getTimeScale(), 1);
    EXPECT_FLOAT_EQ(DrawnBoard().zoom(), 0.5F);
    // The kicker who stays finishes on 32, and the victim who stays is sent home.
    EXPECT_EQ(placeOf(stayer), stayer == kMe ? 32 : 0);
}

// kMe is the one who kicks and kRival the one who is kicked.
INSTANTIATE_TEST_SUITE_P(KickerOrVictim, BoardLeaver, testing::Values(kMe, kRival));

TEST_F(Board, OneTapChoosesAMoveAndADragNone) {
    put(kMe, 0, 30);
    tell(ADVANCE_TURN, kMe);
    tell(PREVIEW, kMe, 1, pathOf(5, Record(Move, 30, 5, 35)));
    tick();
    // Position 35 is path cell 6 for seat 2, since (6 + 28) % 56 + 1 = 35.
    const Point target = DrawnBoard().onScreen(DrawnBoard().map->getCells().pathCell(6)->getLocation());
    sent.clear();

    // The drag ends exactly on the target, so the release point alone would look like a choice.
    driver.drag(target + Point{80, 0}, target);
    driver.tap(ui::kCenter + Point{200, 150});
    EXPECT_TRUE(sent.empty());
    driver.tap(target);
    driver.tap(target);
    // The second tap adds nothing. The last two values are the horse, 0, and the move, 5.
    EXPECT_EQ(sent, std::vector{Record(MessageCommand::GameRoom, ACTION, -1, -1, -1, 0, 5)});
}

TEST_F(Board, TapAfterThePlayerInTurnHasLeftSendsNothing) {
    tell(ADVANCE_TURN, kRival);
    tell(RoomSubcommand::DELETE_PLAYER_IN_ROOM, kRival);
    // The preview names a player who is no longer on the board, so it has no horse to belong to.
    tell(PREVIEW, kRival, 1, pathOf(5, Record(Move, 44, 5, 49)));
    tick();
    sent.clear();
    driver.tap(DrawnBoard().onScreen(DrawnBoard().horse(kMe, 0)->getPosition() + Point{0, 50}));
    EXPECT_FALSE(DrawnBoard().horse(kRival, 0));
    EXPECT_TRUE(sent.empty());
}

TEST_F(Board, BrokenDownloadedMapGivesWayToThePackagedOne) {
    // Taken from the first scene, before the broken file exists.
    const Point start = DrawnBoard().map->getCells().pathCell(0)->getLocation();
    const std::filesystem::path file = QNFileCacheManager::getInstance()->getPathRoot() + "map5/map_horse.tmx";
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before anything reads it.
    std::ofstream(file) << "<map";
    // Makes sure that the broken file is the one chosen; otherwise the fallback would not be put
    // to the test.
    ASSERT_EQ(QNFileCacheManager::getInstance()->getPathMapTMXFromID(5), file);

    room.setBackground(5);
    scene = MainScene::show<GameLayerScene>();
    tick();
    EXPECT_EQ(DrawnBoard().map->getCells().pathCell(0)->getLocation(), start);
}

TEST_F(Board, ScreenThatHasFallenBehindSkipsToThePresent) {
    put(kMe, 0, 30);
    // Three moves arrive with no time between them: 30 to 32, 32 to 34 and 34 to 36.
    for (const int from : {30, 32, 34}) tell(ACTION, kMe, pathOf(2, Record(Move, from, 2, from + 2)));
    // A horse between cells has no place, which also differs from 30. Even one frame of a played
    // hop would end the wait and fail the checks below.
    driver.waitUntil([] { return placeOf(kMe) != 30; });
    EXPECT_FALSE(DrawnBoard().map->isReplaying());
    EXPECT_EQ(placeOf(kMe), 36);
}

TEST_F(Board, KeepAliveGoesOutOnceInFiveMinutesOfARace) {
    const auto linesAfter = [this](int seconds) {
        sent.clear();
        // Casting to a reference throws if another clock is in use, instead of letting the test go
        // on with time standing still.
        dynamic_cast<SteppedClock&>(Clock::current()).advance(std::chrono::seconds(seconds));
        tell(MINI_END);
        // The second message at the same moment shows that the line is not repeated.
        tell(MINI_END);
        return std::ranges::count(sent, bodyOf(GameRoomMessageFactory::sendChatMessage(-1, -1, -1, "@:)")));
    };
    EXPECT_EQ(linesAfter(290), 0);
    // 290 and 10 seconds make up the five minutes. After the line has gone out the count starts
    // again, so 299 are too few.
    EXPECT_EQ(linesAfter(10), 1);
    EXPECT_EQ(linesAfter(299), 0);
    room.getGameRoom()->playing = false;
    // By now 309 seconds have passed since the last line, but no race is on.
    EXPECT_EQ(linesAfter(10), 0);
}

TEST_F(Board, LeavingARaceAsksFirstButAWaitingRoomDoesNot) {
    const std::vector leave{bodyOf(GameRoomMessageFactory::leaveRoomMessage(-1, -1, -1))};
    sent.clear();
    driver.back();
    driver.waitFor(Target::text(ui::text("warningexit")));
    EXPECT_TRUE(sent.empty());
    // Asked again, the key takes the question back.
    driver.back();
    driver.waitUntilGone(Target::text(ui::text("warningexit")));
    EXPECT_TRUE(sent.empty());

    room.getGameRoom()->playing = false;
    driver.back();
    // A refusal from the server has to leave the player in the same scene; the change comes with
    // the acceptance below.
    tell(RoomSubcommand::LEAVE_ROOM, false);
    tick();
    EXPECT_EQ(sent, leave);
    EXPECT_EQ(MainScene::running(), scene.get());
    tell(RoomSubcommand::LEAVE_ROOM, true);
    driver.waitForScene("SelectRoomScene");
}

}  // namespace
}  // namespace tovin::test
