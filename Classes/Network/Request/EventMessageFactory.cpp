/*
 * Builds requests for part of a list; the message list travels under the chat command, so the chat
 * handler receives its reply.
 */
#include "Network/Request/EventMessageFactory.h"

namespace tovin {

MessagePtr EventMessageFactory::getEventListMessage(int gameId, int first, int count) {
    return makeMessage(MessageCommand::Event, EventSubcommand::GetEventList, gameId, first, count);
}

MessagePtr EventMessageFactory::getMessListMessage(int first, int count) {
    return makeMessage(MessageCommand::Chat, ChatSubcommand::MessList, first, count);
}

}  // namespace tovin
