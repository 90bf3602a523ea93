// Dice games at the server, told by their messages: bets, the board in the start message, opening, and the KEN.
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/Tables/DiceRoom.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

// One player's entry of the board, in the order in which start() reads it. The bet stays 0 in the
// game whose board carries none.
struct BoardPlayer {
    int userId;
    int bet;
    dice::Dice dice;
    bool opened;
};

class DiceTable : public ServerTest {
protected:
    // Needs openRoom() first: the lookup goes by the room in which lan sits, and its result is
    // dereferenced.
    Room& room() { return *server().service<RoomService>()->rooms().roomOf(lan.userId); }

    void openRoom(int gameId, int seats, int stake) {
        // CreateRoom carries no game id, so the game is chosen before it.
        lan.send(Command::System, SystemCode::GameType, gameId);
        lan.send(Command::Hall, HallCode::CreateRoom, kGroupId, kChannelId, "Ours", "", seats, stake);
        // Time for the computer players to fill the seats and get ready. The inbox is then
        // emptied, so that later takes and counts see only what the test itself causes.
        wait(10s);
        ASSERT_TRUE(room().isReadyToStart()) << lan.takeAll();
        lan.inbox.clear();
    }

    template <class... Fields>
    void ask(Code subcommand, const Fields&... fields) {
        lan.send(Command::Room, subcommand, kGroupId, kChannelId, room().id(), fields...);
    }

    // The board that the start message carries.
    std::vector<BoardPlayer> start(bool withBets) {
        // Fields that no test compares are still read, since each one moves the reading on to the
        // next.
        ask(RoomCode::Start);
        Message started = lan.take(Command::Room, RoomCode::Start);
        EXPECT_TRUE(started.readBool());
        started.readInt();
        EXPECT_TRUE(started.readBool());
        std::vector<BoardPlayer> board(static_cast<std::size_t>(started.readInt()));
        for (BoardPlayer& player : board) {
            player.userId = started.readInt();
            // Only the game with bets has this number. Reading it in the other game would shift
            // each field after it.
            player.bet = withBets ? started.readInt() : 0;
            for (int& face : player.dice) face = started.readInt();
            started.readInt();
            player.opened = started.readBool();
        }
        EXPECT_FALSE(started.isCutOff());
        return board;
    }

    std::size_t count(Code subcommand, int userId) {
        // The lambda takes each message by value, so reading the user id does not move the reading
        // position of the one in the inbox, and a second count finds the same.
        return static_cast<std::size_t>(std::ranges::count_if(lan.inbox, [&](Message message) {
            return message.getSubcommand() == subcommand.value && message.readInt() == userId;
        }));
    }

    TestClient lan{server(), "lan"};
};

TEST_F(DiceTable, NgauCaiPaysEachBetAgainstTheOwnersHand) {
    openRoom(5, 4, 1000);
    ask(DiceCode::SetBet, 2000);
    EXPECT_EQ(lan.takeAll(), "10011/49") << "the owner places no bet";

    std::map<int, Ken> before;
    for (const Member* player : room().players()) before[player->userId] = hub().bank.balance(player->userId);
    const auto board = start(/*withBets*/ true);
    ASSERT_EQ(board.size(), 4u);
    const auto owner = std::ranges::find(board, lan.userId, &BoardPlayer::userId);
    ASSERT_NE(owner, board.end());

    ask(DiceCode::OpenDice, lan.userId);
    ask(DiceCode::OpenDice, lan.userId);
    EXPECT_EQ(count(DiceCode::OpenDice, lan.userId), 1u) << "a repeat is ignored";
    wait(20s);
    ASSERT_FALSE(room().isPlaying());
    for (const BoardPlayer& player : board) {
        EXPECT_EQ(count(DiceCode::OpenDice, player.userId), 1u) << "the computers open their dice";
        EXPECT_EQ(count(DiceCode::UpdateKen, player.userId), 1u);
    }

    Ken ownerGain = 0;
    // The owner plays against each bet on its own, so its gain is the others' gains with the sign
    // turned. With bets of 1000 won by a player and 2000 and 1000 lost, the owner gains 2000.
    for (const BoardPlayer& player : board) {
        if (player.userId == lan.userId) continue;
        EXPECT_GE(player.bet, 1000);
        const Ken gain = dice::beatsOwner(player.dice, owner->dice) ? player.bet : -player.bet;
        EXPECT_EQ(hub().bank.balance(player.userId) - before[player.userId], gain) << player.userId;
        ownerGain -= gain;
    }
    EXPECT_EQ(hub().bank.balance(lan.userId) - before[lan.userId], ownerGain);
}

TEST_F(DiceTable, NgauRuaGivesTheStakesToTheBestHandAndTheOwnerSetsTheStake) {
    openRoom(4, 3, 1000);
    const struct {
        int stake;
        bool taken;
    } stakes[] = {{0, false}, {200'001, false}, {5000, true}};
    // The accepted stake comes last, so 5000 is the one in force when the game starts.
    for (const auto& each : stakes) {
        ask(RoomCode::Stake, each.stake);
        Message answer = lan.take(Command::Room, RoomCode::Stake);
        EXPECT_EQ(answer.readBool(), each.taken) << each.stake;
    }
    EXPECT_EQ(room().settings().stake, 5000);

    std::map<int, Ken> before;
    for (const Member* player : room().players()) before[player->userId] = hub().bank.balance(player->userId);
    const auto board = start(/*withBets*/ false);
    // Here lan never opens its dice, so the game has to end by itself within this time.
    wait(30s);
    ASSERT_FALSE(room().isPlaying());

    std::vector<dice::Dice> hands;
    for (const BoardPlayer& player : board) hands.push_back(player.dice);
    const auto ranks = dice::ranks(hands);
    const auto winners = std::ranges::count(ranks, 1);
    // Each loser pays one stake. With three players and one winner the pot is 10,000; with two
    // winners it is 5000, or 2500 each.
    const Ken pot = 5000 * (std::ssize(board) - winners);
    for (std::size_t i = 0; i < board.size(); ++i) {
        const Ken gain = hub().bank.balance(board[i].userId) - before[board[i].userId];
        const Ken expected = ranks[i] == 1 ? pot / winners : -5000;
        // A pot that does not divide evenly leaves a rest smaller than the number of winners, so a
        // gain may be off the plain share by that much.
        EXPECT_NEAR(static_cast<double>(gain), static_cast<double>(expected), static_cast<double>(winners))
            << board[i].userId;
    }
}

}  // namespace
}  // namespace tovin::server
