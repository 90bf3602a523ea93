// Whole Mau Binh games through the real screens, socket and server: rows set by dragging, saved, undone and finished.
#include "CustomControl/QNKENFly.h"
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
#include "tests/Tables/Drawn.h"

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
        const Point foot = hand().getPosition();
        const float width = hand().getContentSize().width;
        const auto at = [&](int place, float dx, float y) {
            return Point{foot.x + MBMyCards::xAt(place, 13, width) + dx, foot.y + y};
        };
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

    // A swap between rows right after the undo must leave what was saved as it was, and offers Save as a reorder
    // does.
    drag(0, 10, 20);
    EXPECT_NE(shown(), saved);
    auto& layer = *findNode<MauBinhLayer>();
    std::vector<int> kept;
    for (const auto& card : layer.savedArrangement()) kept.push_back(card->getCardId());
    EXPECT_EQ(kept, saved);
    driver.waitFor(driver.key("save"));
    const auto swapped = shown();
    driver.tap(driver.key("save"));
    driver.waitFor(driver.key("done"));
    driver.waitUntil([&] { return room()->arrangementOf(me) == swapped; }, "the server to keep the swapped rows");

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

// The own hand lies whole in the window, above the bar and clear of the own coin; the rows' names and the comparison's
// words are light on their dark plates and lie over no seat and no card; and at the end the own seat keeps clear of
// the own hand on the table.
TEST_F(MauBinh, HandRowNamesAndComparisonStayInSight) {
    sitDownAndGetReady();
    const Rect bar = driver.find(Target::picture("card/Toolbar.png"))->getWorldBox();
    const Rect coin = driver.find(Target::picture("UI/Ken_add_big.png"))->getWorldBox();
    for (const auto* card : allOf<MBCardUI>(hand())) {
        const Rect box = card->getWorldBox();
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.right(), ui::kWidth) << "the last card whole";
        EXPECT_GE(box.y, bar.top());
        EXPECT_FALSE(overlaps(box, coin));
    }
    auto& layer = *findNode<MauBinhLayer>();
    const auto seats = allOf<QNPlayerProfileIngamePanel>(layer);
    // Words on the table: over no seat, and, on the board, over no card.
    const auto expectClear = [&](const std::string& when) {
        const auto* board = findNode<MBBoardCards>();
        for (auto* words : allOf<QNLabelBG>(layer)) {
            if (!words->isShown() || words->getText().empty()) continue;
            const Rect box = words->getWorldBox();
            for (const auto* seat : seats) {
                EXPECT_FALSE(overlaps(box, drawnBox(*seat))) << when << ": " << words->getText();
            }
            if (words->getParent() != board) continue;
            for (const auto& card : board->getChildren().front()->getChildren()) {
                EXPECT_FALSE(overlaps(box, card->getWorldBox())) << when << ": " << words->getText();
            }
        }
    };
    expectClear("the deal");
    for (auto* words : allOf<QNLabelBG>(layer)) EXPECT_EQ(words->textColor(), (Color{255, 255, 255}));

    driver.tap(driver.key("done"));
    driver.waitUntil([&] { return findNode<MBBoardCards>()->showsHands(); }, "the comparison");
    for (int step = 0; step < 40 && !driver.find(driver.key("new")); ++step) {
        driver.sleep(0.5F);
        expectClear("the replay");
    }
    waitForTheResult();
    // The KEN changes rise from the seats, the top one's too, inside the window and without lying on any seat's KEN.
    driver.waitUntil([&] { return !allOf<QNKENFly>(layer).empty(); }, "the KEN changes");
    for (int step = 0; step < 4; ++step) {
        for (auto* change : allOf<QNKENFly>(layer)) {
            EXPECT_LE(drawnBox(*change).top(), ui::kHeight) << "off the window " << step;
            for (const auto* seat : seats) {
                for (const auto& part : seat->getChildren()) {
                    if (!dynamic_cast<const BitmapLabel*>(part.get())) continue;
                    EXPECT_FALSE(overlaps(drawnBox(*change), drawnBox(*part))) << "over the KEN " << step;
                }
            }
        }
        driver.sleep(0.5F);
    }
    // Every seat, the own one too, stands beside the hands, its name and KEN in sight.
    const Node& ownSeat0 = *driver.find(Target::text("Lan"))->getParent();
    for (const auto* seat : seats) {
        const Rect box = drawnBox(*seat);
        for (const auto& card : findNode<MBBoardCards>()->getChildren().front()->getChildren()) {
            EXPECT_FALSE(overlaps(box, card->getWorldBox(), 0)) << "the seat at " << box.x << "," << box.y;
        }
    }
    driver.tap(driver.key("new"));
    driver.waitUntil([&] { return !findNode<MBBoardCards>()->showsHands(); }, "the table cleared");
    EXPECT_EQ(ownSeat0.getPosition().x, ui::kWidth / 2) << "between games the own seat is back in the middle";
}

}  // namespace
}  // namespace tovin::test
