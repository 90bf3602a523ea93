/*
 * Posts a scene event for each event reply after handling its content. A gift travels as the
 * event's model, whereas the event list is stored in the hall manager and the model stays null.
 */
#include "Network/Reply/QNEventMessageHandler.h"

#include "Network/Manager/QNGameHallManager.h"
#include "Network/Model/GameModel/QNGiftEvent.h"
#include "Network/QNSceneCallback.h"
#include "Network/Subcommands.h"

namespace tovin {
namespace {

void processEventList(Message& message) {
    auto events = readList(message, QNGameEvent::parseEvent);
    // The stored list is replaced as a whole, and only by one with entries.
    if (!events.empty()) QNGameHallManager::getInstance()->getEventList() = std::move(events);
}

Ref<QNBaseModel> process(Message& message) {
    using enum EventSubcommand;
    switch (static_cast<EventSubcommand>(message.getSubcommand())) {
        case Gift: return QNGiftEvent::parseEvent(message);
        case EventList: processEventList(message); return nullptr;
        default: return nullptr;
    }
}

}  // namespace

void QNEventMessageHandler::handleMessage(Message& message) {
    postSceneEvent(MessageCommand::Event, message.getSubcommand(), process(message));
}

}  // namespace tovin
