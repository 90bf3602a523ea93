/*
 * Tests the betting league in two layers. The League tests drive a league object directly with a
 * fixed seed and hand it the time, which makes closing times and settling exact. The LuckyBall
 * tests go through a running server with test clients: they send bets, settle matches and compare
 * the replies with the bank's balances and the service's own league. Replies are read field by
 * field, so the order of the reads is part of what is tested.
 */
#include "LocalServer/SideGames/LuckyBallService.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;
using namespace league;

constexpr std::int64_t kNow = 1'800'000'000;

// Returns the first match still taking bets, in the order of the tournaments, or null if there is
// none. The comparison is strict: a match whose betting closes at this very second no longer
// counts. The pointer leads into the league's own list, so it is of use only while that list stays
// as it is.
const Match* firstOpenMatch(const League& league, std::int64_t now) {
    for (const auto& tournament : league.tournaments()) {
        for (const auto& match : tournament.matches) {
            if (now + kBettingCloses < match.kickOff) return &match;
        }
    }
    return nullptr;
}

TEST(League, OffersEveryScoreOnceWithRatesThatPayMoreForTheLessLikely) {
    const League league(Random(7), kNow);
    // Gathered over all tournaments, not per match, so the count at the end also proves that no
    // two matches share a rate id.
    std::set<int> rateIds;
    for (const auto& tournament : league.tournaments()) {
        EXPECT_EQ(tournament.matches.size(), static_cast<std::size_t>(kComing));
        for (const auto& match : tournament.matches) {
            EXPECT_NE(match.teamA, match.teamB);
            EXPECT_FALSE(match.isSettled());
            std::set<std::pair<int, int>> scores;
            for (const auto& rate : match.rates) {
                rateIds.insert(rate.id);
                scores.insert({rate.goalsA, rate.goalsB});
            }
            EXPECT_EQ(scores.size(), 16U);
            // Looks up the rate of one score. The result of the search is used at once, so the
            // score must be among the match's rates.
            const auto payout = [&](int a, int b) {
                return std::ranges::find_if(match.rates, [&](const Rate& r) { return r.goalsA == a && r.goalsB == b; })
                    ->payoutTenths;
            };
            EXPECT_LT(payout(1, 1), payout(3, 3));
        }
    }
    EXPECT_EQ(rateIds.size(), 16U * kComing * league.tournaments().size());
    // Payouts are kept in tenths: 70 is shown without a decimal, 115 with one.
    EXPECT_EQ(payoutText(70), "x7");
    EXPECT_EQ(payoutText(115), "x11.5");
    // 333 x 11.5 is 3829.5, and the fraction is dropped.
    EXPECT_EQ(payoutOf(333, 115), 3829);
}

TEST(League, TakesBetsUntilTenMinutesBeforeKickOff) {
    League league(Random(7), kNow);
    const Match& match = *firstOpenMatch(league, kNow);
    const int rate = match.rates.front().id;
    struct Case {
        int stake;
        std::int64_t time;
        std::optional<BetRefusal> refusal;
    };
    // The last two cases stand one second apart: at the closing time itself a bet is late, a
    // second earlier it is taken.
    const Case cases[] = {
        {0, kNow, BetRefusal::BadStake},
        {-5, kNow, BetRefusal::BadStake},
        {kMaxStake + 1, kNow, BetRefusal::BadStake},
        {100, match.kickOff - kBettingCloses, BetRefusal::TooLate},
        {100, match.kickOff - kBettingCloses - 1, std::nullopt},
    };
    // Checking books nothing. The accepted stake of 100 in the last case must not count towards
    // the limit, or the two bets placed below would exceed it.
    for (const auto& [stake, time, refusal] : cases) {
        EXPECT_EQ(league.checkBet(1, rate, stake, time), refusal) << stake << " at " << time - match.kickOff;
    }
    EXPECT_EQ(league.checkBet(1, 4711, 100, kNow), BetRefusal::NoSuchRate);

    // Stakes on one score add up to one bet, under the same limit.
    const Bet first = league.placeBet(1, rate, kMaxStake - 100, kNow);
    const Bet again = league.placeBet(1, rate, 100, kNow + 5);
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.stake, kMaxStake);
    // Player 1 has now staked the maximum on this score, so even 1 more is refused. The limit is
    // per player, and player 2 can still bet.
    EXPECT_EQ(league.checkBet(1, rate, 1, kNow), BetRefusal::BadStake);
    EXPECT_EQ(league.checkBet(2, rate, 1, kNow), std::nullopt);
}

TEST(League, PlaysMatchesOnTheClockAndKeepsMoreComing) {
    League league(Random(7), kNow);
    std::int64_t now = kNow;
    // Jumps from one settling time to the next instead of waiting. The time is asked for anew in
    // each round, because settling moves it on.
    for (int round = 0; round < 12; ++round) {
        now = league.nextSettling();
        league.settle(now);
    }
    for (const auto& tournament : league.tournaments()) {
        // After twelve rounds each tournament must show a fixed number of played matches and have
        // its full number of coming ones, so settled matches are both replaced and cleared away.
        const auto played = std::ranges::count_if(tournament.matches, &Match::isSettled);
        EXPECT_EQ(played, kPlayedShown);
        EXPECT_EQ(tournament.matches.size() - played, static_cast<std::size_t>(kComing));
        for (const auto& match : tournament.matches) {
            if (match.isSettled()) {
                EXPECT_LE(match.end, now);
                EXPECT_LE(match.resultA, kMaxGoals);
            } else {
                EXPECT_GT(match.end, now);
            }
        }
    }
    EXPECT_TRUE(firstOpenMatch(league, now));
}

// The match list shows twelve bytes of each team's name.
TEST(League, NamesEveryTeamInFullInEveryLanguage) {
    for (const Team& team : teams()) {
        for (const auto language : {Language::English, Language::Vietnamese, Language::Chinese, Language::German}) {
            // The size counts bytes, not characters: in UTF-8 a Chinese character usually takes
            // three, which leaves room for four.
            const auto name = team.name.in(language);
            EXPECT_TRUE(!name.empty() && name.size() <= 12) << team.name.english << " " << name;
        }
    }
}

class LuckyBall : public ServerTest {
protected:
    LuckyBallService& service() { return *server().service<LuckyBallService>(); }
};

TEST_F(LuckyBall, PaysTheRightScoreAtItsRateAndTellsTheBettors) {
    TestClient winner(server(), "winner");
    TestClient loser(server(), "loser");
    const auto now = wallTimeIn<std::chrono::seconds>();
    const Match& match = *firstOpenMatch(service().league(), now);
    const Rate& twoOne =
        *std::ranges::find_if(match.rates, [](const Rate& r) { return r.goalsA == 2 && r.goalsB == 1; });
    const int matchId = match.id;

    // Empties both inboxes, so that the tournament list taken at the end is one sent after this
    // point.
    for (auto* client : {&winner, &loser}) client->takeAll();
    auto reply = winner.ask(Command::LuckyBall, LuckyBallCode::Bet, twoOne.id, 1'000);
    EXPECT_TRUE(reply.readBool());
    const std::int64_t betId = reply.readLong();
    EXPECT_EQ(reply.readInt(), twoOne.id);
    EXPECT_EQ(reply.readInt(), 1'000);
    // Rate ids are unique, so the next id is another rate and loses when the match ends 2:1.
    EXPECT_TRUE(loser.ask(Command::LuckyBall, LuckyBallCode::Bet, twoOne.id + 1, 1'000).readBool());
    // A new player starts with 100,000, and the stake is taken when the bet is placed, not when it
    // is settled.
    EXPECT_EQ(hub().bank.balance(winner.userId), 99'000);

    auto bets = winner.ask(Command::LuckyBall, LuckyBallCode::Bets, 0, 500, 0, 0);
    EXPECT_EQ(bets.readInt(), 1);
    EXPECT_EQ(bets.readLong(), betId);

    // Fixes the score and ends the match now, so that the outcome does not hang on chance. At a
    // rate of x7, for example, the winner would get 7,000 and end with 106,000, while the loser
    // gets nothing back.
    service().league().rig(matchId, 2, 1, now);
    service().settleNow();
    EXPECT_EQ(hub().bank.balance(winner.userId), 99'000 + payoutOf(1'000, twoOne.payoutTenths));
    EXPECT_EQ(hub().bank.balance(loser.userId), 99'000);
    for (auto* client : {&winner, &loser}) client->take(Command::LuckyBall, LuckyBallCode::Tournaments);
}

// The kick-offs of the matches in a list of the whole league.
std::vector<std::int64_t> kickOffsIn(Message list) {
    // The message comes by value, so reading it here leaves the caller's copy unread. Each list
    // starts with its count, and a match's kick-off is its third number. The fields in between
    // must still be read to reach the next match; a wrong layout would shift all that follows.
    std::vector<std::int64_t> kickOffs;
    for (int tournament = list.readInt(); tournament > 0; --tournament) {
        readLayout(list, "iiisss");
        for (int match = list.readInt(); match > 0; --match) {
            list.readInt();
            list.readInt();
            kickOffs.push_back(list.readInt());
            readLayout(list, "iiissssss[iiiis]");
        }
    }
    EXPECT_FALSE(list.isCutOff());
    return kickOffs;
}

TEST_F(LuckyBall, AnHourOnlineWithoutBettingAlwaysLeavesAMatchToBetOn) {
    TestClient watcher(server(), "watcher");
    std::vector<std::int64_t> kickOffs =
        kickOffsIn(watcher.ask(Command::LuckyBall, LuckyBallCode::Tournaments, 0, 100, 0, 0, true, true));
    int lists = 0;
    // Between lists the last known kick-offs are kept and tested against the moving clock, as a
    // client would see them that never asks again. The inbox is cleared each minute, so no list is
    // counted twice.
    for (int minute = 1; minute <= 60; ++minute) {
        wait(1min);
        for (auto& message : watcher.inbox) {
            if (message.getCommand() != 33333 || message.getSubcommand() != 1) continue;
            kickOffs = kickOffsIn(message);
            ++lists;
        }
        watcher.inbox.clear();
        const auto now = wallTimeIn<std::chrono::seconds>();
        EXPECT_TRUE(std::ranges::any_of(kickOffs, [&](std::int64_t kickOff) { return now + kBettingCloses < kickOff; }))
            << "nothing to bet on after " << minute << " minutes";
    }
    // A match ends every two minutes.
    EXPECT_GE(lists, 29);
}

TEST_F(LuckyBall, NamesTheTeamsInThePlayersLanguage) {
    const Tournament& tournament = service().league().tournaments().front();
    for (const auto language : {Language::English, Language::Vietnamese, Language::Chinese, Language::German}) {
        SCOPED_TRACE(static_cast<int>(language));
        // A device name for each language, so no client shares its player with another.
        TestClient client(server(), fmt::format("device {}", static_cast<int>(language)));
        client.send(Command::System, SystemCode::Language, static_cast<int>(language));
        client.takeAll();
        Message list = client.ask(Command::LuckyBall, LuckyBallCode::Matches, tournament.id, 0, 100, 0, 0, true);
        EXPECT_EQ(list.readInt(), tournament.id);
        // Stops the test if the counts differ, since the loop below reads one block of fields for
        // each match of the league.
        ASSERT_EQ(list.readInt(), static_cast<int>(tournament.matches.size()));
        for (const Match& match : tournament.matches) {
            readLayout(list, "iiiiii");
            const auto nameA = teams()[match.teamA].name.in(language);
            const auto nameB = teams()[match.teamB].name.in(language);
            EXPECT_EQ(list.readStringUTF(), fmt::format("{} - {}", nameA, nameB));
            list.readStringUTF();
            EXPECT_EQ(list.readStringUTF(), nameA);
            EXPECT_EQ(list.readStringUTF(), nameB);
            readLayout(list, "ss[iiiis]");
        }
        EXPECT_FALSE(list.isCutOff());
    }
}

TEST_F(LuckyBall, RefusesLateBetsAndStakesThatCannotBePaid) {
    TestClient client(server(), "device");
    const auto now = wallTimeIn<std::chrono::seconds>();
    const auto& first = service().league().tournaments().front().matches.front();
    // Makes sure that the first match has already closed for bets; otherwise the first case below
    // would not test a late bet.
    ASSERT_LE(first.kickOff, now + kBettingCloses);
    const int open = firstOpenMatch(service().league(), now)->rates.front().id;
    // Leaves the player 50 of the starting 100,000, so a stake of 100 cannot be paid while one of
    // 10 could.
    ASSERT_TRUE(hub().bank.transfer(client.userId, kHouse, 99'950, "test"));
    client.takeAll();

    // In turn: a closed match, more than the balance, a stake of nothing and an unknown rate. Each
    // must bring the same two messages and no others, and the checks after the loop show that no
    // money moved and no bet was kept.
    for (const auto& [rate, stake] : {std::pair{first.rates.front().id, 10}, {open, 100}, {open, 0}, {4711, 10}}) {
        client.send(Command::LuckyBall, LuckyBallCode::Bet, rate, stake);
        EXPECT_EQ(client.takeAll(), "10011/49 33333/18") << rate << ", " << stake;
    }
    EXPECT_EQ(hub().bank.balance(client.userId), 50);
    EXPECT_EQ(client.ask(Command::LuckyBall, LuckyBallCode::Bets, 0, 500, 0, 0).readInt(), 0);
}

}  // namespace
}  // namespace tovin::server
