/*
 * Builds GameHall messages that ask for a player's game record, for slices of two rankings and for
 * invitation bonuses. Each builder returns the message to its caller and keeps nothing.
 */
#include "Network/Request/GameProfileMessageFactory.h"

namespace tovin {

MessagePtr GameProfileMessageFactory::getGamePlayerProfileMesage(int userId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::GameProfile, userId);
}

// The message carries gameId ahead of the range although it is the last parameter: a call with
// first 0, count 20 and gameId 5 passes 5, 0, 20.
MessagePtr GameProfileMessageFactory::getTopPlayerListMessage(int first, int count, int gameId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::TopPlayers, gameId, first, count);
}

MessagePtr GameProfileMessageFactory::getTopFamePointPlayerListMessage(int first, int count) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::TopFamePoints, first, count);
}

MessagePtr GameProfileMessageFactory::getFacebookInviteBonusMessage() {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::FacebookInviteBonus);
}

MessagePtr GameProfileMessageFactory::getGoogleInviteBonusMessage() {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::GoogleInviteBonus);
}

MessagePtr GameProfileMessageFactory::getFacebookInviteFinalMessage() {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::FacebookInviteFinal);
}

}  // namespace tovin
