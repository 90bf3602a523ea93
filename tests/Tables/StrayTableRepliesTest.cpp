// Real table replies at the wrong moment: whichever card table or list is open, they do no worse than confuse it.
#include <random>

#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/GlobalService.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Screen/Routes.h"
#include "Support/QNSetting.h"
#include "Tables/CardSelectRoomScene.h"
#include "tests/Fixtures/GameTest.h"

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
};

class StrayTableReplies : public GameTest, public testing::WithParamInterface<Screen> {
protected:
    // Keeps the first and the longest reply of each kind, from the login to the end of a game at each card table.
    void recordAVisit() {
        driver.server().game().hub().clients.listenIn([this](const Message& reply) {
            auto& [first, longest] = samples_[{reply.getCommand(), reply.getSubcommand()}];
            if (first.empty()) first = reply.getBody();
            if (reply.getBody().size() > longest.size()) longest = reply.getBody();
        });
        driver.enterAsGuest();
        play(
            "tap key \"minigame\"\ntap key \"tldl\"\ntap key \"autojoin\"\ntap key \"ready\"\ncards\n"
            "tap picture \"UI/close.png\"\nwait scene CardSelectRoomScene\nsleep 1\nback\n"
            "wait scene MainMenuScene\nsleep 1\ntap key \"minigame\"\ntap key \"maubinh\"\n"
            "tap key \"autojoin\"\ntap key \"ready\"\nwait key \"done\"\ntap key \"done\"\nsleep 80\n");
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
            QNSetting::getInstance()->setGameID(GetParam().gameId);
            GetParam().open();
            Stage::getInstance()->step(0);
            opened_ = Ref<Scene>(Stage::getInstance()->getRunningScene());
        }
        QNSystemManager::getInstance()->setGameId(GetParam().gameId);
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

TEST_P(StrayTableReplies, OutOfOrderTwiceAndCutShortCrashNothing) {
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

INSTANTIATE_TEST_SUITE_P(Screens, StrayTableReplies, testing::ValuesIn(kScreens),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace tovin::test
