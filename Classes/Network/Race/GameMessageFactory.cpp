/*
 * Builds the requests by handing the current room, a subcommand and its arguments to
 * makeRoomRequest. Nothing is sent here: the caller gets the message, or null outside a room, and
 * must check for that. Both factories use the same room object and differ in their subcommands.
 */
#include "Network/Race/GameMessageFactory.h"

#include "Network/Race/HorseRaceSubcommand.h"
#include "Network/Race/QNGameRoomManager.h"
#include "Network/Room/RoomRequest.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// Fetched anew for each request, so a message is built from the room's state at that moment.
const RoomRoster& room() {
    return *QNGameRoomManager::getInstance();
}

}  // namespace

MessagePtr GameMessageFactory::throwDiceMessage() {
    return makeRoomRequest(room(), HorseRaceSubcommand::THROW_DICE);
}

MessagePtr GameMessageFactory::doHorseActionMessage(int horse, int move) {
    QNLog::writeLog("CONFIRM --- horse %d move %d\n", horse, move);
    return makeRoomRequest(room(), HorseRaceSubcommand::ACTION, horse, move);
}

// The side is passed on as a bool, unlike in the side game, so the two versions cannot simply be
// merged.
MessagePtr GameMessageFactory::sendMiniBet(bool big, int stake) {
    return makeRoomRequest(room(), HorseRaceSubcommand::MINI_BET, big, stake);
}

MessagePtr GameMessageFactory::answerNotEnoughKen(bool answer) {
    return makeRoomRequest(room(), HorseRaceSubcommand::NOT_ENOUGH_KEN, answer);
}

MessagePtr GameMessageFactory::answerNotEnoughHorse(bool answer) {
    return makeRoomRequest(room(), HorseRaceSubcommand::NOT_ENOUGH_HORSE, answer);
}

MessagePtr GameMessageFactory::updatePlayer() {
    return makeRoomRequest(room(), HorseRaceSubcommand::UPDATE_PLAYER);
}

MessagePtr GameMessageFactory::updateKen() {
    return makeRoomRequest(room(), HorseRaceSubcommand::UPDATE_KEN);
}

MessagePtr MiniGameMessageFactory::throwDiceMessage() {
    return makeRoomRequest(room(), SideGameSubcommand::SIDE_GAME_THROW_DICE);
}

// Here the side travels as an int.
MessagePtr MiniGameMessageFactory::sendMiniBet(bool big, int stake) {
    return makeRoomRequest(room(), SideGameSubcommand::SIDE_GAME_BET, big ? 1 : 0, stake);
}

}  // namespace tovin
