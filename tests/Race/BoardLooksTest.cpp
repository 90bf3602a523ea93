// What the board shows besides where the horses stand: poses, effects, the dice and the camera.
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "GameLayer/Controls/QNDice.h"
#include "GameLayer/GameLayerUI.h"
#include "GameLayer/GetPointLayer.h"
#include "Network/RoomSubcommand.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"
#include "tests/Race/Board.h"
#include "tools/driver/Sight.h"

namespace tovin::test {
namespace {

using enum HorseRaceSubcommand;
using enum GameActionCode;

// Checks poses, effects, dice, balances and camera by driving the race screen and then inspecting
// its live nodes. A test sets horses down, feeds a record or posts a room event, steps time and
// compares what is drawn. Where a check could pass for want of anything to look at, the test first
// asserts that the effect is there.
std::vector<std::string> posesOf(int uid) {
    std::vector<std::string> poses;
    for (int index = 0; index < 4; ++index) {
        poses.push_back(DrawnBoard().horse(uid, index)->getHorseAnimation()->getActionName());
    }
    return poses;
}

TEST_F(Board, AtTheEndHorsesAtHomeCheerAndOpenMarksGo) {
    // The index runs along with the positions, so horses 0 and 1 stand on rungs 6 and 5, horse 2
    // on rung 3 and horse 3 on the ring.
    for (int index = 0; const int position : {-6, -5, -3, 30}) put(kMe, index++, position);
    put(kRival, 0, -5);
    tell(PREVIEW, kMe, 1, pathOf(5, Record(Move, 30, 5, 35)));
    tick();
    const Node& content = *DrawnBoard().map->getContentNode();
    // Without this the last check would also pass if the preview had drawn no circle.
    ASSERT_TRUE(content.getChildByTag(ContentTag::TargetCircle));

    postSceneEvent(MessageCommand::GameRoom, RoomSubcommand::STOP_GAME);
    driver.sleep(2);
    EXPECT_EQ(posesOf(kMe), (std::vector<std::string>{"cheers", "cheers", "bombed", "bombed"}));
    // The rival's horse on rung 5 has nobody on rung 6 above it and does not count as home, while
    // the own one on rung 5 does.
    EXPECT_EQ(posesOf(kRival), std::vector<std::string>(4, "bombed"));
    EXPECT_FALSE(content.getChildByTag(ContentTag::TargetCircle));
}

// The rungs of the near ladder lie so close together that each horse stands over the numbers of those behind it.
TEST_F(Board, RungNumbersShowOverTheHorsesOnALadder) {
    for (int index = 0; const int position : {-2, -3, -4, -5}) put(kMe, index++, position);
    driver.sleep(0.5);
    const Sight sight;
    int covered = 0;
    for (int index = 0; index < 4; ++index) {
        const Ref<HorseAnimationNode> horse = DrawnBoard().horse(kMe, index);
        for (int rung = 1; rung <= 6; ++rung) {
            for (const Sight::Entry& number : sight.find(Target::picture("_rung" + std::to_string(rung) + ".png"))) {
                const Rect both = number.box.intersected(horse->getWorldBox());
                // Boxes that merely touch, or lie apart, have an overlap with no area and say
                // nothing about the drawing order.
                if (both.width * both.height == 0) continue;
                ++covered;
                EXPECT_TRUE(sight.isDrawnAbove(*number.node, *horse)) << "rung " << rung << ", horse " << index;
            }
        }
    }
    // Keeps the test from passing on a ladder where no number meets a horse.
    EXPECT_GE(covered, 4);
}

TEST_F(Board, DiceStopWhenTheRaceEndsInMidThrow) {
    postSceneEvent(MessageCommand::GameRoom, RoomSubcommand::START_GAME);
    tick();
    const auto dice = DrawnBoard::all<QNDice>(*scene).at(0);
    const auto rolling = DrawnBoard::all<QNAnimationBase>(*dice).at(0);
    dice->showAnim();
    driver.sleep(3);
    // Three seconds into the throw the dice still roll, so it is the end of the race that hides
    // them below.
    ASSERT_TRUE(rolling->isVisible());

    postSceneEvent(MessageCommand::GameRoom, RoomSubcommand::STOP_GAME);
    driver.sleep(3);
    EXPECT_FALSE(rolling->isVisible());
}

TEST_F(Board, ExperienceAddsUpAndAnEvolvedHorseKeepsItsFacing) {
    put(kMe, 0, 30);
    // Each HorseExp entry holds the player, the horse, the old value, the gain and the new value.
    // The gains 120 and 80 have to appear as one sum, +200.
    startReplay(Record(Move, 30, 2, 32, HorseExp, kMe, 0, 0, 120, 120, HorseExp, kMe, 0, 120, 80, 200));
    finishReplay();
    const auto horse = DrawnBoard().horse(kMe, 0);
    EXPECT_TRUE(driver.find(Target::text("+200")));
    EXPECT_EQ(horse->getExpAnimation()->getActionName(), "out1");

    // The reference keeps the old figure alive after the evolution has replaced it, so that its
    // parent can still be asked for.
    const Ref<QNAnimationNode> before(horse->getHorseAnimation());
    // Flipping sets the horizontal scale to -1, which the new figure has to take over.
    before->flip(true);
    startReplay(Record(HorseEvo, kMe, 0, 1, 2));
    EXPECT_FALSE(before->getParent());
    EXPECT_EQ(horse->getHorseAnimation()->getScaleX(), -1);
}

TEST_F(Board, WatchersRecordTakesNobodysSeat) {
    const auto watcher = makeRef<GamePlayerProfile>();
    watcher->setUserId(9);
    // The watcher carries the rival's seat number on purpose. If its record claimed the seat, the
    // rival's horse would no longer be found where it is put.
    watcher->setSeatNumber(kRivalSeat);
    watcher->observer = true;
    room.setPlayerProfile(watcher);
    postSceneEvent(MessageCommand::GameRoom, RoomSubcommand::UPDATE_PLAYER_IN_ROOM, watcher);
    tick();
    put(kRival, 0, 44);
    EXPECT_EQ(placeOf(kRival), 44);
}

TEST_F(Board, KickIsPlayedEvenInOneLongFrame) {
    put(kMe, 0, 30);
    put(kRival, 0, 31);
    // Fed with tell() and not startReplay(), whose tick() would let the replay run on before the
    // two long steps below.
    tell(ACTION, kMe, pathOf(1, Record(Move, 30, 1, 31, Kick, kRival, 0)));
    Stage::getInstance()->step(1);
    Stage::getInstance()->step(0.5F);
    EXPECT_EQ(posesOf(kMe).front(), "kick");
    finishReplay();
    // A kicked horse goes back to its barn, which placeOf() gives as 0.
    EXPECT_EQ(std::pair(placeOf(kMe), placeOf(kRival)), std::pair(std::optional(31), std::optional(0)));
}

TEST_F(Board, EachPaymentOfADoubleKickShowsWhenItsCoinsFly) {
    std::map<int, std::vector<std::string>> shown;
    // Appends a seat's text only when it differs from the last one seen, so that calling this on
    // every poll leaves one entry for each change.
    const auto note = [&] {
        for (const auto& seat : DrawnBoard::all<QNPlayerProfileIngamePanel>(*scene)) {
            for (const auto& label : DrawnBoard::all<BitmapLabel>(*seat)) {
                // Not the change that rises over the seat.
                if (label->getString().find_first_of("+-") != std::string::npos) continue;
                auto& seen = shown[seat->getuserId()];
                if (seen.empty() || seen.back() != label->getString()) seen.push_back(label->getString());
            }
        }
    };
    QNSetting::getInstance()->setGameID(2);
    room.getPlayerProfile(kMe)->setKen(1000);
    room.getPlayerProfile(kRival)->setKen(1000);
    const auto hud = DrawnBoard::all<GameLayerUI>(*scene).at(0);
    // The balances are set before the seats are added, and the first note() comes before the
    // record, so each history begins at 1000.
    for (const int uid : {kMe, kRival}) hud->addPlayer(uid);
    put(kMe, 0, 30);
    put(kRival, 0, 31);
    put(kRival, 1, 32);
    note();
    // Each Ken entry holds, for each player, the old balance, the change and the new balance: 1000
    // + 100 = 1100, and after the second kick 1100 + 100 = 1200.
    tell(ACTION, kMe,
         pathOf(2, Record(Move, 30, 1, 31, Kick, kRival, 0, Ken, kMe, 1000, 100, 1100, kRival, 1000, -100, 900, Move,
                          31, 1, 32, Kick, kRival, 1, Ken, kMe, 1100, 100, 1200, kRival, 900, -100, 800)));
    // The own balance is refreshed from the record, which counts both payments, as soon as the move is known.
    postSceneEvent(MessageCommand::GameRoom, UPDATE_KEN, makeRef<QNInteger>(kMe));
    tick();
    driver.waitUntil([&] {
        note();
        return !DrawnBoard().map->isReplaying();
    });
    // Leaves time for the last coins to land before the final reading.
    driver.sleep(2);
    note();
    // A jump from 1000 straight to 1200 would lack the middle entry and fail here.
    EXPECT_EQ(shown[kMe], (std::vector<std::string>{kenText(1000), kenText(1100), kenText(1200)}));
    EXPECT_EQ(shown[kRival], (std::vector<std::string>{kenText(1000), "900", "800"}));
}

TEST_F(Board, BackupReplayPlaysOnlyTheFirstLeg) {
    put(kMe, 0, 30);
    put(kRival, 0, 32);
    put(kRival, 1, 33);
    // The kick before the first Move is passed over, and so is the second Move. What remains is 30
    // to 32 and the kick there, so the rival's horse on 33 stays.
    const Record actions(Kick, kRival, 1, Move, 30, 2, 32, Kick, kRival, 0, Move, 32, 1, 33);
    // The player is not in this message, unlike in tell(ACTION, ...), because parseActionPath gets
    // it as an argument.
    Message wire = Record(MessageCommand::GameRoom, ACTION, pathOf(3, actions)).toMessage();
    DrawnBoard().map->performActionFromServerBackup(*GameActionPath::parseActionPath(kMe, wire));
    finishReplay();
    EXPECT_EQ(std::tuple(placeOf(kMe), placeOf(kRival, 0), placeOf(kRival, 1)), std::tuple(32, 0, 33));
}

TEST_F(Board, PinchZoomsAndAFlingCoastsUntilAFingerComesDown) {
    Stage& stage = *Stage::getInstance();
    stage.beginTouch(0, {400, 320});
    stage.beginTouch(1, {500, 320});
    // The fingers go from 100 to 200 apart, which doubles the zoom from its usual 0.5 to 1.
    stage.moveTouch(1, {600, 320});
    stage.endTouch(1, {600, 320});
    stage.endTouch(0, {400, 320});
    driver.sleep(1);
    EXPECT_FLOAT_EQ(DrawnBoard().zoom(), 1);

    // The screen position of the map's origin, which grows as the map slides to the right.
    const auto left = [] { return DrawnBoard().onScreen({}).x; };
    stage.beginTouch(0, {400, 320});
    for (const float x : {430.0F, 460.0F}) stage.moveTouch(0, {x, 320});
    stage.endTouch(0, {460, 320});
    const float released = left();
    driver.sleep(0.1F);
    const float caught = left();
    EXPECT_GT(caught, released);
    // The finger comes down without moving, so any further change would be left over from the
    // fling.
    stage.beginTouch(0, {400, 320});
    driver.sleep(0.5F);
    // Compared exactly: the map has to stand still, not just slow down.
    EXPECT_EQ(left(), caught);
}

TEST_F(ScreenTest, WorkbenchButtonsDriveTheTestHorses) {
    const auto bench = scene->addChild(makeRef<GetPointLayer>());
    bench->createAndAdd("GameAnimation/lvlup.json", "GameAnimation/lvlup.atlas", {800, 500}, "horse");
    const auto press = [&](int button) {
        const auto node = bench->add(ui::picture("UI/dicebase.png").at(200, 200));
        // The workbench tells its buttons apart by tag, so any picture with the right tag will do
        // as one.
        node->setTag(GetPointLayer::kFirstButtonTag + button);
        driver.tap(node->getPosition());
        // The button is taken away before the children are counted, so the result covers just what
        // the press left behind.
        node->removeFromParent();
        return bench->getChildren().size();
    };
    EXPECT_EQ(press(2), 2U);
    // The values of a braced list are evaluated from left to right, so the four presses happen in
    // the order written.
    EXPECT_EQ(DrawnBoard::all<QNAnimationNode>(*bench).at(0)->getActionName(), "kick");
    // Each effect is two nodes. Level-up does not stack, and the best goal toggles.
    EXPECT_EQ((std::vector{press(7), press(7), press(8), press(8)}), (std::vector<std::size_t>{4, 4, 6, 4}));
}

}  // namespace
}  // namespace tovin::test
