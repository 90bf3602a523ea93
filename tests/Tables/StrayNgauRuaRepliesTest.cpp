// Real replies at the wrong moment at the Ngau Rua table and the dice room list: they do no worse than confuse them.
#include "Screen/Routes.h"
#include "Tables/NRSelectRoomScene.h"
#include "tests/Fixtures/StrayRepliesTest.h"

namespace tovin::test {
namespace {

struct Screen {
    const char* name;
    void (*open)();
};

constexpr Screen kScreens[] = {
    {"DiceRoomList", [] { routes::showRoomList(GameId::NgauRua); }},
    {"NRCreateRoom",
     [] {
         routes::showRoomList(GameId::NgauRua);
         Stage::getInstance()->getNextScene()->addChild(makeRef<NRCreateRoom>(), ui::kDialogZ);
     }},
    {"NgauRuaTable", [] { routes::showTable(GameId::NgauRua); }},
};

class StrayNgauRuaReplies : public StrayRepliesTest, public testing::WithParamInterface<Screen> {
protected:
    // From the login through a game that the player owns, and a stake set, to the next one.
    void recordAVisit() {
        startRecording();
        driver.enterAsGuest();
        play(
            "tap picture \"UI/mini.png\"\ntap picture \"UI/ngaurua.png\"\nwait scene NRSelectRoomScene\n"
            "wait picture \"UI/Refresh.png\"\ntap picture \"UI/create.png\"\ntap picture \"UI/okbtn.png\"\n"
            "wait scene NgauRuaScene\ntap picture \"minigame/K2.png\"\nwait key \"start\"\ntap key \"start\"\n"
            "wait key \"new\"\ntap key \"new\"\nsleep 1\n");
    }
};

TEST_P(StrayNgauRuaReplies, OutOfOrderTwiceAndCutShortCrashNothing) {
    recordAVisit();
    throwTheRecordedReplies(GetParam().open, GameId::NgauRua);
}

INSTANTIATE_TEST_SUITE_P(Screens, StrayNgauRuaReplies, testing::ValuesIn(kScreens),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace tovin::test
