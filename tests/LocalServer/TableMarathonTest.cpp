// Many table games in a row at the server, with a person whose turns all run out: the KEN total stays as it was.
#include "LocalServer/Rooms/RoomService.h"
#include "LocalServer/Tables/LotoRoom.h"
#include "tests/LocalServer/TestClient.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

class TableMarathon : public ServerTest {
protected:
    // The pot of Loto tickets lies with the house while the numbers are called.
    Ken heldByTheTable() {
        const auto* loto = dynamic_cast<LotoRoom*>(roomOfLan());
        return loto ? loto->pot() : 0;
    }

    Room* roomOfLan() { return server().service<RoomService>()->rooms().roomOf(lan.userId); }

    // Lan owns a room of computer players at a stake high enough for purses to run dry.
    void openRoom(int gameId, int stake) {
        lan.send(Command::System, SystemCode::GameType, gameId);
        lan.send(Command::Hall, HallCode::CreateRoom, kGroupId, kChannelId, "Ours", "", 4, stake);
        wait(10s);
        ASSERT_TRUE(roomOfLan());
    }

    // The house tops up whoever runs low as a game starts, so the total is taken after that.
    void playGames(int games) {
        for (int game = 0; game < games; ++game) {
            for (int steps = 0; !roomOfLan()->isReadyToStart() && steps < 100; ++steps) wait(1s);
            const Ken lacking = roomOfLan()->entryKen() - hub().bank.balance(lan.userId);
            if (lacking > 0) hub().bank.transfer(kHouse, lan.userId, lacking, "top up");
            lan.send(Command::Room, RoomCode::Start, kGroupId, kChannelId, roomOfLan()->id());
            const Ken total = hub().bank.total() + heldByTheTable();
            ASSERT_TRUE(roomOfLan()->isPlaying()) << "game " << game << ": " << lan.takeAll();
            for (int steps = 0; roomOfLan()->isPlaying() && steps < 10'000; ++steps) wait(*hub().timers.timeToNext());
            ASSERT_FALSE(roomOfLan()->isPlaying()) << "game " << game;
            ASSERT_EQ(hub().bank.total(), total) << "game " << game;
            lan.inbox.clear();
            // The computer players get ready again.
            wait(10s);
        }
    }

    TestClient lan{server(), "lan"};
};

TEST_F(TableMarathon, AThousandTienLenGamesKeepTheKenTotal) {
    openRoom(8, 20'000);
    playGames(1000);
}

TEST_F(TableMarathon, AThousandCountingGamesKeepTheKenTotal) {
    openRoom(11, 20'000);
    playGames(1000);
}

TEST_F(TableMarathon, AThousandLotoGamesKeepTheKenTotal) {
    openRoom(10, 20'000);
    playGames(1000);
}

TEST_F(TableMarathon, AThousandMauBinhGamesKeepTheKenTotal) {
    openRoom(9, 20'000);
    playGames(1000);
}

TEST_F(TableMarathon, AThousandNgauCaiGamesKeepTheKenTotal) {
    openRoom(5, 20'000);
    playGames(1000);
}

TEST_F(TableMarathon, AThousandNgauRuaGamesKeepTheKenTotal) {
    openRoom(4, 20'000);
    playGames(1000);
}

}  // namespace
}  // namespace tovin::server
