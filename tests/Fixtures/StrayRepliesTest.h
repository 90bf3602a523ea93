// Real replies at the wrong moment. A test records the replies of a visit, then throws each at one screen twice, out
// of order, and cut short at every length: whatever the screen makes of them, nothing may crash.
#pragma once

#include <map>
#include <random>

#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "Network/GlobalService.h"
#include "Network/QNSystemManager.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/GameTest.h"

namespace tovin::test {

class StrayRepliesTest : public GameTest {
protected:
    // Keeps the first and the longest reply of each kind from now on.
    void startRecording() {
        driver.server().game().hub().clients.listenIn([this](const Message& reply) {
            auto& [first, longest] = samples_[{reply.getCommand(), reply.getSubcommand()}];
            if (first.empty()) first = reply.getBody();
            if (reply.getBody().size() > longest.size()) longest = reply.getBody();
        });
    }

    // `open` shows the screen under test, in the game `gameId`.
    void throwTheRecordedReplies(void (*open)(), int gameId) {
        // Beyond this a list only repeats its records, and the screen is given less time between the cuts.
        constexpr std::size_t kShortReply = 64;
        QNSystemManager::divertRequests([](const MessagePtr&) {});
        const std::vector<Bytes> replies = shuffledReplies();
        ASSERT_GT(replies.size(), 40u);

        for (const Bytes& body : replies) {
            deliver(body, open, gameId);
            deliver(body, open, gameId);
            tick();
        }
        for (const Bytes& body : replies) {
            for (std::size_t length = 0; length <= body.size(); ++length) {
                deliver(std::span(body).first(length), open, gameId);
                if (length <= kShortReply || length % kShortReply == 0 || length == body.size()) tick();
            }
        }
    }

    void TearDown() override { opened_ = nullptr; }

private:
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
    void deliver(std::span<const std::uint8_t> body, void (*open)(), int gameId) {
        if (!opened_ || opened_.get() != Stage::getInstance()->getRunningScene()) {
            QNSetting::getInstance()->setGameID(gameId);
            open();
            Stage::getInstance()->step(0);
            opened_ = Ref<Scene>(Stage::getInstance()->getRunningScene());
        }
        QNSystemManager::getInstance()->setGameId(gameId);
        Message reply;
        reply.importData(body);
        GlobalService::dispatch(reply);
    }

    static void tick() {
        Stage::getInstance()->step(SceneEventReceiver::kTickSeconds);
        Stage::getInstance()->buildDrawList();
    }

    std::map<std::pair<int, int>, std::pair<Bytes, Bytes>> samples_;
    Ref<Scene> opened_;
};

}  // namespace tovin::test
