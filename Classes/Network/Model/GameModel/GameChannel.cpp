/*
 * Reads one lobby channel, four ints and then the name, in the order in which the server writes
 * them.
 */
#include "Network/Model/GameModel/GameChannel.h"

namespace tovin {

Ref<GameChannel> GameChannel::parseChannel(Message& message) {
    auto channel = makeRef<GameChannel>();
    channel->groupId = message.readInt();
    channel->channelId = message.readInt();
    channel->spareValue1 = message.readInt();
    channel->spareValue2 = message.readInt();
    channel->name = message.readStringUTF();
    return channel;
}

}  // namespace tovin
