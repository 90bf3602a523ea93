// Whole races by taps, through the real screens, socket and server.
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "Engine/Services/UserDefault.h"
#include "GameLayer/CurrentRoom.h"
#include "GameLayer/GameLayerScene.h"
#include "LocalServer/Race/RaceControls.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Race/DrawnBoard.h"

namespace tovin::test {
namespace {

using server::TurnPhase;

// Keeps two views of a race side by side: the driver taps and looks at the screens, race() reads
// and steers the server, and DrawnBoard tells what is drawn. After a tap the helpers wait for the
// server's phase to change, so the next step starts from a known state.
class Race : public GameTest {
protected:
    Race() {
        driver.enterAsGuest();
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
        UserDefault::setBool("first", true);
    }

    // Built anew at each call from the server's current game, so there is no copy to refresh
    // between races.
    server::RaceControls race() { return {driver.server().game(), me}; }

    void openList(const std::string& modeKey) {
        routes::openRaceModePicker(*MainScene::running());
        driver.tap(driver.key(modeKey));
        driver.waitFor(Target::picture("UI/Refresh.png"));
        driver.sleep(1);
    }

    void getReady() {
        driver.tap(driver.key("ready"));
        driver.waitUntil([&] { return race().isRacing(); }, "the start");
        driver.waitFor(Target::picture("UI/dicebase.png"));
        // Read after the start and again for the second game, because the board comparisons depend
        // on it.
        ownSeat = race().seatOf(me);
    }

    void joinRace(const std::string& modeKey) {
        openList(modeKey);
        driver.tap(driver.key("autojoin"));
        driver.waitForScene("GameLayerScene");
        getReady();
    }

    // The ring position that lies so many cells after a player's start.
    int afterStart(int uid, int cells) { return (server::race::startCell(race().seatOf(uid)) - 1 + cells) % 56 + 1; }

    void throwDice() {
        // The server can be in the throwing phase before the screen shows the dice, so the tap
        // waits for the picture.
        driver.waitFor(Target::picture("UI/dicebase.png"));
        driver.tap(Target::node("QNDice"));
        driver.waitUntil([&] { return race().phase() != TurnPhase::Throwing; }, "the throw");
    }

    // Taps the mark at the end of the move.
    void choose(const server::race::Move& move) {
        Ref<QNEventMarkerNode> mark;
        driver.waitUntil(
            [&] {
                for (const auto& each : DrawnBoard::all<QNEventMarkerNode>(*DrawnBoard().map)) {
                    // Marks without a horse, dots along the path and marks that are fading out do
                    // not count. What is left is matched by the index of the move's horse.
                    const bool isEnd = each->getHorse() && each->getTag() != ContentTag::PathDot && !each->isFading();
                    if (isEnd && each->getHorse()->getIndex() == move.horse) mark = each;
                }
                return static_cast<bool>(mark);
            },
            "the marks");
        driver.tap(DrawnBoard().onScreen(mark->getPosition()));
        driver.waitUntil([&] { return race().phase() != TurnPhase::Choosing; }, "the move");
    }

    // Plays or watches one throw, and compares the boards when the server goes on.
    void playThrow() {
        // The waits follow the phases in order: Resting, Throwing, Rolling, then Choosing or
        // Replaying. A wait passes at once if its phase is already over, so a rival's turn and the
        // player's own take the same path.
        driver.waitUntil([&] { return race().phase() != TurnPhase::Resting; }, "a turn");
        if (race().playerInTurn() == me && race().phase() == TurnPhase::Throwing) throwDice();
        driver.waitUntil([&] { return race().phase() != TurnPhase::Throwing; }, "a rival's throw");
        driver.waitUntil([&] { return race().phase() != TurnPhase::Rolling; }, "the dice");
        if (race().phase() == TurnPhase::Choosing) choose(race().bestChoice());
        // A throw may end without a replay. It is then not counted in replays, and the boards are
        // not compared.
        if (race().phase() != TurnPhase::Replaying) return;
        driver.waitUntil([&] { return race().phase() != TurnPhase::Replaying; }, "the replay");
        ++replays;
        // The screen takes its events twice a second, so it may be that far behind, but no further.
        for (int frame = 0; frame < 36 && DrawnBoard().map->isReplaying(); ++frame) driver.frame();
        expectServersBoard();
    }

    // ASSERT_EQ leaves only this function, not the test, which is why the while loops around
    // playThrow also ask for HasFailure.
    void expectServersBoard() {
        const DrawnBoard board;
        for (const auto& [uid, positions] : race().positions()) {
            for (int index = 0; const int position : positions) {
                ASSERT_EQ(board.positionOf(uid, race().seatOf(uid), index, ownSeat), position)
                    << "horse " << index << " of seat " << race().seatOf(uid) << " after replay " << replays;
                ++index;
            }
        }
    }

    static bool seatShows(int uid, const std::string& text) {
        for (const auto& panel : DrawnBoard::all<QNPlayerProfileIngamePanel>(*MainScene::running())) {
            if (panel->getuserId() != uid) continue;
            // The whole text must be equal; a node that merely contains it does not count.
            return std::ranges::count(DrawnBoard::all<Node>(*panel), text, &Node::shownText) > 0;
        }
        return false;
    }

    int me = 0;
    // Set by getReady, so it stays 0 for a viewer.
    int ownSeat = 0;
    int replays = 0;
};

class RaceMode : public Race, public testing::WithParamInterface<const char*> {};

TEST_P(RaceMode, IsPlayedToTheResultAndIntoASecondGame) {
    joinRace(GetParam());
    while (race().isRacing() && !HasFailure()) playThrow();
    if (HasFailure()) return;

    driver.sleep(3);
    for (const auto& [uid, positions] : race().positions()) {
        EXPECT_TRUE(seatShows(uid, kenText(race().balance(uid)))) << "KEN of seat " << race().seatOf(uid);
    }

    driver.tap(driver.key("new"));
    getReady();
    expectServersBoard();
    // The 6 and the 1 bring horse 0 onto its start, zero cells past it: (start - 1 + 0) % 56 + 1
    // is the start itself. The check below relies on the player having the first turn.
    race().scriptDice(me, {{6, 1}});
    playThrow();
    EXPECT_EQ(DrawnBoard().positionOf(me, ownSeat, 0, ownSeat), afterStart(me, 0));
}

INSTANTIATE_TEST_SUITE_P(Modes, RaceMode, testing::Values("classic", "crazy", "degree"),
                         [](const auto& each) { return each.param; });

TEST_F(Race, GoesOnWhenTheVictimLeavesInMidKick) {
    joinRace("classic");
    const int victim = race().rivals().front();
    // Both cells are counted from the player's start: 1 + 2 + 3 = 6, so the throw lands on the
    // victim. The count wraps round the ring, where cell 57 comes out as 1.
    race().place(me, {afterStart(me, 1), 0, 0, 0});
    race().place(victim, {afterStart(me, 6), 0, 0, 0});
    race().scriptDice(me, {{2, 3}});
    throwDice();
    driver.waitUntil([&] { return race().phase() == TurnPhase::Choosing; });
    choose(race().bestChoice());
    // Held from here on, so that the same animation can be asked for its speed after the replay.
    const Ref<QNAnimationNode> kicker = DrawnBoard().horse(me, 0)->getHorseAnimation();
    driver.waitUntil([&] { return kicker->getTimeScale() < 1; }, "the slow motion");

    // The slow motion proves that the kick is under way, so the victim vanishes in the middle of
    // it.
    race().makeLeave(victim);
    driver.waitUntil([] { return !DrawnBoard().map->isReplaying(); }, "the end of the replay");
    EXPECT_FALSE(DrawnBoard().horse(victim, 0));
    // The kick has lost its target, yet the kicker must be back at normal speed.
    EXPECT_EQ(kicker->getTimeScale(), 1);
    expectServersBoard();
    for (int turn = 0; turn < 4; ++turn) playThrow();
}

TEST_F(Race, IsResumedAfterTheLineWasCut) {
    joinRace("classic");
    race().place(me, {afterStart(me, 3), 0, 0, 0});
    // From 3 cells past the start the throws lead to 3 + 5 = 8 and then 8 + 7 = 15. The line is
    // cut after the first playThrow, and 15 is where the loop below ends.
    race().scriptDice(me, {{2, 3}, {4, 3}});
    for (const int rival : race().rivals()) race().scriptDice(rival, {{1, 1}, {1, 2}});
    playThrow();

    driver.server().dropConnections();
    driver.sleep(5);
    while (race().positions().at(me)[0] != afterStart(me, 15) && !HasFailure()) playThrow();
    EXPECT_TRUE(dynamic_cast<GameLayerScene*>(MainScene::running()));
}

// The rivals' seats sit close to the window's edges: their KEN ends inside it, the fortunes the computer players
// bring as well as ones of hundreds of millions and more.
TEST_F(Race, EverySeatsKenStaysInsideTheWindow) {
    joinRace("crazy");
    driver.sleep(1);
    constexpr Rect window{0, 0, ui::kWidth, ui::kHeight};
    const auto expectInside = [&](Ken shown) {
        int rivals = 0;
        for (const auto& seat : DrawnBoard::all<QNPlayerProfileIngamePanel>(*MainScene::running())) {
            if (!seat->isShown() || seat->getuserId() == 0) continue;
            rivals += seat->getuserId() != me;
            for (const auto& part : DrawnBoard::all<Node>(*seat)) {
                if (!part->isShown() || part->shownText().empty()) continue;
                const Rect box = part->getWorldBox();
                // A box that sticks out is cut by the intersection and no longer equals itself:
                // one that starts at x = -5 would lose 5 of its width.
                EXPECT_EQ(window.intersected(box), box) << part->shownText() << " of " << shown;
            }
        }
        // Without this count the checks above would also pass with no rival's panel shown.
        EXPECT_EQ(rivals, 3);
    };
    expectInside(0);
    // The largest of these does not fit into 32 bits.
    for (const Ken fortune : {Ken{2'870'000}, Ken{987'654'321}, Ken{9'876'543'210}}) {
        // As the room's next list of players would tell it.
        for (const auto& seat : DrawnBoard::all<QNPlayerProfileIngamePanel>(*MainScene::running())) {
            if (seat->getuserId() == 0 || seat->getuserId() == me) continue;
            current_room::manager().getPlayerProfile(seat->getuserId())->setKen(fortune);
            seat->reload();
            // Makes sure that the panel took the new fortune; otherwise the box check would
            // measure the old text.
            ASSERT_TRUE(seatShows(seat->getuserId(), kenText(fortune)));
        }
        expectInside(fortune);
    }
}

TEST_F(Race, CanBeWatchedAndLeftWithoutAQuestion) {
    openList("classic");
    driver.tap(driver.waitFor(Target::text("Sunday Derby"))->getWorldBox().center());
    driver.waitFor(driver.key("isviewer"));
    driver.sleep(2);
    for (const char* picture : {"UI/ingame_shop.png", "UI/ingame_invent.png", "UI/ready.png"}) {
        EXPECT_FALSE(driver.find(Target::picture(picture))) << picture;
    }
    while (replays < 5 && !HasFailure()) playThrow();
    EXPECT_FALSE(DrawnBoard().horse(me, 0));

    // Back alone must lead to the room list, with no dialog to confirm as there is for a player in
    // a race.
    driver.back();
    driver.waitForScene("SelectRoomScene");
    EXPECT_FALSE(race().isInRoom());
}

// The screen stays lit from the moment a race is entered until it is left, mid-race too, so that a player who waits
// for the others is not left to the desktop's screen saver.
TEST_F(Race, KeepsTheScreenOnUntilItIsLeft) {
    const Stage& stage = *Stage::getInstance();
    EXPECT_FALSE(stage.keepsScreenOn()) << "the loading screen gave it back";
    joinRace("classic");
    EXPECT_TRUE(stage.keepsScreenOn());
    driver.back();
    driver.waitFor(driver.key("warningexit"));
    driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitForScene("SelectRoomScene");
    driver.sleep(1);
    EXPECT_FALSE(stage.keepsScreenOn());
}

}  // namespace
}  // namespace tovin::test
