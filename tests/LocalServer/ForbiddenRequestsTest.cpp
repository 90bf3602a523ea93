// Requests that the rules forbid, whatever a client sends: each is refused and moves no KEN.
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/Services/GiftRules.h"
#include "LocalServer/Tables/NgauCaiRoom.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

// Calls the rule directly, without a server, so each limit can be tried at its exact edge.
TEST(GiftRules, AGiftIsFiftyThousandInHundredsToAFriendOrWithinTheTablesCap) {
    struct Case {
        gift::Giving giving;
        // Empty when the gift is allowed.
        std::optional<gift::Refusal> refusal;
    };
    // The fields are the amount, the giver's KEN, whether the receiver is a friend, and the stake
    // of a table they share, if they do. 49'900 is in hundreds but too small, and 50'050 large
    // enough but not in hundreds. With a stake of 1'000, a giver with 70'000 may give 70'000 - 10
    // × 1'000 = 60'000, so 60'100 is over.
    const Case cases[] = {
        {{50'000, 50'000, true, std::nullopt}, std::nullopt},
        {{49'900, 900'000, true, std::nullopt}, gift::Refusal::BadAmount},
        {{26, 900'000, true, std::nullopt}, gift::Refusal::BadAmount},
        {{50'050, 900'000, true, std::nullopt}, gift::Refusal::BadAmount},
        {{-100'000, 900'000, true, std::nullopt}, gift::Refusal::BadAmount},
        {{60'000, 900'000, false, std::nullopt}, gift::Refusal::NotAFriend},
        {{60'000, 50'000, true, std::nullopt}, gift::Refusal::OverCap},
        // At a table, a stranger too, but ten stakes stay with the giver.
        {{60'000, 70'000, false, 1'000}, std::nullopt},
        {{60'100, 70'000, true, 1'000}, gift::Refusal::OverCap},
        {{50'000, 40'000, false, 1'000}, gift::Refusal::OverCap},
    };
    for (const auto& [giving, refusal] : cases) {
        EXPECT_EQ(gift::check(giving), refusal)
            << giving.amount << " of " << giving.giversKen << (giving.sharedRoomStake ? " at a table" : "");
    }
    // 5'000 less ten stakes of 1'000 would be -5'000; the cap stops at 0.
    EXPECT_EQ(gift::capOf({0, 5'000, false, 1'000}), 0);
}

class Forbidden : public ServerTest {
protected:
    // The client must be in a room already, as the result is dereferenced unchecked.
    Room& roomOf(const TestClient& client) { return *server().service<RoomService>()->rooms().roomOf(client.userId); }

    // Sends the request, and expects it refused with the error message and every balance as it was.
    template <class... Fields>
    void expectRefused(TestClient& client, const std::vector<int>& users, const std::string& what, Code command,
                       Code subcommand, const Fields&... fields) {
        std::map<int, Ken> before;
        for (const int userId : users) before[userId] = hub().bank.balance(userId);
        // Empties the queue, so that what is taken after the request is the answer to it alone.
        client.takeAll();
        client.send(command, subcommand, fields...);
        // Compares the whole text, so a second message beside the refusal fails too, not just a
        // missing refusal.
        EXPECT_EQ(client.takeAll(), "10011/49") << what;
        for (const int userId : users) EXPECT_EQ(hub().bank.balance(userId), before[userId]) << what;
    }

    // Members are built after the ServerTest base, whose server they log in to, and destroyed
    // before it.
    TestClient lan{server(), "lan"};
    TestClient tom{server(), "tom"};
};

TEST_F(Forbidden, GiftsOutsideTheRulesAreRefusedAndMoveNoKen) {
    const int companion = hub().friends.of(lan.userId).front();
    // Makes the giver rich enough that the other amounts below are refused for the rule they name
    // and not for want of KEN.
    hub().bank.transfer(kHouse, lan.userId, 400'000, "test");
    // Read after the transfer, since the case that asks for 100 more than the giver has depends on
    // it.
    const Ken lans = hub().bank.balance(lan.userId);
    const struct {
        const char* what;
        int receiver;
        int amount;
    } lobby[] = {
        {"to a stranger outside any room", tom.userId, 60'000},
        {"below the least gift", companion, 26},
        {"not in hundreds", companion, 50'050},
        {"negative", companion, -60'000},
        {"more than the giver has", companion, static_cast<int>(lans) + 100},
        {"to nobody", 999'999, 60'000},
        {"to oneself", lan.userId, 60'000},
    };
    for (const auto& gift : lobby) {
        expectRefused(lan, {lan.userId, gift.receiver}, gift.what, Command::Profile, ProfileCode::GiveKen,
                      gift.receiver, gift.amount, "");
    }

    // At a table, ten stakes stay with the giver whoever receives.
    lan.send(Command::System, SystemCode::GameType, 8);
    lan.send(Command::Hall, HallCode::CreateRoom, kGroupId, kChannelId, "Ours", "", 4, 10'000);
    // Gives computer players time to take seats, one of whom is needed as the receiver.
    wait(10s);
    const Member* seated = nullptr;
    for (const Member* player : roomOf(lan).players()) {
        // Leaves out the companion, whose friendship would allow a gift anyway. The gift must be
        // allowed by the shared table.
        if (player->userId != lan.userId && player->userId != companion) seated = player;
    }
    ASSERT_TRUE(seated) << lan.takeAll();
    // The cap plus one step of a hundred. With 500'000 KEN the cap is 400'000, so 400'100 is
    // refused here and 400'000 goes through below.
    const int over = static_cast<int>(hub().bank.balance(lan.userId) - 10 * 10'000 + 100);
    expectRefused(lan, {lan.userId, seated->userId}, "over the table's cap", Command::Profile, ProfileCode::GiveKen,
                  seated->userId, over, "");
    const Ken theirs = hub().bank.balance(seated->userId);
    // Exactly the cap, which still holds because the refused attempt moved nothing. It shows that
    // the refusal was about the amount and not the receiver.
    lan.send(Command::Profile, ProfileCode::GiveKen, seated->userId, over - 100, "");
    EXPECT_EQ(hub().bank.balance(seated->userId), theirs + over - 100) << "the most that may go";
}

TEST_F(Forbidden, NgauCaiBetsOutsideTheStakeAndTheLimitsAreRefused) {
    // The game type is chosen before the room is created or joined, for each client on its own.
    tom.send(Command::System, SystemCode::GameType, 5);
    tom.send(Command::Hall, HallCode::CreateRoom, kGroupId, kChannelId, "Ours", "", 4, 1'000);
    lan.send(Command::System, SystemCode::GameType, 5);
    lan.send(Command::Room, RoomCode::Join, kGroupId, kChannelId, roomOf(tom).id(), "");
    wait(2s);
    // The cast to a reference throws if the room is of another kind, which ends the test here.
    auto& room = dynamic_cast<NgauCaiRoom&>(roomOf(tom));
    ASSERT_EQ(&room, &roomOf(lan));
    const struct {
        const char* what;
        int bet;
    } bets[] = {
        {"one KEN", 1},
        {"below the room's stake", 999},
        {"nothing", 0},
        {"negative", -5'000},
        {"above the most a bet may be", 200'001},
        {"more than the player has", static_cast<int>(hub().bank.balance(lan.userId)) + 1'000},
    };
    for (const auto& bet : bets) {
        expectRefused(lan, {lan.userId, tom.userId}, bet.what, Command::Room, DiceCode::SetBet, kGroupId, kChannelId,
                      room.id(), bet.bet);
        // The bet stays at the room's stake, which stands although lan has set none: a refused
        // amount must neither replace nor clear it.
        EXPECT_EQ(room.betOf(lan.userId), 1'000) << bet.what;
    }
    lan.send(Command::Room, DiceCode::SetBet, kGroupId, kChannelId, room.id(), 1'000);
    // An accepted bet from the same player in the same room shows that bets were open, so the
    // refusals above came from their amounts. It also replaces the bet of 1'000 just sent and is
    // not added to it, which would give 21'000.
    lan.send(Command::Room, DiceCode::SetBet, kGroupId, kChannelId, room.id(), 20'000);
    EXPECT_EQ(room.betOf(lan.userId), 20'000);
}

}  // namespace
}  // namespace tovin::server
