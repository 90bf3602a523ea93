// Whole Mau Binh games through the real screens, socket and server: rows set by dragging, saved, undone and finished.
#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/Tables/MauBinhRoom.h"
#include "Network/Manager/QNProfileManager.h"
#include "Screen/Routes.h"
#include "Support/KenText.h"
#include "Tables/MBMyCards.h"
#include "Tables/MauBinhScene.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

class MauBinh : public GameTest {
protected:
    MauBinh() {
        driver.enterAsGuest();
        me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    }

    server::MauBinhRoom* room() {
        auto& rooms = driver.server().game().service<server::RoomService>()->rooms();
        return dynamic_cast<server::MauBinhRoom*>(rooms.roomOf(me));
    }
    bool isPlaying() { return room() && room()->isPlaying(); }
    Ken balance() { return driver.server().game().hub().bank.balance(me); }
    MBMyCards& hand() { return *findNode<MBMyCards>(); }

    std::vector<int> shown() {
        std::vector<int> cards;
        for (const auto& card : hand().getCards()) cards.push_back(card->getCardId());
        return cards;
    }

    void sitDownAndGetReady() {
        routes::openTableGamePicker(*MainScene::running());
        driver.tap(driver.key("maubinh"));
        driver.waitFor(Target::picture("UI/Refresh.png"));
        driver.tap(driver.key("autojoin"));
        driver.waitForScene("MauBinhScene");
        getReady();
    }

    void getReady() {
        driver.tap(driver.key("ready"));
        driver.waitFor(driver.key("done"));
        driver.waitUntil([&] { return hand().getCards().size() == 13; }, "the own hand");
        driver.sleep(2);
    }

    // A finger that goes up out of the hand and comes down again over another card, in the hand's space.
    void drag(int fromPlace, int toPlace, float overX = 30) {
        const auto at = [](int place, float dx, float y) { return Point{MBMyCards::xAt(place, 13) + dx, 40 + y}; };
        Touch touch(1, at(fromPlace, 10, 70));
        ASSERT_TRUE(hand().onTouchBegan(touch));
        for (const Point point : {at(fromPlace, 10, 300), at(toPlace, overX, 120), at(toPlace, overX, 100)}) {
            touch.moveTo(point);
            hand().onTouchMoved(touch);
        }
        hand().onTouchEnded(touch);
    }

    // The replay of every pair takes longer than the driver's patience. Looking often, the player taps the moment the
    // button shows, as a quick player would.
    void waitForTheResult() {
        for (int waited = 0; !driver.find(driver.key("new")) && waited < 2000; ++waited) driver.sleep(0.1F);
        driver.waitFor(driver.key("new"));
    }

    int me = 0;
};

TEST_F(MauBinh, RowsAreMovedSavedUndoneAndTheHandShownIsTheOneFinished) {
    sitDownAndGetReady();
    const auto dealt = shown();

    drag(3, 6);
    EXPECT_NE(shown(), dealt) << "moved within the middle row";
    driver.waitFor(driver.key("save"));
    EXPECT_FALSE(driver.find(driver.key("done")));

    driver.tap(driver.key("save"));
    driver.waitFor(driver.key("done"));
    driver.waitUntil([&] { return room()->arrangementOf(me) == shown(); }, "the server to keep the saved rows");
    const auto saved = shown();

    drag(8, 11);
    driver.waitFor(driver.key("undo"));
    driver.tap(driver.key("undo"));
    EXPECT_EQ(shown(), saved);

    // A swap between rows right after the undo must leave what was saved as it was.
    drag(0, 10, 20);
    EXPECT_NE(shown(), saved);
    auto& layer = *findNode<MauBinhLayer>();
    std::vector<int> kept;
    for (const auto& card : layer.savedArrangement()) kept.push_back(card->getCardId());
    EXPECT_EQ(kept, saved);

    const auto finished = shown();
    driver.tap(driver.key("done"));
    driver.waitUntil([&] { return !isPlaying() || room()->hasFinished(me); }, "the finish");
    EXPECT_EQ(room()->arrangementOf(me), finished) << "the server takes the hand as it is shown";

    waitForTheResult();
    driver.waitUntil([&] { return QNProfileManager::getInstance()->getMyProfile()->getKen() == balance(); },
                     "the new balance");
    driver.waitFor(Target::text(kenText(balance())));

    driver.tap(driver.key("new"));
    getReady();
}

}  // namespace
}  // namespace tovin::test
