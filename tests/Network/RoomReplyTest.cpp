// What holds in every room, whatever is played in it.
#include <limits>

#include "Network/Race/QNGameRoomManager.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/Network/RoomFixture.h"

namespace tovin::test {
namespace {

using testing::ElementsAre;

// The parameter is the game id. It is set in the constructor, so the roster is already that of the
// game when a test sends its first reply.
class EveryRoom : public RoomFixture, public testing::WithParamInterface<int> {
protected:
    EveryRoom() { play(GetParam()); }

    static bool isRace() { return GameId::isRace(GetParam()); }
    static RoomState& state() { return dynamic_cast<RoomState&>(*rosterOfGame(GetParam())); }
    // In a race, players come with their horses.
    static Record inRace(const Record& extra) { return isRace() ? extra : Record(); }

    // The own player joins a running game on seat 2, the rival sits on seat 3. For a race the four
    // zeros stand for no horses, background 0, match money 0 and no looks, and the single zero for
    // the rival's empty horse list.
    void sitDownWithRival() {
        expectResults({{10002, Record(joinRecord(2, true), inRace(Record(0, 0, 0, 0))), "true"},
                       {11003, Record(1, playerRecord(kRival, 3), inRace(Record(0))), "[Lan#8]"}});
    }
};

// Game 3 is left out because its join and player records are laid out differently.
INSTANTIATE_TEST_SUITE_P(Games, EveryRoom, testing::Values(2, 4, 5, 6, 7, 8, 9, 10, 11));

TEST_P(EveryRoom, JoiningFillsTheRosterOfThatGame) {
    expectResults({{10002, Record(false), "false"}});
    EXPECT_FALSE(state().getGameRoom());

    sitDownWithRival();
    EXPECT_TRUE(state().getGameRoom()->hasIdentity(1, 0, 33));
    EXPECT_TRUE(state().getGameRoom()->playing);
    EXPECT_FALSE(state().getObserverGame());
    // A race joined while it runs still lacks its board and waits for a sync. The other games
    // count as synced at once.
    EXPECT_EQ(state().getGameBoardSynced(), !isRace());
    EXPECT_THAT(state().getProfileKeys(), ElementsAre(kMe, kRival));
    EXPECT_EQ(state().getPlayerProfile(kMe), me());
    EXPECT_EQ(std::tuple(me()->getSeatNumber(), me()->getKen(), me()->getAuthor(), me()->ready),
              std::tuple(2, 1000, true, false));

    const auto rival = state().getCopyPlayerProfile(kRival);
    EXPECT_EQ(std::tuple(rival->getAvatar(), rival->level, rival->winCount, rival->loseCount, rival->ready,
                         rival->getSeatNumber(), rival->getKen()),
              std::tuple(3, 5, 11, 12, true, 3, 2000));
    // The values above match, but the copy must be an object of its own and not the one in the
    // roster.
    EXPECT_NE(rival, state().getPlayerProfile(kRival));

    expectResults({{11005, Record(kRival), "8"}});
    EXPECT_THAT(state().getProfileKeys(), ElementsAre(kMe));
}

TEST_P(EveryRoom, AWatcherHasNoSeat) {
    // The record names seat 3, yet the watcher ends up with 0. The race fields stop after the
    // match money, as a watcher's join carries no looks.
    expectResults({{12002, Record(joinRecord(3), inRace(Record(0, 4, 250))), "true"}});
    EXPECT_EQ(me()->getSeatNumber(), 0);
    EXPECT_TRUE(me()->observer);
    EXPECT_TRUE(state().getObserverGame());
    EXPECT_FALSE(state().getGameBoardSynced());
}

TEST_P(EveryRoom, NoticesAndSettingsReachTheRoomAndTheScreens) {
    const LogCapture log;
    expectResults({{102233, Record(true, 100), "100"}});  // before there is a room to change
    sitDownWithRival();
    // The refused 10006 and 102233 follow accepted ones, so the checks below also show that a
    // refusal leaves password and stake alone. Player 66 is not in the room: 10005 still reports
    // the id, while 11009 gives none. In game 5 the 19099 entry is three ints longer.
    expectResults({
        {10003, Record(true), "true"},
        {12003, Record(false), "false"},
        {10047, Record(true, 0), "true"},
        {10004, Record(true, kRival, "out", "ra"), "kick 8: out/ra"},
        {10042, Record(false, kMe, "idle", "im"), "kick 7: idle/im"},
        {10005, Record(false, kRival), "8"},
        {10005, Record(true, kStranger), "66"},
        {11006, Record(true), "true"},
        {10006, Record(true, "sesame"), "true"},
        {10006, Record(false), "none"},
        {102266, Record(true, "Barn"), "true"},
        {10007, Record(true, 3), "3"},
        {102233, Record(true, 900), "900"},
        {102233, Record(false), "none"},
        {11009, Record(true, kRival, 1), "8"},
        {11009, Record(true, kStranger, 1), "none"},
        {11009, Record(false), "none"},
        {10025, Record(kRival, "Lan", "hi"), "Lan#8: hi"},
        {11010, Record(), "none"},
        {12008, Record(), "none"},
        {19099, Record(1, 20, "Mai", 4, GetParam() == 5 ? Record(100, 0, 5) : Record()), "Mai#20"},
    });

    const auto room = state().getGameRoom();
    EXPECT_EQ(std::tuple(room->password, room->name, room->maxPlayers, room->betMoney),
              std::tuple("sesame", "Barn", 3, 900));
    EXPECT_FALSE(log.holds("sesame"));
    EXPECT_TRUE(state().getRoomReady());
    EXPECT_FALSE(state().getPlayerProfile(kRival)->ready);
    EXPECT_EQ(state().getPlayerProfile(kRival)->getSeatNumber(), 1);
    EXPECT_EQ(describe(state().getChatMessages()), "[Lan#8: hi]");

    // Level, id, name, avatar, stake, amount and game id, in that order. The amount is signed, so
    // -5 has to come through unchanged.
    const auto invitation = roomReply(18099, 1, 20, "Mai", 4, 100, -5, 6);
    const auto* host = invitation.getObject<GamePlayerProfile>();
    EXPECT_EQ(
        std::tuple(host->getInviteLevel(), host->getAvatar(), host->inviteStake, host->inviteAmount, host->getGameId()),
        std::tuple(1, 4, 100, -5, 6));
}

TEST_P(EveryRoom, TheOwnProfileLearnsWhoOwnsTheRoom) {
    sitDownWithRival();
    roomReply(11004, playerRecord(kMe, 2), inRace(Record(0, 0)));
    // The two rounds let the rival gain the mark and lose it again. Naming a new owner without
    // clearing the old one would fail in the second.
    for (const int owner : {kRival, kMe}) {
        roomReply(11008, owner, "");
        EXPECT_EQ(me()->getAuthor(), owner == kMe);
        EXPECT_EQ(state().getPlayerProfile(kRival)->getAuthor(), owner == kRival);
    }
}

TEST_P(EveryRoom, AGameEndsWithRanksAndARefusedStartIsNoStart) {
    sitDownWithRival();
    // The entry of player 66, who is not in the room, is left out of the result but must be read
    // to its end, or the rival's 21, 22 and 23 would land in the wrong fields.
    expectResults({{10044, Record(2, kStranger, 0, 2, 0, 0, 0, 0, kRival, 0, 0, 21, 22, 23, 2, 1, 2, 3, 4), "[Lan#8]"},
                   {10008, Record(false), "none"}});
    const auto rival = state().getPlayerProfile(kRival);
    EXPECT_EQ(rival->matchRank, isRace() ? 0 : 1);
    EXPECT_EQ(std::tuple(rival->inviteStake, rival->matchResult3, rival->matchResult4, rival->ready),
              std::tuple(21, 22, 23, false));
    // The join said that a game was running. The results end it, and the refused 10008 does not
    // start another.
    EXPECT_FALSE(state().getGameRoom()->playing);
}

TEST_P(EveryRoom, MadeUpCountsAndNumbersDoNoHarm) {
    sitDownWithRival();
    const int subcommands[] = {1,  2,   3,   4,     21,    22,    31,    32,    33,    39,   50,
                               99, 203, 300, 10002, 10008, 10044, 11003, 11004, 11009, 11005};
    // Read as counts, these values are huge or negative, so a loop or an allocation that believed
    // them would fail.
    for (const int wild : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1}) {
        Record flood;
        for (int field = 0; field < 40; ++field) flood.add(wild);
        for (const int subcommand : subcommands) {
            // The starts lead the reader to different depths: straight into the wild values, past
            // an accepted flag, or past the own id and a flag. That makes 3 x 21 x 3 = 189 replies
            // in one room, and each must still give exactly one event.
            for (const Record& start : {Record(), Record(true), Record(kMe, true)}) {
                EXPECT_EQ(feed(10001, subcommand, start, flood).size(), 1U) << subcommand;
            }
        }
    }
}

using AnyRoom = RoomFixture;

TEST_F(AnyRoom, AJoinThatIsCutShortLeavesTheRoomAsItWas) {
    const Record elsewhere(2, 0, 44, 4, 1, 0, 0, 100, true, "Hill", "x");
    const Record accepted(true, elsewhere, true, false, true, 4, Long{50});
    struct Case {
        int gameId;
        int subcommand;
        Record body;
    };
    // Race joins end with horses, background, match money and, for a player, the horses' looks.
    const Case cases[] = {
        {2, 10002,
         Record(accepted, 1,
                Record(Long{5}, 0, "Bay", 40, Long{}, 1, Long{}, 1, Long{}, Long{}, Long{}, Long{}, Long{}, Long{}), 6,
                70, 1, Long{5}, 3)},
        {6, 12002, Record(accepted, 0, 6, 70)},
        {7, 12002, Record(false, 6, 70)},
        {3, 10002, Record(true, elsewhere, 4, Long{50})},
        {8, 10002, accepted},
        {10, 12002, accepted},
    };
    for (const auto& [gameId, subcommand, body] : cases) {
        SCOPED_TRACE(fmt::format("game {}, subcommand {}", gameId, subcommand));
        play(gameId);
        RoomState& room =
            gameId == 3 ? *QNGameRoomManager::getInstance() : dynamic_cast<RoomState&>(*rosterOfGame(gameId));
        if (gameId == 3) {
            roomReply(10002, true, roomRecord(), 2, Long{1000});
        } else {
            // The race join leaves background 1 and match money 20, which differ from the 6 and 70
            // of the replies under test.
            roomReply(10002, joinRecord(2), GameId::isRace(gameId) ? Record(0, 1, 20, 0) : Record());
        }
        // Reads the state anew on each call. It dereferences the room, so there has to be one,
        // also after the refused join of game 7.
        const auto before = [&] {
            return std::tuple(room.getGameRoom(), room.getGameRoom()->getMatchMoney(), room.getBackground(),
                              room.getObserverGame(), room.getGameBoardSynced(), room.getProfileKeys(),
                              me()->getSeatNumber(), me()->getKen(), me()->getAuthor(), me()->observer);
        };
        const auto whole = before();
        // The first 8 bytes, command and subcommand, stay whole. Each shorter body must give an
        // event without an object. The ASSERT ends the test at the first change, since further
        // cuts would start from a spoilt state.
        for (Record cut(10001, subcommand, body); cut.bytes.size() > 8;) {
            cut.bytes.pop_back();
            EXPECT_FALSE(feed(cut).at(0).getObject()) << cut;
            ASSERT_EQ(before(), whole) << cut;
        }
        // The uncut body has to work, which shows that the cuts failed for their length and not
        // for their content.
        EXPECT_TRUE(feed(10001, subcommand, body).at(0).getObject());
        EXPECT_NE(before(), whole);
    }
}

using UnknownGame = RoomFixture;

TEST_F(UnknownGame, HasNoRosterAndItsRepliesAreDropped) {
    // 0 and 12 lie on either side of the ids that have a roster. The reply gives no event at all,
    // unlike a malformed one in a known game, which still gives one.
    for (const int gameId : {0, 12}) {
        play(gameId);
        EXPECT_EQ(rosterOfGame(gameId), nullptr);
        EXPECT_TRUE(feed(10001, 10003, true).empty());
    }
}

}  // namespace
}  // namespace tovin::test
