// The rankings and the computer players' invitations, as the server sends them.
#include "LocalServer/Rooms/RoomService.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;
using SocialServer = ServerTest;

// Results are recorded under this number, and the ranking requests must name the same one to find
// them.
constexpr int kClassicRace = 2;

// One decoded answer. rows is the count the server announced, and the own fields come from the
// extra row at the end, which is there even when rows is 0.
struct Ranking {
    int rows = 0;
    std::vector<int> userIds;
    int ownRank = 0;
    int ownUserId = 0;
};

// Rows of id, name, avatar and a record of int, int, long, long, then the own rank and row.
Ranking readPlayers(Message message) {
    Ranking ranking;
    // Fields have no names in the message, so each one must be read in its order even when its
    // value is not needed. Skipping one would shift all that follow.
    const auto readRow = [&] {
        const int userId = message.readInt();
        message.readStringUTF();
        message.readInt();
        message.readInt();
        message.readInt();
        message.readLong();
        message.readLong();
        return userId;
    };
    ranking.rows = message.readInt();
    for (int row = 0; row < ranking.rows; ++row) ranking.userIds.push_back(readRow());
    ranking.ownRank = message.readInt();
    ranking.ownUserId = readRow();
    EXPECT_FALSE(message.isCutOff());
    return ranking;
}

TEST_F(SocialServer, PlayerRankingsSliceTheStandingsAndAlwaysEndWithTheAsker) {
    TestClient me(server(), "me");
    const auto now = wallTimeIn<std::chrono::seconds>();
    // The player at place p gets p + 1 wins: index 0 has one and index 11 has twelve. The
    // standings thus run backwards through computerPlayers, with index 11 on top.
    for (int place = 0; place < 12; ++place) {
        for (int win = 0; win <= place; ++win)
            hub().results.record(kClassicRace, hub().computerPlayers[place], true, now);
    }
    // Twenty days back lies outside the week but inside the month. The month therefore holds 13
    // players and the week 12.
    hub().results.record(kClassicRace, me.userId, true, now - 20 * 24 * 3600);

    const struct {
        int subcommand;
        int first;
        int count;
        int rows;
        int ownRank;
    } cases[] = {
        {10009, 0, 10, 10, -1},  // the week leaves out the old win
        {10010, 0, 10, 10, 13},  // the month has it, behind everybody
        {10009, 11, 10, 1, -1}, {10009, 40, 10, 0, -1}, {10010, 0, 1000, 13, 13}, {10010, 0, -3, 0, 13},
    };
    // From place 11 the week's 12 players leave one row, and from 40 none. A count of 1000 is cut
    // to the 13 there are, and -3 gives no rows, yet the own rank still arrives.
    for (const auto& each : cases) {
        SCOPED_TRACE(fmt::format("{} from {} for {}", each.subcommand, each.first, each.count));
        const auto ranking = readPlayers(me.ask(Command::Hall, each.subcommand, each.first, each.count, kClassicRace));
        EXPECT_EQ(ranking.rows, each.rows);
        EXPECT_EQ(ranking.ownRank, each.ownRank);
        EXPECT_EQ(ranking.ownUserId, me.userId);
        // front() on an empty list is undefined, and a slice that starts later does not begin with
        // the winner.
        if (each.first == 0 && each.rows > 0) {
            EXPECT_EQ(ranking.userIds.front(), hub().computerPlayers[11]);
        }
    }
    // All time puts the game first.
    EXPECT_EQ(readPlayers(me.ask(Command::Hall, 40002, kClassicRace, 0, 5)).rows, 5);
    // Nothing was recorded for game 8, so it has no rows, though the asker's own row still
    // follows.
    EXPECT_EQ(readPlayers(me.ask(Command::Hall, 40002, 8, 0, 5)).rows, 0);
}

TEST_F(SocialServer, LuckyBallWinnersAreRankedByWhatTheirBetsPaid) {
    TestClient me(server(), "me");
    const int big = hub().computerPlayers[0];
    const int small = hub().computerPlayers[1];
    // Two wins of 200 make 400 and must outrank a single win of 300, so the order proves that
    // payments are added up per player.
    ASSERT_TRUE(hub().bank.transfer(kHouse, small, 300, "lucky ball win"));
    ASSERT_TRUE(hub().bank.transfer(kHouse, big, 200, "lucky ball win"));
    ASSERT_TRUE(hub().bank.transfer(kHouse, big, 200, "lucky ball win"));
    // The largest payment of all has another reason text and must not count, which is why the
    // asker ends up with rank -1 below.
    ASSERT_TRUE(hub().bank.transfer(kHouse, me.userId, 5'000, "race"));

    // All payments were made just now, so the four periods must give the same answer.
    for (const int period : {20, 21, 22, 23}) {
        SCOPED_TRACE(period);
        Message reply = me.ask(Command::LuckyBall, period, 1, 10);
        ASSERT_EQ(reply.readInt(), 2);
        for (const auto& [userId, won] : {std::pair{big, 400}, {small, 300}}) {
            EXPECT_EQ(reply.readInt(), userId);
            reply.readStringUTF();
            reply.readInt();
            EXPECT_EQ(reply.readLong(), won);
        }
        EXPECT_EQ(reply.readInt(), -1);
        EXPECT_EQ(reply.readInt(), me.userId);
    }
}

TEST_F(SocialServer, TopKenCountsFromOne) {
    TestClient me(server(), "me");
    const auto richest = hub().accounts.richest();
    // Here 1 asks for the richest player, whereas the player rankings above count their first row
    // from 0.
    Message reply = me.ask(Command::Hall, 10008, 1, 2);
    ASSERT_EQ(reply.readInt(), 2);
    EXPECT_EQ(reply.readInt(), richest[0].id);
}

TEST_F(SocialServer, AComputerPlayerInvitesAndTheJoinFollowsTheGame) {
    TestClient me(server(), "me");
    me.ask(Command::Hall, 10000);
    // Clears the inbox, so that after the invitation is taken out, the front message is the first
    // answer to accepting it.
    me.takeAll();
    ASSERT_TRUE(server().service<RoomService>()->inviteByComputer(me.userId));
    Message invitation = me.take(Command::Room, 18099);
    // The host's id is the second field, so the one before it has to be read first.
    invitation.readInt();
    const int hostId = invitation.readInt();
    EXPECT_TRUE(hub().isComputer(hostId));

    me.send(Command::Room, 18099, 0, hostId, true);
    EXPECT_EQ(me.inbox.front().getCommand(), 10011);
    EXPECT_EQ(me.inbox.front().getSubcommand(), 59);
    const Room* room = server().service<RoomService>()->rooms().roomOf(me.userId);
    ASSERT_NE(room, nullptr);
    EXPECT_NE(room->find(hostId), nullptr);
    EXPECT_FALSE(server().service<RoomService>()->inviteByComputer(me.userId)) << "not while in a room";
}

TEST_F(SocialServer, TheMailHoldsTheTeamsWelcome) {
    TestClient me(server(), "me");
    Message inbox = me.ask(Command::Chat, 110, 0, 10);
    ASSERT_EQ(inbox.readInt(), 1);
    // Five fields stand before the text and are read just to reach it.
    inbox.readLong();
    inbox.readLong();
    inbox.readInt();
    inbox.readInt();
    inbox.readLong();
    const std::string text = inbox.readStringUTF();
    // Either language passes, since the test does not choose one.
    EXPECT_TRUE(text.starts_with("Welcome to the fair!") || text.starts_with("Chào mừng đến hội làng!")) << text;
    EXPECT_FALSE(inbox.isCutOff());
}

// The client adds whoever a notice names, so befriending a friend again must name nobody.
TEST_F(SocialServer, BefriendingAFriendAgainAddsNobody) {
    TestClient me(server(), "me");
    const int other = hub().computerPlayers.back();
    Message first = me.ask(Command::Friend, 93, other);
    EXPECT_TRUE(first.readBool());
    EXPECT_EQ(first.readInt(), other);
    // Drops whatever else the first request brought, so the empty inbox checked below speaks for
    // the second request alone.
    me.takeAll();

    Message again = me.ask(Command::Friend, 93, other);
    EXPECT_FALSE(again.readBool());
    EXPECT_EQ(me.takeAll(), "");
    EXPECT_EQ(std::ranges::count(hub().friends.of(me.userId), other), 1);
}

}  // namespace
}  // namespace tovin::server
