// Real replies at the wrong moment: whichever screen is open, they do no worse than confuse it.
#include <random>

#include "GameLayer/InfoRoom.h"
#include "LocalServer/Race/RaceControls.h"
#include "Network/GlobalService.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Rooms/CreateRoom.h"
#include "Rooms/JoinRoom.h"
#include "Screen/Routes.h"
#include "Shell/LoadingScene.h"
#include "Shell/LogoScene.h"
#include "Shell/Setting.h"
#include "Social/AddFriendPopup.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {
namespace {

struct Screen {
    const char* name;
    void (*open)();
};

Node& newMenu() {
    return *routes::showMainMenu();
}

Node& newRoomList() {
    routes::showRoomList(GameId::ClassicRace);
    return *Stage::getInstance()->getNextScene();
}

Node& newRace() {
    routes::showTable(GameId::ClassicRace);
    return *Stage::getInstance()->getNextScene();
}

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

class StrayReplies : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    // Keeps the first and the longest reply of each kind, from the login to the end of a race with a kick in it.
    void recordAVisit() {
        driver.server().game().hub().clients.listenIn([this](const Message& reply) {
            auto& [first, longest] = samples_[{reply.getCommand(), reply.getSubcommand()}];
            if (first.empty()) first = reply.getBody();
            if (reply.getBody().size() > longest.size()) longest = reply.getBody();
        });
        driver.enterAsGuest();
        driver.enterRace();
        const int me = QNProfileManager::getInstance()->getMyProfile()->getUserId();
        server::RaceControls race(driver.server().game(), me);
        const int rival = race.rivals().front();
        const int start = server::race::startCell(race.seatOf(me));
        race.place(me, {start, 0, 0, 0});
        race.place(rival, {start + 5, 0, 0, 0});
        race.scriptDice(me, {{2, 3}});
        driver.sleep(40);
        for (const int each : race.rivals()) race.makeLeave(each);
        driver.sleep(2);
    }

    std::vector<Bytes> shuffledReplies() const {
        std::vector<Bytes> replies;
        for (const auto& [kind, pair] : samples_) {
            replies.push_back(pair.first);
            if (pair.second != pair.first) replies.push_back(pair.second);
        }
        std::ranges::shuffle(replies, std::mt19937(replies.size()));
        return replies;
    }

    // A reply may lead to another screen, so the one under test is opened again when it has gone.
    void deliver(std::span<const std::uint8_t> body) {
        if (!opened_ || opened_.get() != Stage::getInstance()->getRunningScene()) {
            GetParam().open();
            Stage::getInstance()->step(0);
            opened_ = Ref<Scene>(Stage::getInstance()->getRunningScene());
        }
        QNSystemManager::getInstance()->setGameId(GameId::ClassicRace);
        Message reply;
        reply.importData(body);
        GlobalService::dispatch(reply);
    }

    static void tick() {
        Stage::getInstance()->step(SceneEventReceiver::kTickSeconds);
        Stage::getInstance()->buildDrawList();
    }

    void TearDown() override { opened_ = nullptr; }

private:
    std::map<std::pair<int, int>, std::pair<Bytes, Bytes>> samples_;
    Ref<Scene> opened_;
};

TEST_P(StrayReplies, OutOfOrderTwiceAndCutShortCrashNothing) {
    // Beyond this a list only repeats its records, and the screen is given less time between the cuts.
    constexpr std::size_t kShortReply = 64;
    recordAVisit();
    QNSystemManager::divertRequests([](const MessagePtr&) {});
    const std::vector<Bytes> replies = shuffledReplies();
    ASSERT_GT(replies.size(), 40u);

    for (const Bytes& body : replies) {
        deliver(body);
        deliver(body);
        tick();
    }
    for (const Bytes& body : replies) {
        for (std::size_t length = 0; length <= body.size(); ++length) {
            deliver(std::span(body).first(length));
            if (length <= kShortReply || length % kShortReply == 0 || length == body.size()) tick();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StrayReplies, testing::ValuesIn(kScreens),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace tovin::test
