// Real replies at the wrong moment: whichever screen is open, they do no worse than confuse it.

#include "tests/Fixtures/StrayRepliesTest.h"

#include "GameLayer/InfoRoom.h"
#include "LocalServer/Race/RaceControls.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Rooms/CreateRoom.h"
#include "Rooms/JoinRoom.h"
#include "Screen/Routes.h"
#include "Shell/LoadingScene.h"
#include "Shell/LogoScene.h"
#include "Shell/Setting.h"
#include "Social/AddFriendPopup.h"

namespace tovin::test {
namespace {

// The name ends up in the test's name, so it must be unique and made of letters and digits.
struct Screen {
    const char* name;
    void (*open)();
};

Node& newMenu() {
    return *routes::showMainMenu();
}

// The scene just asked for is taken from the stage as its next scene, so that a dialog can be
// added to it at once.
Node& newRoomList() {
    routes::showRoomList(GameId::ClassicRace);
    return *Stage::getInstance()->getNextScene();
}

Node& newRace() {
    routes::showTable(GameId::ClassicRace);
    return *Stage::getInstance()->getNextScene();
}

// Rows that need a menu, a room list or a race under their dialog open a new one themselves. The
// lambdas capture nothing, which is what lets them convert to plain function pointers.
constexpr Screen kScreens[] = {
    {"Logo", [] { MainScene::show<LogoScene>(false); }},
    {"Loading", [] { MainScene::show<LoadingScene>(); }},
    {"Login", [] { routes::showLogin(); }},
    {"Menu", [] { newMenu(); }},
    {"Settings", [] { newMenu().addChild(makeRef<Setting>(), ui::kDialogZ); }},
    {"Tutorial", [] { routes::openTutorial(newMenu(), ui::kDialogZ); }},
    {"ModePicker", [] { routes::openRaceModePicker(newMenu()); }},
    {"TablePicker", [] { routes::openTableGamePicker(newMenu()); }},
    {"Invitations", [] { routes::openInvitePlay(newMenu()); }},
    {"RoomList", [] { newRoomList(); }},
    {"CreateRoom", [] { newRoomList().addChild(makeRef<CreateRoom>(), ui::kDialogZ); }},
    {"JoinRoom", [] { newRoomList().addChild(makeRef<JoinRoom>(), ui::kDialogZ)->setRoom(makeRef<GameRoom>()); }},
    {"VipRoomList", [] { routes::showRoomList(GameId::VipRace); }},
    {"Race", [] { newRace(); }},
    {"RoomInfo", [] { newRace().addChild(makeRef<InfoRoom>(), ui::kDialogZ); }},
    {"Shop", [] { routes::showShop(); }},
    {"ShopPopup", [] { routes::openShopPopup(newRace()); }},
    {"Stable", [] { routes::openInventory(newMenu()); }},
    {"TopUp", [] { routes::openTopUp(newMenu()); }},
    {"Gift", [] { routes::openGift(newRace(), 1, "Mai", 1'000'000); }},
    {"Social", [] { routes::showSocial(); }},
    {"AddFriend", [] { newMenu().addChild(makeRef<AddFriendPopup>(), ui::kDialogZ); }},
    {"Rankings", [] { routes::showRanking(); }},
    {"FarmRankings", [] { routes::openFarmRankings(newMenu()); }},
};

class StrayReplies : public StrayRepliesTest, public testing::WithParamInterface<Screen> {
protected:
    // From the login to the end of a race with a kick in it.
    void recordAVisit() {
        // Recording starts ahead of the login, so that its replies are among those thrown later.
        startRecording();
        driver.enterAsGuest();
        driver.enterRace();
        const int me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
        server::RaceControls race(driver.server().game(), me);
        const int rival = race.rivals().front();
        const int start = server::race::startCell(race.seatOf(me));
        // Both sides have one horse on the ring and three at 0. The rival stands five cells ahead,
        // and the scripted 2 + 3 = 5 takes the player's horse onto that very cell, which makes the
        // kick.
        race.place(me, {start, 0, 0, 0});
        race.place(rival, {start + 5, 0, 0, 0});
        race.scriptDice(me, {{2, 3}});
        // Nothing taps from here on: the turns have to pass by themselves within these 40 seconds.
        driver.sleep(40);
        // With the rivals gone the race ends, and the two seconds that follow let the closing
        // replies into the record.
        for (const int each : race.rivals()) race.makeLeave(each);
        driver.sleep(2);
    }
};

TEST_P(StrayReplies, OutOfOrderTwiceAndCutShortCrashNothing) {
    recordAVisit();
    throwTheRecordedReplies(GetParam().open, GameId::ClassicRace);
}

INSTANTIATE_TEST_SUITE_P(Screens, StrayReplies, testing::ValuesIn(kScreens),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace tovin::test
