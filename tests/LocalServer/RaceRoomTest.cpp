/*
 * Plays races in a room through the messages clients send, and reads back what they are told.
 * RoomTest supplies the server, the signed-in player lan and race, through which tests script
 * dice, place horses and look at the phase. A turn passes from Throwing through Choosing to
 * Replaying, and waiting steps the clock so that timers carry it on. A position is 0 before the
 * start, 1 to 56 on the ring and -1 to -6 on the horse's own ladder; lan's horses start on 1 and
 * climb from 56.
 */
#include "LocalServer/Newcomers.h"
#include "tests/LocalServer/RoomTest.h"

namespace tovin::server {
namespace {

class Racing : public RoomTest {
protected:
    // The dice are scripted before the request, which would otherwise be thrown at random.
    // Choosing comes some time after the throw, hence the wait; it must be lan's turn.
    void throwDice(race::Dice dice) {
        race.scriptDice(lan.userId, {dice});
        request(lan, RaceCode::Throw);
        waitUntil([&] { return race.phase() == TurnPhase::Choosing; });
    }
    std::vector<int> takeNumbers(RaceCode code) { return numbersOf(lan.take(Command::Room, code)); }
};

TEST_F(Racing, TwoPeopleAndTwoComputerPlayersRaceToTheEndAndAgain) {
    TestClient minh(server(), "minh");
    create(lan, 4);
    join(minh, race.roomId());
    wait(5s);
    request(minh, RoomCode::PlayerReady);
    request(lan, RoomCode::Start);
    const Ken total = hub().bank.total();

    // The limit turns a race that never ends into a failure of the assertion below instead of a
    // hang.
    for (int steps = 0; race.isRacing() && steps < 50'000; ++steps) {
        for (TestClient* person : {&lan, &minh}) {
            if (race.playerInTurn() != person->userId) continue;
            if (race.phase() == TurnPhase::Throwing) request(*person, RaceCode::Throw);
            if (race.phase() != TurnPhase::Choosing) continue;
            auto previews = numbersOf(person->take(Command::Room, RaceCode::Previews));
            // Numbers 3 and 4 are the horse and the steps of the first move on offer, after the
            // player, the count of moves and the length of the first.
            request(*person, RaceCode::Move, previews.at(3), previews.at(4));
            ASSERT_EQ(race.phase(), TurnPhase::Replaying);
        }
        lan.inbox.clear();
        minh.inbox.clear();
        // Jumps straight to the next timer, so a whole race takes no real time. While a race runs
        // there must be a timer, or this has no value to read.
        wait(*hub().timers.timeToNext());
    }
    ASSERT_FALSE(race.isRacing());
    EXPECT_EQ(hub().bank.total(), total);
    auto stop = minh.take(Command::Room, RoomCode::Stop);
    EXPECT_EQ(stop.readInt(), 4);
    // The number read here is a user id: the one named has four horses home.
    EXPECT_EQ(race::horsesHome(race.positions().at(stop.readInt())), 4);

    request(minh, RoomCode::PlayerReady);
    wait(6s);
    request(lan, RoomCode::Start);
    EXPECT_TRUE(race.isRacing());
}

TEST_F(Racing, ACrazyRunIsToldKickByKickAndItsLastLegApart) {
    lan.send(Command::System, SystemCode::GameType, RaceGame::Crazy);
    startRace(2);
    const int me = lan.userId;
    const int rival = race.rivals().front();
    // lan's horse 1 stands on 52, with the rival's horse 2 one cell ahead and horse 0 three cells
    // ahead. A throw of 4 and 6 lets no horse out, so ten steps with horse 1 are the single
    // choice.
    race.place(me, {0, 52});
    race.place(rival, {55, 0, 53});
    // Enough for one kick at 100 and half of another, so the second kick takes the 50 that are
    // left.
    race.setBalance(rival, 150);
    const auto horse = hub().horses.team(me)[1];
    const auto had = static_cast<int>(horse.experience);
    const int points = findBreed(horse.breed)->experiencePerKick();

    throwDice({4, 6});
    // Ten steps from 52: four to the end cell 56, then six rungs to -6. The 8 counts the numbers
    // that follow it.
    EXPECT_EQ(takeNumbers(RaceCode::Previews), (std::vector{me, 1, 8, 1, 10, 11, 52, 10, 56, 13, -6}));
    request(lan, RaceCode::Move, 1, 10);
    // clang-format off
    EXPECT_EQ(takeNumbers(RaceCode::Move), (std::vector{me, 46, 1, 10,
        11, 52, 1, 53,  12, rival, 2,  15, me, 1, had, points, had + points,
        16, me, 100'000, 100, 100'100, rival, 150, -100, 50,
        11, 53, 2, 55,  12, rival, 0,  15, me, 1, had + points, points, had + 2 * points,
        16, me, 100'100, 50, 100'150, rival, 50, -50, 0}));
    // clang-format on
    EXPECT_EQ(takeNumbers(RaceCode::Move), (std::vector{me, 9, 1, 10, 11, 55, 7, 56, 13, -6, 14}));
    EXPECT_EQ(race.positions().at(rival), race::Positions{});
    EXPECT_EQ(hub().horses.find(horse.id)->experience, had + 2 * points);

    // Seven hops and more, and two kicks, must have been seen before the next turn.
    wait(6s);
    EXPECT_EQ(race.phase(), TurnPhase::Replaying);
}

TEST_F(Racing, RequestsOutOfPlaceChangeNothing) {
    startRace(2);
    TestClient watcher(server(), "watcher");
    join(watcher, race.roomId());
    race.place(lan.userId, {10});
    const auto before = race.positions();

    request(watcher, RaceCode::Throw);
    request(lan, RaceCode::Move, 0, 2);
    EXPECT_EQ(race.phase(), TurnPhase::Throwing);

    throwDice({2, 3});
    request(lan, RaceCode::Throw);
    request(watcher, RaceCode::Move, 0, 5);
    // With 5 thrown: a horse that has not started, a wrong number of steps, and horse numbers on
    // either side of 0 to 3.
    for (const auto& [horse, steps] : {std::pair{1, 5}, {0, 6}, {-1, 5}, {4, 5}}) {
        request(lan, RaceCode::Move, horse, steps);
    }
    request(lan, RaceCode::Move);
    lan.send(Command::Room, RaceCode::Move, kGroupId, kChannelId, race.roomId() + 1, 0, 5);
    EXPECT_EQ(race.positions(), before);

    request(lan, RaceCode::Move, 0, 5);
    // The repeated request finds the choice already made: the horse stands on 15 and not on 20.
    request(lan, RaceCode::Move, 0, 5);
    EXPECT_EQ(race.positions().at(lan.userId), race::Positions{15});
}

TEST_F(Racing, OneTimeOutCoversThrowAndChoice) {
    startRace(2);
    // The throw at second 10 does not restart the limit. At 14.5 the choice is still open, and at
    // 15 the server makes it and brings a horse out onto 1. Next time lan does nothing at all, so
    // the server both throws and moves: 1 and 2 lead to cell 4.
    race.scriptDice(lan.userId, {{6, 6}, {1, 2}});
    wait(10s);
    request(lan, RaceCode::Throw);
    wait(4500ms);
    EXPECT_EQ(race.phase(), TurnPhase::Choosing);
    wait(500ms);
    EXPECT_EQ(race.positions().at(lan.userId), race::Positions{1});
    wait(18s);
    EXPECT_EQ(race.positions().at(lan.userId), race::Positions{4});
}

TEST_F(Racing, ASideBetPaysEvenOnceARoundAndComesBackIfTheRaceEnds) {
    startRace(2);
    const auto bet = [&](bool big, int stake) {
        request(lan, RaceCode::SideBet, big, stake);
        return lan.take(Command::Room, RaceCode::SideBet).readBool();
    };
    const auto await = [&](RaceCode code) {
        // Clearing first matters, since a message left from an earlier round would end the wait at
        // once.
        lan.inbox.clear();
        waitUntil([&] { return count(lan, code) > 0; });
    };
    // 1 and 2 let no horse out, so lan's turns pass without a move while the rounds of bets go on.
    race.scriptDice(lan.userId, std::vector<race::Dice>(9, {1, 2}));
    // 6, 4 and 1 make 11, so big wins and small loses.
    race.scriptSideBet({6, 4, 1});
    race.scriptSideBet({6, 4, 1});
    EXPECT_FALSE(bet(true, 500));

    await(RaceCode::SideBetOpen);
    EXPECT_FALSE(bet(true, -500));
    // Refused in turn: a negative stake, one as large as the whole starting balance and, after a
    // good bet, a second one in the same round.
    EXPECT_FALSE(bet(true, kStartingKen));
    EXPECT_TRUE(bet(true, 500));
    EXPECT_FALSE(bet(true, 500));
    await(RaceCode::SideBetResult);
    EXPECT_EQ(takeNumbers(RaceCode::SideBetResult), (std::vector{8, 6, 4, 1, 1, lan.userId, 1, 500, 1000}));
    EXPECT_EQ(race.balance(lan.userId), kStartingKen + 500);

    await(RaceCode::SideBetOpen);
    EXPECT_TRUE(bet(false, 200));
    await(RaceCode::SideBetOpen);
    EXPECT_TRUE(bet(false, 7));
    race.makeLeave(race.rivals().front());
    // 500 won and 200 lost make 300. The open stake of 7 comes back as the race ends, and the
    // rival who left pays ten stakes.
    EXPECT_EQ(race.balance(lan.userId), kStartingKen + 300 + 10 * kStake);
}

TEST_F(Racing, ThoseWhoLeavePayTheWinnerAndNeverHoldTheRaceUp) {
    startRace(3);
    const auto rivals = race.rivals();
    const Ken total = hub().bank.total();
    race.scriptDice(lan.userId, {{1, 2}});
    request(lan, RaceCode::Throw);
    waitUntil([&] { return race.playerInTurn() == rivals[0]; });
    race.makeLeave(rivals[0]);
    EXPECT_EQ(race.playerInTurn(), rivals[1]);

    // Read after the first rival has left, yet 20 stakes are still to come: what leavers pay
    // reaches the winner when the race ends, not before.
    const Ken lastRivalHad = race.balance(rivals[1]);
    request(lan, RoomCode::Leave);
    EXPECT_EQ(race.balance(lan.userId), kStartingKen - 10 * kStake);
    EXPECT_EQ(race.balance(rivals[1]), lastRivalHad + 20 * kStake);
    EXPECT_EQ(hub().bank.total(), total);
}

TEST_F(Racing, ALostLineResumesAtTheChoiceAndTooLateLeadsOutOfTheRoom) {
    startRace(3);
    throwDice({6, 6});
    const auto loseLine = [&] { hub().clients.signOut(lan.onServer(), Departure::ConnectionLost); };
    const auto reconnect = [&] {
        lan.inbox.clear();
        lan.send(Command::System, SystemCode::Reconnect, true, lan.reconnectKey);
    };

    loseLine();
    // Two players remain, so the race goes on while lan is away and there is something to come
    // back to.
    race.makeLeave(race.rivals().front());
    EXPECT_EQ(hub().clients.interruptedGame(lan.userId), InterruptedGame::AsPlayer);
    reconnect();
    EXPECT_EQ(lan.takeAll(), "13001/911 10001/11005 10001/10002 10001/11003 10001/11006 10001/10008 10001/99");
    // The choices are not among the messages of the return; they follow a little later, once.
    wait(1300ms);
    EXPECT_EQ(count(lan, RaceCode::Previews), 1);
    // The double six brings a horse out, so a request for 12 steps ends on the start cell 1.
    request(lan, RaceCode::Move, 0, 12);
    EXPECT_EQ(race.positions().at(lan.userId), race::Positions{1});

    loseLine();
    wait(4min);
    reconnect();
    // The lucky ball's matches that ended meanwhile are settled as the player comes back.
    EXPECT_EQ(lan.takeAll(), "33333/1 13001/911 10001/10003");
}

TEST_F(Racing, TheKeepAliveLineIsNotPassedOn) {
    startRace(2);
    const auto isHeard = [&](const char* line) {
        lan.inbox.clear();
        request(lan, RoomCode::Chat, line);
        // The sender hears their own chat line, so lan's inbox shows whether it was passed on. The
        // text alone does not decide: the same line gets through at first and is dropped five
        // minutes later.
        return count(lan, RoomCode::Chat) == 1;
    };
    EXPECT_TRUE(isHeard("@:)"));
    wait(5min);
    EXPECT_FALSE(isHeard("@:)"));
    EXPECT_TRUE(isHeard(":)"));
}

}  // namespace
}  // namespace tovin::server
