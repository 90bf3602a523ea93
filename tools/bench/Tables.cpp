/*
 * Takes the guest from the main menu to a table and back, partly through the game's own screens
 * and partly by reaching into the local server. A room is opened and filled on the server first,
 * then joined by a request from the client. The room handed back is the server's own, so waiting
 * on it follows the live game. Each trip starts from the main menu, which leaving a table
 * restores.
 */
#include "tools/bench/Tables.h"

#include "LocalServer/GameServer.h"
#include "LocalServer/LocalServer.h"
#include "LocalServer/Rooms/RoomService.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameRoomMessageFactory.h"
#include "Screen/MainScene.h"
#include "Screen/Routes.h"
#include "Support/QNSetting.h"

namespace tovin::bench {
// The benchmarks pick rows by index, so the order matters: `kTables[0]` has to stay the tienlen
// row.
const Table kTables[6] = {
    {"tienlen", "tlmn", GameId::TienLen, "TienLenScene", "CardSelectRoomScene"},
    {"counting", "tldl", GameId::TienLenCounting, "TienLenScene", "CardSelectRoomScene"},
    {"maubinh", "maubinh", GameId::MauBinh, "MauBinhScene", "CardSelectRoomScene"},
    {"loto", "loto", GameId::Loto, "LotoScene", "CardSelectRoomScene"},
    {"ngaucai", "cai", GameId::NgauCai, "NgauCaiScene", "NRSelectRoomScene"},
    {"ngaurua", "rua", GameId::NgauRua, "NgauRuaScene", "NRSelectRoomScene"},
};

namespace {

int me() {
    return QNProfileManager::getInstance()->getMyProfile()->getUserId();
}

server::RoomDirectory& rooms(GameDriver& driver) {
    return driver.server().game().service<server::RoomService>()->rooms();
}

}  // namespace

// From the main menu to the game's room list, by the picker.
void openRoomList(GameDriver& driver, const Table& table) {
    routes::openTableGamePicker(*MainScene::running());
    driver.tap(driver.key(table.key));
    // Four of the games share one room list scene, so the scene's name alone would not tell that
    // the right game was chosen.
    driver.waitUntil([&] { return QNSetting::getInstance()->getGameID() == table.gameId; }, "the game's name");
    driver.waitForScene(table.roomList);
    driver.waitFor(Target::picture("UI/Refresh.png"));
}

// A room of four seats, three of them taken by computer players, and the guest in the fourth.
server::Room& sitAtFourSeats(GameDriver& driver, const Table& table) {
    server::Room& room = rooms(driver).open(*rooms(driver).findGame(table.gameId), {"Bench", 4, 100});
    for (int seat = 1; seat < 4; ++seat) room.computers().seatOne();
    openRoomList(driver, table);
    // Joining by id leads to the room just filled, whatever else the list shows.
    sendRequest(GameRoomMessageFactory::joinRoomMessage(1, 0, room.id()));
    driver.waitForScene(table.scene);
    driver.sleep(2);
    return room;
}

void getReady(GameDriver& driver, const server::Room& room) {
    // The button depends on who owns the room, and the game is awaited on the server's side, not
    // on the screen.
    driver.tap(driver.key(room.ownerId() == me() ? "start" : "ready"));
    driver.waitUntil([&] { return room.isPlaying(); }, "the game");
}

// Back to the main menu, through the room list.
void leaveTable(GameDriver& driver, const Table& table) {
    driver.tap(Target::picture("UI/close.png"));
    driver.sleep(0.5F);
    // The confirming button may not appear, so it is looked for once after the half second instead
    // of being waited for.
    if (driver.find(Target::picture("UI/okbtn.png"))) driver.tap(Target::picture("UI/okbtn.png"));
    driver.waitForScene(table.roomList);
    driver.back();
    driver.waitForScene("MainMenuScene");
}

}  // namespace tovin::bench
