// A request's changes and its messages go together: stored and sent after one commit, or, when it fails, neither.
#include "LocalServer/Farm/FarmService.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using Commit = ServerTest;

constexpr int kWheat = 601;
constexpr int kFailing = 99'001;

TEST_F(Commit, AFailedRequestStoresNothingSendsNothingAndLeavesTheFarmAsItWas) {
    int userId = 0;
    int seeds = 0;
    Ken ken = 0;
    {
        TestClient client(server(), "device");
        TestClient friendly(server(), "friend");
        auto* farms = server().service<FarmService>();
        userId = client.userId;
        seeds = farms->farmOf(userId).seeds[kWheat];
        ken = hub().bank.balance(userId);
        // Pays, delivers, tells both players, and then fails, as a full disk would.
        hub().router.add(Command::Hall, kFailing, [&](Client& asking, Message&) {
            hub().bank.transfer(asking.userId(), kHouse, 100, "test",
                                [&] { farms->farmOf(asking.userId()).seeds[kWheat] += 10; });
            asking.send(Command::Hall, kFailing, true);
            hub().clients.send(friendly.userId, Command::Hall, kFailing, true);
            throw std::runtime_error("no room on the disk");
        });
        client.inbox.clear();
        friendly.inbox.clear();

        client.send(Command::Hall, kFailing);
        EXPECT_EQ(client.takeAll(), "10011/49") << "only the refusal";
        EXPECT_EQ(friendly.takeAll(), "");
        EXPECT_EQ(hub().bank.balance(userId), ken);
        EXPECT_EQ(farms->farmOf(userId).seeds[kWheat], seeds);
        // The farm was changed back in memory, and the next request stores it as it now is.
        client.ask(Command::Hall, FarmCode::StoreLayout, "after");
    }
    restart();
    EXPECT_EQ(server().service<FarmService>()->farmOf(userId).seeds[kWheat], seeds);
    EXPECT_EQ(server().service<FarmService>()->farmOf(userId).layout, "after");
    EXPECT_EQ(hub().bank.balance(userId), ken);
}

// Each timer is a transaction of its own: one that fails is undone, and the next one still runs and is stored.
TEST_F(Commit, ATimerThatFailsIsUndoneAndTheNextOneStillRuns) {
    int userId = 0;
    int seeds = 0;
    {
        TestClient client(server(), "device");
        auto* farms = server().service<FarmService>();
        userId = client.userId;
        seeds = farms->farmOf(userId).seeds[kWheat];
        const Timer failing = hub().timers.after(std::chrono::seconds(1), [&] {
            farms->farmOf(userId).seeds[kWheat] += 10;
            client.onServer().send(Command::Hall, kFailing, true);
            throw std::runtime_error("no room on the disk");
        });
        const Timer working = hub().timers.after(std::chrono::seconds(1), [&] {
            farms->farmOf(userId).seeds[kWheat] += 1;
            client.onServer().send(Command::Hall, kFailing, false);
        });
        client.inbox.clear();
        wait(std::chrono::seconds(1));
        EXPECT_FALSE(client.take(Command::Hall, kFailing).readBool());
        EXPECT_EQ(client.takeAll(), "");
    }
    restart();
    EXPECT_EQ(server().service<FarmService>()->farmOf(userId).seeds[kWheat], seeds + 1);
}

}  // namespace
}  // namespace tovin::server
