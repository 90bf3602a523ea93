/*
 * Checks that ken moves completely or not at all, and that balances agree with the ledger. The
 * tests make transfers directly or through a client's purchase, then compare balances, horses and
 * messages after a refusal, a database error, a tampered account and a killed process.
 */
#include <csignal>

#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using KenBank = ServerTest;

TEST_F(KenBank, NobodyPaysMoreThanTheyHaveAndBothSidesAreTold) {
    TestClient loser(server(), "loser");
    TestClient winner(server(), "winner");
    const Ken total = hub().bank.total();

    // transfer refuses a sum that is one too high outright, whereas transferUpTo pays what is
    // there and returns the amount.
    EXPECT_FALSE(hub().bank.transfer(loser.userId, winner.userId, 100'001, "race"));
    EXPECT_FALSE(hub().bank.transfer(loser.userId, 4711, 1, "race"));
    EXPECT_EQ(hub().bank.transferUpTo(loser.userId, winner.userId, 3'000'000'000, "race"), 100'000);
    EXPECT_EQ(hub().bank.transferUpTo(loser.userId, winner.userId, 1, "race"), 0);

    EXPECT_EQ(loser.take(13001, 911).readLong(), 0);
    EXPECT_EQ(winner.take(13001, 911).readLong(), 200'000);
    EXPECT_EQ(loser.takeAll() + winner.takeAll(), "");
    EXPECT_EQ(hub().bank.total(), total);
}

TEST_F(KenBank, AFailedPaymentDeliversNothingAndIsReported) {
    TestClient client(server(), "device");
    // Makes every insert into the ledger fail, so the payment breaks off inside the database.
    hub().database.run("CREATE TRIGGER full BEFORE INSERT ON ledger BEGIN SELECT raise(ABORT, 'disk full'); END");
    client.send(10099, 66001, 1);
    EXPECT_EQ(client.takeAll(), "10011/49");
    EXPECT_EQ(hub().horses.ownedBy(client.userId).size(), 4u);
    EXPECT_EQ(hub().bank.balance(client.userId), 100'000);
}

TEST_F(KenBank, TheAuditNoticesKenWithoutALedgerRow) {
    hub().database.run("UPDATE accounts SET ken = ken + 1 WHERE id = 1");
    EXPECT_FALSE(hub().bank.agreesWithLedger());
    // Restores the balance, so that accounts and ledger agree again.
    hub().database.run("UPDATE accounts SET ken = ken - 1 WHERE id = 1");
}

TEST(KenBankDeathTest, AKilledServerKeepsWhatWasFinishedAndNothingElse) {
    // Created outside the lambda, because EXPECT_EXIT runs that in a child process and the parent
    // reopens the same folder afterwards.
    const TempFolder folder;
    const auto buyTwiceAndDie = [&] {
        GameServer server(folder.path(), 1);
        TestClient client(server, "device");
        client.send(10099, 66001, 1);
        server.hub().bank.transfer(client.userId, kHouse, 5, "horse", [&] {
            server.hub().horses.add(client.userId, *findBreed(2));
            // SIGKILL strikes after the horse is added but before the transfer has returned, and
            // no destructor runs.
            std::raise(SIGKILL);
        });
    };
    EXPECT_EXIT(buyTwiceAndDie(), testing::KilledBySignal(SIGKILL), "");

    GameServer server(folder.path(), 1);
    const TestClient client(server, "device");
    // Only the first purchase remains: 2'000 ken spent and a fifth horse. The 5 ken and the horse
    // of the interrupted transfer are both gone.
    EXPECT_EQ(server.hub().bank.balance(client.userId), 98'000);
    EXPECT_EQ(server.hub().horses.ownedBy(client.userId).size(), 5u);
    EXPECT_TRUE(server.hub().bank.agreesWithLedger());
}

}  // namespace
}  // namespace tovin::server
