// Real dice replies at the wrong moment: the Ngau Cai table and its rules do no worse than confuse themselves.

#include "Network/MessageCommand.h"
#include "Screen/Routes.h"
#include "Tables/NRSelectRoomScene.h"
#include "Tables/TutoDice.h"
#include "tests/Fixtures/StrayRepliesTest.h"

namespace tovin::test {
namespace {

class StrayNgauCaiReplies : public StrayRepliesTest {
protected:
    // From the login through a bet, a whole game and a watched one.
    void recordAVisit() {
        startRecording();
        driver.enterAsGuest();
        routes::openTableGamePicker(*MainScene::running());
        driver.tap(driver.key("cai"));
        driver.waitUntil([] { return QNSetting::getInstance()->getGameID() == GameId::NgauCai; }, "the game's name");
        MainScene::show<NRSelectRoomScene>();
        play(
            "wait picture \"UI/Refresh.png\"\ntap key \"autojoin\"\nwait scene NgauCaiScene\ntap 200 70\n"
            "tap key \"ready\"\nwait key \"new\"\ntap picture \"UI/close.png\"\nwait scene NRSelectRoomScene\n"
            "tap text \"Rolling Hills\"\nwait scene NgauCaiScene\nsleep 20\n");
    }
};

TEST_F(StrayNgauCaiReplies, OutOfOrderTwiceAndCutShortCrashNothing) {
    recordAVisit();
    throwTheRecordedReplies(
        [] {
            routes::showTable(GameId::NgauCai);
            Stage::getInstance()->getNextScene()->addChild(makeRef<TutoNgauCai>(), 100);
        },
        GameId::NgauCai);
}

}  // namespace
}  // namespace tovin::test
