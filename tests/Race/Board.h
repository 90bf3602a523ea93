// The race screen, with the test playing the server's part.
#pragma once

#include "GameLayer/GameLayerScene.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Race/HorseRaceSubcommand.h"
#include "Network/Race/QNGameRoomManager.h"
#include "tests/Race/DrawnBoard.h"
#include "tests/Screen/ScreenTest.h"

namespace tovin::test {

// Builds a running race between two players and gives the tests their moves on it. Construction
// seats both players in the shared room manager and then shows the scene, so the screen is built
// over a room that is already filled. After that a test changes the board with put(), or feeds
// subcommands with tell(), and lets time pass so that the screen catches up. Results are read back
// with placeOf(), from the drawn figures and not from the room manager.
inline constexpr int kMe = 7;
inline constexpr int kRival = 8;
inline constexpr int kMySeat = 2;
inline constexpr int kRivalSeat = 3;

class Board : public ScreenTest {
protected:
    Board() {
        UserDefault::setBool("first", true);
        const auto race = makeRef<GameRoom>();
        race->playing = true;
        room.setGameRoom(race);
        seat(QNProfileManager::getInstance()->getMyProfile(), kMe, kMySeat);
        seat(makeRef<GamePlayerProfile>(), kRival, kRivalSeat);
        room.startGameBoard();
        room.setGameBoardSynced(true);
        scene = MainScene::show<GameLayerScene>();
        driver.sleep(1);
    }

    void seat(const Ref<GamePlayerProfile>& profile, int uid, int seatNumber) {
        profile->setUserId(uid);
        profile->setSeatNumber(seatNumber);
        room.setPlayerProfile(profile);
        room.getGameBoard()->setGamePlayerIdAtIndex(uid, seatNumber);
        for (int slot = 1; slot <= 4; ++slot) {
            const auto horse = makeRef<GameHorseProfile>();
            // Keeps the ids apart across players: 71 to 74 for kMe, 81 to 84 for kRival.
            horse->horseId = uid * 10 + slot;
            horse->metaId = 1;
            horse->equipIndex = slot;
            room.setUserHorse(uid, horse);
        }
    }

    template <class... Fields>
    void tell(Code subcommand, const Fields&... fields) {
        feed(MessageCommand::GameRoom, subcommand.value, fields...);
    }
    void tick() { driver.sleep(0.6F); }

    // Of horse 0, as the wire has it.
    static Record pathOf(int move, const Record& actions) {
        // The leading length counts values of four bytes, including the horse and the move: Move,
        // 30, 5, 35 is 16 bytes, so 2 + 4 = 6.
        return Record(2 + static_cast<int>(actions.bytes.size() / 4), 0, move, actions);
    }
    void put(int uid, int index, int position) {
        room.getGameBoard()->placeHorse(room.getGameBoard()->getPlayerHorse(uid, index), position);
        // placeHorse changes the model alone; this event is what makes the screen follow it.
        postSceneEvent(MessageCommand::GameRoom, HorseRaceSubcommand::SYNC_BOARD);
        tick();
    }
    void startReplay(const Record& actions) {
        tell(HorseRaceSubcommand::ACTION, kMe, pathOf(0, actions));
        tick();
    }
    void finishReplay() {
        driver.waitUntil([] { return !DrawnBoard().map->isReplaying(); }, "the end of the replay");
    }
    static std::optional<int> placeOf(int uid, int index = 0) {
        return DrawnBoard().positionOf(uid, uid == kMe ? kMySeat : kRivalSeat, index, kMySeat);
    }

    QNGameRoomManager& room = *QNGameRoomManager::getInstance();
};

}  // namespace tovin::test
