// The display around the board, by taps, against the local server.
#include "Engine/Services/UserDefault.h"
#include "GameLayer/CurrentRoom.h"
#include "GameLayer/GameLayerUI.h"
#include "LocalServer/Race/RaceControls.h"
#include "LocalServer/Rooms/RoomService.h"
#include "Network/Request/GameHallMessageFactory.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::test {
namespace {

// Plays whole races by tapping the screen while a local server in the same process runs them. The
// fixture signs in, creates a room through a request and waits for its start button. Throws, side
// bets and balances are scripted through race() before they are needed, so that amounts can be
// foretold. Tests then compare what is drawn with what the server holds.
constexpr int kStake = 100;
const Target kDice = Target::node("QNDice");
const Target kOwnTurn = Target::picture("UI/dicebase.png");

// The player owns a room of two seats.
class RaceDisplay : public GameTest {
protected:
    RaceDisplay() {
        UserDefault::setBool("first", true);
        driver.enterAsGuest();
        routes::openRaceModePicker(*MainScene::running());
        driver.tap(driver.key("classic"));
        driver.waitFor(Target::picture("UI/Refresh.png"));
        driver.sleep(1);
        // The room is requested directly, without the dialog, with two seats and the stake the
        // tests reckon with.
        sendRequest(GameHallMessageFactory::createNewRoomMessage(1, 0, "Paddock", "oats", 2, kStake));
        driver.waitFor(driver.key("start"));
    }

    static int myId() { return current_room::me()->getUserId(); }
    server::RaceControls race() { return {driver.server().game(), myId()}; }
    // The lookup is dereferenced unchecked, so the player has to be in a room.
    server::Room& room() { return *driver.server().game().service<server::RoomService>()->rooms().roomOf(myId()); }

    void startRace() {
        driver.tap(driver.key("start"));
        driver.waitFor(kOwnTurn);
    }

    void waitForKen(Ken ken) {
        // Waiting for the server first separates a wrong sum from a label that has not been
        // refreshed.
        driver.waitUntil([&] { return race().balance(myId()) == ken; }, "the server's balance");
        driver.waitFor(Target::text(kenText(ken)));
    }

    // Stakes the least that the slider offers, and returns it.
    int placeSideBet(const std::string& sidePicture) {
        driver.tap(Target::picture(sidePicture));
        // Read while the panel is still open, before the confirming tap.
        const int stake = findNode<QNTaiCiuIngamePanel>()->getken();
        driver.tap(Target::picture("UI/okbtn.png"));
        return stake;
    }

    void editRoom(const std::string& addedToName) {
        driver.tap(Target::picture("UI/setting_icon.png"));
        driver.tap(Point{600, 445});
        // The text is added to the name already in the field, so " 2" makes "Paddock 2". The
        // dialog stays open until closeRoomInfo().
        driver.type(addedToName);
        driver.press(Key::Return);
    }

    void closeRoomInfo() {
        driver.tap(Target::picture("UI/close.png"));
        driver.sleep(1);
    }
};

TEST_F(RaceDisplay, IdleTurnIsPlayedByTheServerAndOnlyAThrowEndsTheHint) {
    race().scriptDice(myId(), {{2, 5}, {3, 4}});
    race().scriptDice(race().rivals().at(0), {{1, 2}});
    startRace();
    // Nobody has tapped the dice, so this face can come only from the throw that the server made
    // for the idle player.
    driver.waitFor(Target::picture("dice/5.png"));
    EXPECT_TRUE(driver.find(Target::picture("dice/2.png")));
    EXPECT_FALSE(driver.find(kOwnTurn));
    // The default of true comes back as long as nothing has been stored, so the hint is still due.
    EXPECT_TRUE(UserDefault::getBool("GameLayerUI", true));

    driver.waitFor(kOwnTurn);
    driver.tap(kDice);
    driver.sleep(1.6F);
    // By now the turn may have passed on and the dice may show something else, which proves the
    // throw just as well.
    EXPECT_TRUE(driver.find(Target::picture("dice/4.png")) || race().playerInTurn() != myId());
    EXPECT_FALSE(UserDefault::getBool("GameLayerUI", true));
}

TEST_F(RaceDisplay, SideBetPaysEvenAndLosesToATriple) {
    // 6 + 4 + 1 = 11 counts as big and wins one stake. 2 + 2 + 2 = 6 would be small, but a triple
    // loses.
    const struct {
        const char* picture;
        std::string announcement;
        server::SideBet::Dice dice;
        int stakesWon;
    } rounds[] = {
        {"UI/tai.png", "Big:", {6, 4, 1}, 1},
        {"UI/ciu.png", "Small:", {2, 2, 2}, -1},
    };
    // Throws that move no horse, so that no kick changes the balance.
    for (const int player : {myId(), race().rivals().at(0)}) race().scriptDice(player, {20, {2, 3}});
    for (const auto& round : rounds) race().scriptSideBet(round.dice);
    startRace();

    for (const auto& [picture, announcement, dice, stakesWon] : rounds) {
        SCOPED_TRACE(announcement);
        const Ken before = race().balance(myId());
        const int stake = placeSideBet(picture);
        driver.waitFor(Target::text(announcement + std::to_string(stake) + "KEN"));
        // The stake is taken at once. A win then brings back twice the stake, so the balance ends
        // at before + stake; after a loss it stays at before - stake.
        waitForKen(before - stake);
        driver.waitFor(Target::picture("minidice/dice" + std::to_string(dice[0]) + ".png"));
        waitForKen(before + stakesWon * stake);
    }
}

TEST_F(RaceDisplay, ChatGoesBothWays) {
    server::TestClient guest(driver.server().game(), "guest");
    room().addWatcher(guest.userId);
    driver.sleep(2);
    const auto heard = [&](const std::string& line) {
        driver.sleep(1);
        // The inbox is emptied on each call, so a line heard once cannot answer a later question.
        return std::ranges::any_of(std::exchange(guest.inbox, {}), [&](const Message& message) {
            // The body holds unsigned bytes. Without the conversion, the accented letters of the
            // line could be negative as char and would match nothing.
            return !std::ranges::search(message.getBody(), line, {}, {}, [](char c) {
                        return std::uint8_t(c);
                    }).empty();
        });
    };

    driver.tap(Target::picture("UI/Messagebtn.png"));
    driver.type("Chúc may mắn");
    driver.press(Key::Return);
    EXPECT_TRUE(heard("Chúc may mắn"));
    EXPECT_TRUE(driver.find(Target::text("Chúc may mắn")));

    driver.tap(Target::picture("emoticon/5.png"));
    driver.tap(Target::picture("emoticon/6.png"));
    EXPECT_TRUE(heard("(music)"));

    room().say(race().rivals().at(0), "Giddy up");
    EXPECT_GT(driver.waitFor(Target::text("Giddy up"))->getWorldBox().y, 200) << "at the rival's seat";
}

TEST_F(RaceDisplay, RoomInfoRenamesOnlyBetweenRacesAndHidesTheSideBet) {
    editRoom(" 2");
    // The dialog shows ten times the stake, here 1,000 KEN.
    EXPECT_TRUE(driver.find(Target::text(kenText(10 * kStake))));
    closeRoomInfo();
    EXPECT_EQ(room().settings().name, "Paddock 2");
    // Renaming sends the settings again and must not lose the password.
    EXPECT_EQ(room().settings().password, "oats");

    startRace();
    driver.waitFor(Target::picture("UI/tai.png"));
    editRoom("3");
    driver.tap(Target::picture("UI/check_false.png"));
    closeRoomInfo();
    // Had the change gone through during the race, the name would be "Paddock 23".
    EXPECT_EQ(room().settings().name, "Paddock 2");
    EXPECT_FALSE(driver.find(Target::picture("UI/tai.png")));

    // The choice is kept while the dialog is closed: the box is found ticked when it is opened
    // again.
    driver.tap(Target::picture("UI/setting_icon.png"));
    driver.tap(Target::picture("UI/check_true.png"));
    closeRoomInfo();
    EXPECT_TRUE(driver.find(Target::picture("UI/tai.png")));
}

// A kick's payment and a side bet's both travel in 32 bits.
TEST_F(RaceDisplay, FortuneSurvivesAKickAndASideBet) {
    // This is 6,442,450,944, too large for 32 bits. Its low half has the top bit set, so cutting
    // it down would even give a negative number.
    constexpr Ken kFortune = (Ken{1} << 32) + (Ken{1} << 31);
    const int rival = race().rivals().at(0);
    race().setBalance(myId(), kFortune);
    race().scriptSideBet({6, 5, 4});
    for (const int player : {myId(), rival}) race().scriptDice(player, {20, {2, 3}});
    startRace();
    // The scripted throw of 2 and 3 takes the horse from 3 to 8, onto the rival's.
    race().place(myId(), {3, 0, 0, 0});
    race().place(rival, {8, 0, 0, 0});
    const int stake = placeSideBet("UI/tai.png");

    waitForKen(kFortune - stake + kStake);
    // The won bet returns the stake and as much again, on top of the kick's payment of 100.
    waitForKen(kFortune + stake + kStake);
    // Gives later updates time to arrive, so that a wrong balance overwriting the right one would
    // be seen.
    driver.sleep(4);
    EXPECT_TRUE(driver.find(Target::text(kenText(kFortune + stake + kStake))));
}

}  // namespace
}  // namespace tovin::test
