// Real table replies at the wrong moment: whichever card table or list is open, they do no worse than confuse it.

#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/MessageCommand.h"
#include "Screen/Routes.h"
#include "Tables/CardSelectRoomScene.h"
#include "tests/Fixtures/StrayRepliesTest.h"

namespace tovin::test {
namespace {

struct Screen {
    const char* name;
    int gameId;
    void (*open)();
};

Node& newCardList() {
    routes::showRoomList(GameId::TienLen);
    return *Stage::getInstance()->getNextScene();
}

constexpr Screen kScreens[] = {
    {"CardRoomList", GameId::TienLen, [] { newCardList(); }},
    {"CardCreateRoom", GameId::MauBinh, [] { newCardList().addChild(makeRef<CardCreateRoom>(), ui::kDialogZ); }},
    {"TienLen", GameId::TienLen, [] { routes::showTable(GameId::TienLen); }},
    {"Counting", GameId::TienLenCounting, [] { routes::showTable(GameId::TienLenCounting); }},
    {"MauBinh", GameId::MauBinh, [] { routes::showTable(GameId::MauBinh); }},
    {"Loto", GameId::Loto, [] { routes::showTable(GameId::Loto); }},
};

class StrayTableReplies : public StrayRepliesTest, public testing::WithParamInterface<Screen> {
protected:
    // The hands are compared pair by pair, for as long as the deal asks: up to 76 s at a full table.
    void awaitTheMauBinhResult() {
        constexpr float kLongestReplay = 90;
        for (float waited = 0; !driver.find(driver.key("new")) && waited < kLongestReplay; waited += 0.25F) {
            driver.sleep(0.25F);
        }
        ASSERT_TRUE(driver.find(driver.key("new"))) << "the result of the Mau Binh game";
    }

    // From the login to the end of a game at each card table, and a Loto game with a ticket.
    void recordAVisit() {
        startRecording();
        driver.enterAsGuest();
        play(
            "tap key \"minigame\"\ntap key \"tldl\"\ntap key \"autojoin\"\ntap key \"ready\"\ncards\n"
            "tap picture \"UI/close.png\"\nwait scene CardSelectRoomScene\nsleep 1\nback\n"
            "wait scene MainMenuScene\nsleep 1\ntap key \"minigame\"\ntap key \"maubinh\"\n"
            "tap key \"autojoin\"\ntap key \"ready\"\nwait key \"done\"\ntap key \"done\"\n");
        awaitTheMauBinhResult();
        play(
            "tap picture \"UI/close.png\"\nwait scene CardSelectRoomScene\nsleep 1\nback\n"
            "wait scene MainMenuScene\nsleep 1\ntap key \"minigame\"\ntap key \"loto\"\ntap key \"autojoin\"\n"
            "tap picture \"loto/add.png\"\ntap picture \"UI/okbtn.png\"\ntap key \"ready\"\nsleep 60\n");
    }
};

TEST_P(StrayTableReplies, OutOfOrderTwiceAndCutShortCrashNothing) {
    recordAVisit();
    throwTheRecordedReplies(GetParam().open, GetParam().gameId);
}

INSTANTIATE_TEST_SUITE_P(Screens, StrayTableReplies, testing::ValuesIn(kScreens),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace tovin::test
