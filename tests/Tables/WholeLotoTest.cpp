// Whole Loto games through the real screens, socket and server: two tickets, every called number marked by a tap,
// a claim refused and one that may win.
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/Tables/LotoRoom.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MiniGames/Bingo/BingoGameMessageFactory.h"
#include "Network/MiniGames/Bingo/BingoGameRoomManager.h"
#include "Network/QNSystemManager.h"
#include "Rooms/InvitePlayPopup.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Tables/LotoScene.h"
#include "tests/Fixtures/GameTest.h"
#include "tests/Tables/Drawn.h"

namespace tovin::test {
namespace {

class Loto : public GameTest {
protected:
    Loto() {
        driver.enterAsGuest();
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    }

    server::LotoRoom* room() {
        auto& rooms = driver.server().game().service<server::RoomService>()->rooms();
        return dynamic_cast<server::LotoRoom*>(rooms.roomOf(me));
    }
    bool isPlaying() { return room() && room()->isPlaying(); }
    Ken balance() { return driver.server().game().hub().bank.balance(me); }
    LotoLayer& table() { return *findNode<LotoLayer>(); }

    void sitDown() {
        routes::openTableGamePicker(*MainScene::running());
        driver.tap(driver.key("loto"));
        driver.waitFor(Target::picture("UI/Refresh.png"));
        driver.tap(driver.key("autojoin"));
        driver.waitForScene("LotoScene");
    }

    int ticketsShown() {
        return static_cast<int>(
            std::ranges::count_if(table().tickets(), [](const auto& each) { return each->isVisible(); }));
    }

    void buyTicket() {
        const int shown = ticketsShown();
        driver.tap(Target::picture("loto/add.png"));
        driver.tap(Target::picture("UI/okbtn.png"));
        driver.waitUntil([&] { return ticketsShown() > shown; }, "the ticket");
    }

    // Taps every ball whose number has been called, and claims a line once one shows. Once a line has won, the
    // winning ticket covers the table while the server still shows the result.
    void markWhatIsCalled() {
        const auto isWon = [] { return findNode<ResultLoto>()->isVisible(); };
        for (const auto& ticket : table().tickets()) {
            if (isWon()) return;
            if (!ticket->isVisible()) continue;
            for (const auto& ball : ticket->balls()) {
                if (ball->getSelect() || !room()->called().contains(ball->getNum())) continue;
                driver.tap(ball->getWorldBox().center());
            }
            if (driver.find(driver.key("bingo")) && isPlaying() && !isWon()) {
                driver.tap(driver.key("bingo"));
            }
        }
    }

    int me = 0;
};

TEST_F(Loto, TwoTicketsAreMarkedByTapsAndTheGameIsPaidAndPlayedAgain) {
    sitDown();
    buyTicket();
    buyTicket();
    EXPECT_TRUE(table().tickets()[0]->isVisible());
    EXPECT_TRUE(table().tickets()[1]->isVisible());
    const auto server = room()->ticketsOf(me);
    for (std::size_t index = 0; index < server.size(); ++index) {
        for (std::size_t place = 0; place < 16; ++place) {
            EXPECT_EQ(table().tickets()[index]->balls()[place]->getNum(), server[index][place]) << "the shown numbers";
        }
    }

    driver.tap(driver.key("ready"));
    driver.waitUntil([&] { return isPlaying() && !room()->called().empty(); }, "the first call");
    EXPECT_FALSE(driver.find(Target::picture("loto/add.png"))) << "no tickets are sold during a game";

    // A claim before any line is refused, and the table stays as it was.
    sendRequest(BingoGameMessageFactory::bingoCardMessage({0}, {table().tickets()[0]->balls()[0]->getNum()}));
    driver.waitFor(Target::text("That is no line of called numbers."));
    EXPECT_FALSE(findNode<ResultLoto>()->isVisible());
    EXPECT_TRUE(table().tickets()[0]->getNew());

    for (int steps = 0; isPlaying() && steps < 2000; ++steps) {
        markWhatIsCalled();
        driver.sleep(0.5F);
    }
    ASSERT_FALSE(isPlaying());
    // The last six calls stand on the toolbar, the newest on the right.
    const auto& calls = BingoGameRoomManager::getInstance()->getNumList();
    ASSERT_GE(calls.size(), 6U);
    auto strip = std::vector(table().strip().begin(), table().strip().end());
    std::ranges::sort(strip, std::ranges::greater{}, [](const auto& ball) { return ball->getPosition().x; });
    for (std::size_t slot = 0; slot < strip.size(); ++slot) {
        EXPECT_EQ(strip[slot]->getPosition().x, 600 - 58 * static_cast<float>(slot)) << slot;
        EXPECT_EQ(strip[slot]->getNum(), calls[calls.size() - 1 - slot]) << slot;
    }
    // Somebody's line won, and the winning ticket covers the table until it is closed.
    driver.waitUntil([&] { return findNode<ResultLoto>()->isVisible(); }, "the winning ticket");
    driver.tap(Target::picture("UI/close.png"));
    driver.waitFor(driver.key("new"));
    driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getKen() == balance(); },
                     "the new balance");
    driver.waitFor(Target::text(kenText(balance())));

    EXPECT_TRUE(driver.find(Target::picture("loto/add.png"))) << "tickets for the next game";
    driver.tap(driver.key("new"));
    EXPECT_FALSE(table().tickets()[0]->isVisible()) << "last game's tickets are put away";
    for (const auto& ball : table().strip()) EXPECT_EQ(ball->getNum(), -1) << "and its calls";
    buyTicket();
    // The last game's calls mark nothing on a new ticket before the start.
    for (const auto& ball : table().tickets()[0]->balls()) {
        if (BingoGameRoomManager::getInstance()->hasNum(ball->getNum())) driver.tap(ball->getWorldBox().center());
    }
    EXPECT_TRUE(std::ranges::none_of(table().tickets()[0]->balls(), &Bi::getSelect));
    driver.tap(driver.key("ready"));
    driver.waitUntil([&] { return isPlaying(); }, "the second game");
}

// Taps meant for the own balls that land on the winner shown over the table, as the line is won, open nothing: no
// invitation of friends comes to stay over the next game's tickets.
TEST_F(Loto, TapsOnTheWinnersPictureOpenNothing) {
    sitDown();
    buyTicket();
    driver.tap(driver.key("ready"));
    driver.waitUntil([&] { return isPlaying(); }, "the game");
    const auto& result = *findNode<ResultLoto>();
    for (int steps = 0; !result.isVisible() && steps < 4000; ++steps) driver.sleep(0.5F);
    ASSERT_TRUE(result.isVisible()) << "a computer's line won";
    const auto winner = allOf<QNPlayerProfileIngamePanel>(*findNode<ResultLoto>());
    ASSERT_EQ(winner.size(), 1U);
    driver.tap(winner[0]->getWorldBox().center());
    driver.sleep(1);
    EXPECT_EQ(findNode<InvitePlayPopup>(), nullptr);

    driver.tap(Target::picture("UI/close.png"));
    driver.tap(driver.key("new"));
    buyTicket();
    driver.tap(driver.key("ready"));
    driver.waitUntil([&] { return isPlaying() && !room()->called().empty(); }, "the next game's first call");
    const auto& ticket = *table().tickets()[0];
    for (int steps = 0; std::ranges::none_of(ticket.balls(), &Bi::getSelect) && steps < 400; ++steps) {
        markWhatIsCalled();
        driver.sleep(0.5F);
    }
    EXPECT_TRUE(std::ranges::any_of(ticket.balls(), &Bi::getSelect)) << "the balls take their taps";
}

// A lone ticket is shown larger, but leaves every seat in sight, and the pot is not under a ready mark. Every seat,
// the own one on the toolbar too, stays inside the window.
TEST_F(Loto, ALoneTicketAndThePotLeaveTheSeatsInSight) {
    sitDown();
    buyTicket();
    driver.sleep(1);
    const Rect ticket = table().tickets()[0]->getWorldBox();
    const Rect pot = driver.find(Target::text("0"))->getWorldBox();
    driver.waitUntil([&] { return allOf<QNPlayerProfileIngamePanel>(table()).size() >= 7; }, "the seats");
    constexpr Rect window{0, 0, 960, 640};
    for (const auto* seat : allOf<QNPlayerProfileIngamePanel>(table())) {
        if (!seat->isShown()) continue;
        EXPECT_FALSE(overlaps(ticket, drawnBox(*seat))) << seat->getPosition().x << "," << seat->getPosition().y;
        EXPECT_FALSE(overlaps(pot, drawnBox(*seat))) << seat->getPosition().x << "," << seat->getPosition().y;
        const Rect box = drawnBox(*seat);
        EXPECT_TRUE(window.intersected(box) == box) << "inside the window: " << box.x << "," << box.y;
    }
}

TEST_F(Loto, AWatcherHasNoKenAtStakeOnTheToolbar) {
    routes::openTableGamePicker(*MainScene::running());
    driver.tap(driver.key("loto"));
    driver.tap(Target::text("Fair Ground"));
    driver.waitForScene("LotoScene");
    driver.waitFor(driver.key("isviewer"));
    EXPECT_FALSE(driver.find(Target::picture("UI/Ken_add_big.png")));
    EXPECT_FALSE(driver.find(Target::text(kenText(balance()))));
}

}  // namespace
}  // namespace tovin::test
