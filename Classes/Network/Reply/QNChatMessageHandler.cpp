/*
 * Takes chat replies apart by subcommand, stores what they carry and then posts one scene event
 * per reply. Single chat lines go to the chat manager and also travel with the event. Lists only
 * replace the stored ones, so their event has a null model and a scene has to look in the manager.
 */
#include "Network/Reply/QNChatMessageHandler.h"

#include "Network/Manager/QNChatManager.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/QNSceneCallback.h"
#include "Network/Subcommands.h"

namespace tovin {
namespace {

// Messages are shown among the events, so they get ids and a type that events do not use.
constexpr std::uint32_t kMessIdOffset = 1000;
constexpr int kMessEventType = 1000;

Ref<QNGameEvent> parseMess(Message& message) {
    auto mess = makeRef<QNGameEvent>();
    // The sum is made in unsigned 32 bits, where overflow wraps instead of being undefined: a
    // server id of 5 becomes 1005.
    mess->setEventId(static_cast<int>(static_cast<std::uint32_t>(message.readLong()) + kMessIdOffset));
    mess->setEventType(kMessEventType);
    // These four values are read only to move past them; dropping or reordering one would shift
    // the string that follows.
    message.readLong();
    message.readInt();
    message.readInt();
    message.readLong();
    mess->setDescriptionEn(message.readStringUTF());
    mess->setDescriptionVi(mess->getDescriptionEn());
    return mess;
}

void processMessList(Message& message) {
    auto list = readList(message, parseMess);
    // An empty list leaves the earlier messages in place.
    if (!list.empty()) QNGameHallManager::getInstance()->getMessList() = std::move(list);
}

Ref<QNBaseModel> processUserMessage(Message& message) {
    const auto line = readOptional(message, QNUserChatMessage::parseUserChatMessage);
    QNChatManager::getInstance()->addChatMessage(line);
    return line;
}

Ref<QNBaseModel> processGlobalMessage(Message& message) {
    const auto line = readOptional(message, QNGlobalChatMessage::parseGlobalChatMessage);
    QNChatManager::getInstance()->addGlobalChatMessage(line);
    return line;
}

void processGlobalHistory(Message& message) {
    // The key precedes the lines in the message, so it is read even when the list turns out empty.
    const int key = message.readInt();
    auto lines = readList(message, QNGlobalChatMessage::parseGlobalChatMessage);
    if (!lines.empty()) QNChatManager::getInstance()->getGlobalChatMessages(key) = std::move(lines);
}

Ref<QNBaseModel> process(Message& message) {
    using enum ChatSubcommand;
    switch (static_cast<ChatSubcommand>(message.getSubcommand())) {
        case MessList: processMessList(message); break;
        case UserMessage: return processUserMessage(message);
        case GlobalMessage: return processGlobalMessage(message);
        case GlobalHistory: processGlobalHistory(message); break;
    }
    return nullptr;
}

}  // namespace

void QNChatMessageHandler::handleMessage(Message& message) {
    postSceneEvent(MessageCommand::Chat, message.getSubcommand(), process(message));
}

}  // namespace tovin
