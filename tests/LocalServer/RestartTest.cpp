// What the server keeps when it is killed and started again: each test copies the data folder as a kill at that
// instant would leave it, and starts a second server on the copy.
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/SideGames/AuctionService.h"
#include "LocalServer/SideGames/LuckyBallService.h"
#include "LocalServer/Tables/LotoRoom.h"
#include "tests/LocalServer/RoomTest.h"

namespace tovin::server {
namespace {

class Restart : public RoomTest {
protected:
    // Tests that start a second server get these checks of its books without asking. With several
    // restarts in one test, the last server is the one checked.
    void TearDown() override {
        RoomTest::TearDown();
        if (!after_) return;
        EXPECT_TRUE(after().hub().bank.agreesWithLedger());
        EXPECT_EQ(heldAfter(), 0) << "a stake is still with the house after the start";
    }

    // SQLite's file and its write-ahead log, as they are between two requests: all that was committed.
    GameServer& killAndStart() {
        // The earlier second server must close its database before the files below it are
        // replaced.
        after_.reset();
        // The first server keeps running, so recent commits may be in the log alone and both files
        // are needed. SQLite rebuilds its shared-memory index itself, so that one is not copied.
        for (const char* name : {"server.db", "server.db-wal"}) {
            if (std::filesystem::exists(folder.path() / name)) {
                std::filesystem::copy_file(folder.path() / name, copy_.path() / name,
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        after_.emplace(copy_.path(), kSeed);
        return *after_;
    }
    GameServer& after() { return *after_; }

    // No held stakes give 0 through coalesce. -1 stands for a query without a result, so that a
    // failed look-up cannot pass for an empty house.
    Ken heldAfter() {
        return after()
            .hub()
            .database.first(&Row::nextLong, "SELECT coalesce(sum(amount), 0) FROM held_stakes")
            .value_or(-1);
    }

private:
    TempFolder copy_;
    // Declared after copy_, so it is destroyed first and has closed its files when the folder
    // goes.
    std::optional<GameServer> after_;
};

TEST_F(Restart, ACardSerialAndAPurchaseTokenPayOnceAcrossRestarts) {
    const Ken before = hub().bank.balance(lan.userId);
    lan.send(Command::Card, CardCode::Verify, "viettel", "1234567890", "9876543210");
    lan.send(Command::Store, StoreCode::Verify, "tovin", "tovin.ken.small", "token-1", "");
    // The card and the package bring 50,000 each: the second token below adds the package's 50,000
    // alone.
    EXPECT_EQ(hub().bank.balance(lan.userId), before + 100'000) << "paid at once, before the consume answer";
    lan.takeAll();

    GameServer& restarted = killAndStart();
    TestClient again(restarted, "lan");
    again.takeAll();
    // The same card, and the same purchase sent again as a pending one after a login: told to be consumed, unpaid.
    again.send(Command::Card, CardCode::Verify, "viettel", "1234567890", "1111111111");
    EXPECT_EQ(again.takeAll(), "10011/49");
    again.send(Command::Store, StoreCode::Verify, "tovin", "tovin.ken.small", "token-1", "");
    again.take(Command::Store, StoreCode::Verify);
    // wait() serves the fixture's own server. The second one shares the clock, but its timers run
    // when the test calls them, as on the next line.
    wait(1s);
    restarted.runDueTimers();
    EXPECT_EQ(again.take(Command::Store, StoreCode::Consume).readStringUTF(), "tovin.ken.small");
    EXPECT_EQ(restarted.hub().bank.balance(lan.userId), before + 100'000);

    // Another purchase of the same package has a token of its own, and pays.
    again.send(Command::Store, StoreCode::Verify, "tovin", "tovin.ken.small", "token-2", "");
    EXPECT_EQ(restarted.hub().bank.balance(lan.userId), before + 150'000);
    // An empty token cannot be told from another purchase, so it pays nothing.
    again.send(Command::Store, StoreCode::Verify, "tovin", "tovin.ken.small", "", "");
    EXPECT_EQ(restarted.hub().bank.balance(lan.userId), before + 150'000) << "a purchase without a token";
}

TEST_F(Restart, TheDaysFreeSpinsAreNotGivenAgain) {
    // Uses up the turns until the server reports 0. The limit of 50 stops the test if using a spin
    // does not lower the count.
    for (int spins = 0; lan.ask(Command::Spin, SpinCode::FreeSpins, 3, 2).readInt() > 0; ++spins) {
        ASSERT_LT(spins, 50);
        lan.send(Command::Spin, SpinCode::UseSpin, 3, 2);
    }
    TestClient again(killAndStart(), "lan");
    EXPECT_EQ(again.ask(Command::Spin, SpinCode::FreeSpins, 3, 2).readInt(), 0);
    Message spin = again.ask(Command::Spin, SpinCode::UseSpin, 3, 2);
    // Steps over three integers to reach the flag that says whether a turn was taken.
    readLayout(spin, "iii");
    EXPECT_FALSE(spin.readBool()) << "no turn is taken";
}

class RestartLuckyBall : public Restart {
protected:
    static const league::Match& firstOpenMatch(GameServer& server) {
        const auto now = wallTimeIn<std::chrono::seconds>();
        for (const auto& tournament : server.service<LuckyBallService>()->league().tournaments()) {
            for (const auto& match : tournament.matches) {
                // The margin leaves out matches that have not kicked off but no longer take bets.
                if (now + league::kBettingCloses < match.kickOff) return match;
            }
        }
        // Throws instead of returning null, so callers can use the match without a check.
        throw std::logic_error("no match is open for bets");
    }
    static const league::Match* findMatch(GameServer& server, int matchId) {
        for (const auto& tournament : server.service<LuckyBallService>()->league().tournaments()) {
            const auto found = std::ranges::find(tournament.matches, matchId, &league::Match::id);
            if (found != tournament.matches.end()) return &*found;
        }
        return nullptr;
    }
};

TEST_F(RestartLuckyBall, ABetOnAMatchToComeStaysWithItsMatchAndIsPaidThere) {
    // A copy, kept to compare with what the second server loads from its own database.
    const league::Match match = firstOpenMatch(server());
    const league::Rate& rate = match.rates[5];
    ASSERT_TRUE(lan.ask(Command::LuckyBall, LuckyBallCode::Bet, rate.id, 2'000).readBool());
    // Read after the stake has left the balance, so the win is expected as the full payout on top.
    const Ken before = hub().bank.balance(lan.userId);

    GameServer& restarted = killAndStart();
    const league::Match* kept = findMatch(restarted, match.id);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->kickOff, match.kickOff);
    EXPECT_EQ(kept->rates[5].payoutTenths, rate.payoutTenths);
    EXPECT_FALSE(kept->isSettled());
    TestClient again(restarted, "lan");
    Message bets = again.ask(Command::LuckyBall, LuckyBallCode::Bets, 0, 500, 0, 0);
    EXPECT_EQ(bets.readInt(), 1);
    bets.readLong();
    EXPECT_EQ(bets.readInt(), rate.id);
    EXPECT_EQ(bets.readInt(), 2'000);
    // New matches follow the kept ones, under new ids.
    EXPECT_GT(firstOpenMatch(restarted).id, 0);

    auto& service = *restarted.service<LuckyBallService>();
    // Sets the very score that was bet on and ends the match now, so the payout does not hang on
    // chance.
    service.league().rig(match.id, rate.goalsA, rate.goalsB, wallTimeIn<std::chrono::seconds>());
    service.settleNow();
    EXPECT_EQ(restarted.hub().bank.balance(lan.userId), before + league::payoutOf(2'000, rate.payoutTenths));
}

TEST_F(RestartLuckyBall, AMatchThatEndedWhileTheServerWasDownIsSettledAsItStarts) {
    const league::Match match = firstOpenMatch(server());
    // A bet of 100 on each score on offer means that one of them wins, whichever result is drawn.
    // The sum paid then also shows that the others were not.
    for (const league::Rate& rate : match.rates) {
        ASSERT_TRUE(lan.ask(Command::LuckyBall, LuckyBallCode::Bet, rate.id, 100).readBool());
    }
    const Ken before = hub().bank.balance(lan.userId);
    // The server is down over the match: no timer of its runs.
    clock.advance(std::chrono::seconds(match.end - wallTimeIn<std::chrono::seconds>() + 1));

    GameServer& restarted = killAndStart();
    const league::Match* played = findMatch(restarted, match.id);
    ASSERT_TRUE(played);
    // No timer of the second server has been run, so the settling was part of its start.
    ASSERT_TRUE(played->isSettled());
    const auto won = std::ranges::find_if(played->rates, [&](const league::Rate& rate) {
        return rate.goalsA == played->resultA && rate.goalsB == played->resultB;
    });
    ASSERT_NE(won, played->rates.end());
    EXPECT_EQ(restarted.hub().bank.balance(lan.userId), before + league::payoutOf(100, won->payoutTenths));
}

TEST_F(Restart, AuctionBidsOnTheLotsCutOffArePaidBackAndThoseOfClosedLotsAreNot) {
    auto& auction = *server().service<AuctionService>();
    const auto now = wallTimeIn<std::chrono::milliseconds>();
    std::vector<int> open;
    for (const auto& lot : auction.house().lots()) {
        if (lot.isOpen(now)) open.push_back(lot.id);
    }
    // Two lots are needed: one to close before the kill and one to be cut off by it.
    ASSERT_GE(open.size(), 2U);
    const Ken before = hub().bank.balance(lan.userId);
    lan.send(*makeMessage(10071, 80004, "", std::int64_t{open[0]}, "NOR", 7.0));
    lan.send(*makeMessage(10071, 80004, "", std::int64_t{open[1]}, "BET", 3.0, 5.0));
    // The single bid costs its amount, 7. The range from 3 to 5 costs each value in it: 3, 4 and 5
    // make 12.
    ASSERT_EQ(hub().bank.balance(lan.userId), before - 7 - 12);
    // lan alone has bid on this lot, so closing it early pays out its prize.
    auction.house().closeEarly(open[0], now);
    auction.closeDue();
    const Ken prize = auction::prizes()[auction.house().find(open[0])->prize].ken;
    ASSERT_EQ(hub().bank.balance(lan.userId), before - 7 - 12 + prize);

    GameServer& restarted = killAndStart();
    // The 12 for the open lot are back. The 7 for the closed one stay spent and its prize stays
    // paid, so a start must not treat the two alike.
    EXPECT_EQ(restarted.hub().bank.balance(lan.userId), before - 7 + prize);
    EXPECT_EQ(restarted.hub().database.first(
                  &Row::nextText, "SELECT reason FROM ledger WHERE payee = ? ORDER BY id DESC LIMIT 1", lan.userId),
              "auction: cut off, paid back");
}

// A table game under way when the server dies: what the house held for it goes back to each player, and a game
// that holds nothing while it runs has moved no KEN.
TEST_F(Restart, ATableGameCutOffGivesBackWhatTheHouseHeldForIt) {
    struct Case {
        int gameId;
        int tickets;
    };
    // Game 10 sells tickets before the start, which the house holds as a pot; game 4 is played
    // here without any, so nothing is held and nobody's balance may differ.
    for (const auto [gameId, tickets] : {Case{10, 2}, Case{4, 0}}) {
        SCOPED_TRACE(gameId);
        lan.send(Command::System, SystemCode::GameType, gameId);
        lan.send(Command::Hall, HallCode::CreateRoom, kGroupId, kChannelId, "Ours", "", 4, 1'000);
        wait(10s);
        Room* room = server().service<RoomService>()->rooms().roomOf(lan.userId);
        ASSERT_TRUE(room && room->isReadyToStart()) << lan.takeAll();
        for (int ticket = 0; ticket < tickets; ++ticket) {
            // Each of these requests buys a ticket at the room's stake of 1,000.
            lan.send(Command::Room, Code(21), kGroupId, kChannelId, room->id());
        }
        lan.send(Command::Room, RoomCode::Start, kGroupId, kChannelId, room->id());
        wait(4s);
        ASSERT_TRUE(room->isPlaying());

        Ken pot = 0;
        // For the other game the cast gives null and the expected pot stays 0.
        if (const auto* loto = dynamic_cast<LotoRoom*>(room)) {
            pot = loto->pot();
            EXPECT_EQ(hub().stakes.heldFor("loto", room->id()), pot);
        }
        GameServer& restarted = killAndStart();
        Ken paidBack = 0;
        for (const Member* player : room->players()) {
            // The first server still runs with the tickets paid for, so the difference between the
            // two banks is what the start gave back. For lan that is 2,000 with two tickets.
            const Ken gain = restarted.hub().bank.balance(player->userId) - hub().bank.balance(player->userId);
            EXPECT_GE(gain, 0);
            if (player->userId == lan.userId) {
                EXPECT_EQ(gain, Ken{1'000} * tickets);
            }
            paidBack += gain;
        }
        EXPECT_EQ(paidBack, pot);
        // What the house holds is not part of the bank's total, so giving it back raises the total
        // by the pot.
        EXPECT_EQ(restarted.hub().bank.total(), hub().bank.total() + pot);

        // Leaves the table and lets it wind down, so that the next case can open a room with the
        // same player.
        lan.send(Command::Room, RoomCode::Leave, kGroupId, kChannelId, room->id());
        wait(30s);
        lan.takeAll();
    }
}

// A disk that fails while a Ngau Rua pot is paid out stands for a kill at that instant: the losers' stakes did not go
// to the house without the winner's share.
TEST_F(Restart, ADiceGameThatFailsAsItPaysOutMovesNoKen) {
    lan.send(Command::System, SystemCode::GameType, 4);
    lan.send(Command::Hall, HallCode::CreateRoom, kGroupId, kChannelId, "Ours", "", 4, 1'000);
    wait(10s);
    Room& room = *server().service<RoomService>()->rooms().roomOf(lan.userId);
    ASSERT_TRUE(room.isReadyToStart()) << lan.takeAll();
    // A TEMP trigger belongs to this connection and is not written to the database file, so the
    // copy starts without it. It fails the one insert that would pay the winner.
    hub().database.run(
        "CREATE TEMP TRIGGER full_disk BEFORE INSERT ON ledger WHEN NEW.reason = 'ngau rua pot'"
        " BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    lan.send(Command::Room, RoomCode::Start, kGroupId, kChannelId, room.id());
    // Taken after the start, at which the house tops up computer players who run low.
    std::map<int, Ken> before;
    for (const Member* player : room.players()) before[player->userId] = hub().bank.balance(player->userId);
    wait(30s);
    // No entry of the game is left, not even the losers' stakes booked before the failure: they
    // were undone together with the payment.
    ASSERT_EQ(hub().database.first(&Row::nextInt, "SELECT count(*) FROM ledger WHERE reason LIKE 'ngau rua%'"), 0);

    GameServer& restarted = killAndStart();
    for (const auto& [userId, ken] : before) EXPECT_EQ(restarted.hub().bank.balance(userId), ken) << userId;
    // Dropped so that the first server can write its ledger normally again while the fixture shuts
    // down.
    hub().database.run("DROP TRIGGER full_disk");
}

TEST_F(Restart, ASideBetRoundCutOffIsPaidBack) {
    startRace(2);
    // Throws that let no horse out keep lan's race standing still, so the side bet is what moves
    // lan's balance.
    race.scriptDice(lan.userId, std::vector<race::Dice>(9, {1, 2}));
    waitUntil([&] { return count(lan, RaceCode::SideBetOpen) > 0; });
    const Ken before = hub().bank.balance(lan.userId);
    request(lan, RaceCode::SideBet, true, 700);
    ASSERT_TRUE(lan.take(Command::Room, RaceCode::SideBet).readBool());
    ASSERT_EQ(hub().bank.balance(lan.userId), before - 700);
    // The kill comes before the round's result. The second server finds the stake held, with no
    // round left to decide it, and returns the 700.
    EXPECT_EQ(killAndStart().hub().bank.balance(lan.userId), before);
}

}  // namespace
}  // namespace tovin::server
