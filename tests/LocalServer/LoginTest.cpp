/*
 * Checks who a login makes the client, and what its reconnect key is good for afterwards. Logins
 * of several kinds are sent to a server that can be restarted on its stored data, and the account,
 * balance, horses, game and language are compared before and after. Another group of tests
 * presents keys, both valid and dismissed ones, and an observer in the rooms' place records the
 * events that reach it. The last test searches the stored files for secrets.
 */
#include <sstream>

#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using Login = ServerTest;

// Stands where the rooms do, and notes what it hears.
class Observer final : public Service {
public:
    // Handing the hub to Service is all it takes to be told of users; the test registers the
    // observer nowhere else.
    explicit Observer(Hub& hub) : Service(hub) {}

    void userArrived(Client&) override { heard += "arrived "; }
    // Every departure other than a logout is noted as lost, which includes a client that is simply
    // destroyed.
    void userLeft(int, Departure how) override { heard += how == Departure::LoggedOut ? "logged-out " : "lost "; }
    void userReconnected(Client&, bool resume) override { heard += resume ? "resumed " : "declined "; }
    // Answers the same for every user. The test sets game between two logins to decide whether an
    // interrupted game is offered.
    InterruptedGame interruptedGame(int) const override { return game; }

    std::string heard;
    InterruptedGame game = InterruptedGame::None;
};

TEST_F(Login, EachKindAndSecretHasAnAccountOfItsOwnWithTheStartingGifts) {
    const MessagePtr logins[] = {
        makeMessage(10011, 139, "same", 2, "", ""), makeMessage(10011, 139, "other", 2, "", ""),
        makeMessage(10011, 200, "same", 2, "", ""), makeMessage(10011, 201, "token", "same", 2, "", ""),
        makeMessage(10011, 202, "same", 2, "", ""),
    };
    // Sends all five logins over one connection, so each also has to replace the user signed in by
    // the one before.
    const auto logInAll = [&] {
        std::vector<int> userIds;
        TestClient client(server());
        for (const auto& login : logins) {
            client.send(*login);
            userIds.push_back(client.take(10011, login->getSubcommand()).readInt());
        }
        return userIds;
    };

    const auto userIds = logInAll();
    // Four of the logins share the secret "same" and differ in kind, so five different ids show
    // that the kind counts as well.
    EXPECT_EQ(std::set(userIds.begin(), userIds.end()).size(), std::size(logins));
    restart();
    EXPECT_EQ(logInAll(), userIds);
    for (const int userId : userIds) {
        // Every account has logged in twice by now, so an unchanged 100'000 and four horses show
        // that the gifts are given once.
        EXPECT_EQ(hub().bank.balance(userId), 100'000);
        const auto horses = hub().horses.ownedBy(userId);
        EXPECT_EQ(horses.size(), 4u);
        EXPECT_EQ(std::ranges::count(horses, kNoSlot, &Horse::slot), 0);
    }
}

TEST_F(Login, ARefusedLoginGetsUserIdZero) {
    for (const auto& login : {makeMessage(10011, 139, "", 2, "", ""), makeMessage(10011, 201, "", "id", 2, "", ""),
                              makeMessage(10011, 29, "Mai", "password", 2, "", "")}) {
        TestClient client(server());
        client.send(*login);
        // The answer keeps the login's own subcommand and carries 0 for the user id; the refusal
        // 10011/49 comes besides it.
        EXPECT_EQ(client.take(10011, login->getSubcommand()).readInt(), 0);
        EXPECT_EQ(client.takeAll(), "10011/49");
        EXPECT_FALSE(client.onServer().isSignedIn());
    }
}

TEST_F(Login, TheKeyAloneRestoresAccountGameAndLanguageAfterARestart) {
    std::optional<TestClient> before(std::in_place, server(), "device");
    before->send(10011, 59, 6);
    before->send(10011, 333, 4);
    // Copied out now, because the client is gone after the reset and the restarted server is given
    // nothing but the key.
    const auto [userId, key] = std::pair(before->userId, before->reconnectKey);
    before.reset();
    restart();

    TestClient after(server());
    after.send(10011, 8888, true, key);
    EXPECT_EQ(after.takeAll(), "13001/911 10001/10003");
    EXPECT_EQ(after.onServer().userId(), userId);
    EXPECT_EQ(after.onServer().gameId, 6);
    EXPECT_EQ(after.onServer().language, Language::German);
}

TEST_F(Login, MadeUpReplacedAndLoggedOutKeysAreDismissed) {
    TestClient first(server(), "device");
    TestClient second(server(), "device");
    // A second login to the same account pushes out the first client, whose key is then dead too
    // and is tried again below.
    EXPECT_EQ(first.takeAll(), "10011/7777");
    EXPECT_FALSE(first.onServer().isSignedIn());
    TestClient leaver(server(), "leaver");
    leaver.ask(10011, 109, "");

    for (const auto& key : {std::string(), std::string("guess"), first.reconnectKey, leaver.reconnectKey}) {
        TestClient client(server());
        client.send(10011, 8888, true, key);
        EXPECT_EQ(client.takeAll(), "10011/7777");
        EXPECT_FALSE(client.onServer().isSignedIn());
    }
}

TEST_F(Login, OnlyAnInterruptedGameIsOfferedAndTheRoomsHearEveryStep) {
    // Declared before the clients, so it is destroyed after them and can still be told when they
    // leave.
    Observer rooms(hub());
    {
        TestClient client(server(), "device");
        const auto firstKey = client.reconnectKey;
        // Logging in again on the same connection keeps the key, and the rooms hear no second
        // arrival.
        client.logIn("device");
        EXPECT_EQ(client.reconnectKey, firstKey);
        EXPECT_FALSE(client.ask(10011, 8889).readBool());
        EXPECT_EQ(client.takeAll(), "");
    }
    rooms.game = InterruptedGame::AsPlayer;
    TestClient client(server(), "device");
    EXPECT_TRUE(client.ask(10011, 8889).readBool());
    auto offer = client.take(10011, 8888);
    const auto key = offer.readStringUTF();
    EXPECT_FALSE(offer.readBool());

    client.send(10011, 8888, true, key);
    // The key still works after the resume just before it. Both choices get the same answer, so
    // only the observer can tell them apart.
    client.send(10011, 8888, false, key);
    client.send(10011, 109, "");
    EXPECT_EQ(client.takeAll(), "10001/10003 10001/10003 10011/109");
    EXPECT_EQ(rooms.heard, "arrived lost arrived resumed declined logged-out ");
}

TEST_F(Login, NoSecretIsStoredInTheClearOrFollowsFromTheSeed) {
    const TestClient client(server(), "secret-device-id");
    std::ostringstream stored;
    for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
        // Empty files are skipped because inserting a buffer without characters sets the stream's
        // failbit, and everything written after that would be lost.
        if (file.file_size() > 0) stored << std::ifstream(file.path(), std::ios::binary).rdbuf();
    }
    // The player's name must be found, or the two searches below would pass merely because nothing
    // had been read.
    EXPECT_NE(stored.view().find(client.name), std::string::npos);
    EXPECT_EQ(stored.view().find("secret-device-id"), std::string::npos);
    EXPECT_EQ(stored.view().find(client.reconnectKey), std::string::npos);

    const TempFolder otherFolder;
    // Same seed and same device but a folder of its own: a key derived from these alone would come
    // out equal.
    GameServer twin(otherFolder.path(), kSeed);
    EXPECT_NE(TestClient(twin, "secret-device-id").reconnectKey, client.reconnectKey);
}

}  // namespace
}  // namespace tovin::server
