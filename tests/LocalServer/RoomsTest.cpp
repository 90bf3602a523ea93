/*
 * Sends room requests as one or more clients and checks both what comes back and what the room
 * then looks like through RaceControls. Answers are compared as the text of takeAll(), so their
 * order counts, and the inbox is cleared before a request whose answers are to be compared whole.
 * Time moves only through wait() and the helpers built on it, so delays of a minute cost no real
 * waiting.
 */
#include "LocalServer/Rooms/RoomService.h"
#include "tests/LocalServer/RoomTest.h"

namespace tovin::server {
namespace {

using Rooms = RoomTest;

// Both messages matter. 10001/10002 also opens a successful quick join, so it does not mean a
// refusal by itself, and 10011/49 alone is what a refused owner's request gets.
constexpr const char* kRefusedEntry = "10011/49 10001/10002";

// Runs nine rounds, three modes by three purses, on one login. The Leave at the end of a round
// takes Lan out of the room, so the next quick join starts from outside again.
TEST_F(Rooms, QuickJoinLeadsToTheDiceWithinSecondsInEveryModeAndForEveryPurse) {
    for (const auto mode : {RaceGame::Classic, RaceGame::Crazy, RaceGame::Vip}) {
        for (const Ken balance : {Ken{200}, Ken{100'000}, Ken{5'000'000'000}}) {
            SCOPED_TRACE(fmt::format("game {} with {} KEN", static_cast<int>(mode), balance));
            lan.send(Command::System, SystemCode::GameType, mode);
            race.setBalance(lan.userId, balance);
            lan.inbox.clear();
            lan.send(Command::Room, RoomCode::QuickJoin, 0);
            EXPECT_TRUE(lan.takeAll().starts_with("10001/10002 10001/11003 10001/11006"));
            wait(1s);
            request(lan, RoomCode::PlayerReady);
            // Five seconds replace the default thirty, as the speed of getting to the first turn
            // is part of what is tested.
            waitUntil([&] { return race.playerInTurn() == lan.userId; }, 5s);
            EXPECT_EQ(race.rivals().size(), 3U);
            request(lan, RoomCode::Leave);
        }
    }
}

TEST_F(Rooms, APasswordAndEnoughKenLetASecondPersonTakeAComputerPlayersSeat) {
    TestClient minh(server(), "minh");
    create(lan, 2, "carrot");
    wait(5s);

    // The raw bytes of the list are searched, so the password would be found in whichever field it
    // had slipped into.
    const auto list = minh.ask(Command::Hall, HallCode::RoomList, kGroupId, kChannelId).getBody();
    EXPECT_EQ(std::string(list.begin(), list.end()).find("carrot"), std::string::npos);
    minh.inbox.clear();
    join(minh, race.roomId(), "*");
    EXPECT_EQ(minh.takeAll(), kRefusedEntry);

    // Entry takes twenty times the stake: at a stake of 100, a purse of 1999 is refused and one of
    // 2000 gets in. The password is right both times, so the purse alone decides.
    race.setBalance(minh.userId, 20 * kStake - 1);
    minh.inbox.clear();
    join(minh, race.roomId(), "carrot");
    EXPECT_EQ(minh.takeAll(), kRefusedEntry);

    race.setBalance(minh.userId, 20 * kStake);
    join(minh, race.roomId(), "carrot");
    // The room has two seats, so Minh as the sole rival means that the computer player has given
    // up its place.
    EXPECT_EQ(race.rivals(), std::vector{minh.userId});

    // People now hold both seats, and no computer player is left to make way.
    TestClient third(server(), "third");
    third.inbox.clear();
    join(third, race.roomId(), "carrot");
    EXPECT_EQ(third.takeAll(), kRefusedEntry);
}

TEST_F(Rooms, ImpossibleRoomsAreRefused) {
    // The largest stake still fits an int, but twenty times that, 40,000,000,000, does not fit in
    // 32 bits.
    for (const auto& [seats, stake] : {std::pair{1, 10}, {5, 10}, {4, -1}, {4, 5'001}, {4, 2'000'000'000}}) {
        lan.inbox.clear();
        create(lan, seats, "", stake);
        EXPECT_EQ(lan.takeAll(), kRefusedEntry) << seats << " seats at " << stake;
    }
}

TEST_F(Rooms, OnlyTheOwnerStartsAndKicksAndTheRoomPassesOn) {
    TestClient minh(server(), "minh");
    create(lan, 3);
    join(minh, race.roomId());
    wait(5s);
    lan.inbox.clear();
    // Minh sits in the room but has not sent PlayerReady yet, so even the owner cannot start.
    request(lan, RoomCode::Start);
    EXPECT_EQ(lan.takeAll(), "10011/49 10001/11006");

    request(minh, RoomCode::PlayerReady);
    minh.inbox.clear();
    // Three requests that belong to the owner, sent by a guest, bring one refusal each and nothing
    // else.
    request(minh, RoomCode::Start);
    request(minh, RoomCode::Kick, lan.userId);
    request(minh, RoomCode::Password, "mine");
    EXPECT_EQ(minh.takeAll(), "10011/49 10011/49 10011/49");

    request(lan, RoomCode::Leave);
    // take() searches the inbox by number, so these two checks hold in whatever order the messages
    // came.
    EXPECT_EQ(minh.take(Command::Room, RoomCode::Owner).readInt(), minh.userId);
    EXPECT_TRUE(minh.take(Command::Room, RoomCode::RoomReady).readBool());

    // The id comes from Minh's side, because Lan has left and has no room to look up.
    join(lan, raceOf(minh).roomId());
    request(minh, RoomCode::Kick, lan.userId);
    EXPECT_EQ(count(lan, RoomCode::Kick), 1);
    EXPECT_FALSE(race.isInRoom());

    // Whoever keeps another person waiting goes too.
    join(lan, raceOf(minh).roomId());
    // Lan is back but never sends PlayerReady. The wait outlasts the patience of the room, and Lan
    // goes while Minh stays.
    wait(70s);
    EXPECT_EQ(count(lan, RoomCode::KickIdle), 1);
    EXPECT_TRUE(raceOf(minh).isInRoom());
}

TEST_F(Rooms, InvitationsFromTheListOpenARoomForAllWhoAccept) {
    TestClient minh(server(), "minh");
    minh.send(Command::System, SystemCode::GameType, RaceGame::Vip);
    minh.inbox.clear();
    // Accepts an invitation that nobody has sent. The same request succeeds further down, once Lan
    // has invited Minh.
    minh.send(Command::Room, RoomCode::Invitation, 0, lan.userId, true);
    EXPECT_EQ(minh.takeAll(), kRefusedEntry);

    // The last checks need this computer player among the rivals, so refusals are set to zero
    // before it is invited.
    server().service<RoomService>()->setComputerRefusals(0);
    const int computerFriend = hub().computerPlayers.front();
    lan.send(Command::Room, RoomCode::Invite, 0, computerFriend);
    lan.send(Command::Room, RoomCode::Invite, 0, minh.userId);
    wait(10s);
    minh.send(Command::Room, RoomCode::Invitation, 0, lan.userId, true);
    // Minh had chosen another game, so 10011/59 comes ahead of the entry into the room.
    EXPECT_TRUE(minh.takeAll().starts_with("10001/18099 10011/59 10001/10002"));
    const auto rivals = race.rivals();
    EXPECT_EQ(std::ranges::count(rivals, computerFriend), 1);
    EXPECT_EQ(std::ranges::count(rivals, minh.userId), 1);
}

TEST_F(Rooms, AListedRaceRunsOnlyWhileItIsWatched) {
    auto& directory = server().service<RoomService>()->rooms();
    const auto listed = directory.roomsOf(*directory.findGame(kDefaultGameId));
    const int roomId = (*std::ranges::find_if(listed, &Room::isPlaying))->id();
    // An empty purse shows that watching a race costs nothing, unlike taking a seat.
    race.setBalance(lan.userId, 0);
    lan.inbox.clear();
    join(lan, roomId);
    EXPECT_EQ(lan.takeAll(), "10001/12002 10001/11003 10001/11006 10001/10008 10001/99");

    const auto atFirst = race.positions();
    wait(60s);
    EXPECT_NE(race.positions(), atFirst);
    EXPECT_EQ(count(lan, RaceCode::Previews), 0);

    lan.send(Command::System, SystemCode::Logout);
    // With the only watcher gone no timer may remain, or the race would still be running for
    // nobody.
    EXPECT_EQ(hub().timers.timeToNext(), std::nullopt);
}

TEST_F(Rooms, AWatcherIsOfferedTheSeatThatARaceLeavesFree) {
    startRace(2);
    TestClient minh(server(), "minh");
    join(minh, race.roomId());
    // A room for two has a single rival, so its leaving frees the one seat that Minh can be
    // offered.
    race.makeLeave(race.rivals().front());
    minh.take(Command::Room, RoomCode::SeatOffer);
    request(minh, RoomCode::SeatOffer, true);
    EXPECT_TRUE(minh.take(Command::Room, RoomCode::Join).readBool());
    EXPECT_EQ(race.rivals(), std::vector{minh.userId});
}

}  // namespace
}  // namespace tovin::server
