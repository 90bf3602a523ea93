/*
 * Turns an announcement reply into a model and posts it to the scenes; with another admin
 * subcommand the event is still posted, but its model is null.
 */
#include "Network/Reply/QNAdminMessageHandler.h"

#include "Network/Model/GameModel/QNAnnoucement.h"
#include "Network/QNSceneCallback.h"
#include "Network/Subcommands.h"

namespace tovin {
namespace {

Ref<QNBaseModel> process(Message& message) {
    if (static_cast<AdminSubcommand>(message.getSubcommand()) != AdminSubcommand::Announcement) return nullptr;
    return QNAnnoucement::parseAnnoucement(message);
}

}  // namespace

void QNAdminMessageHandler::handleMessage(Message& message) {
    postSceneEvent(MessageCommand::Admin, message.getSubcommand(), process(message));
}

}  // namespace tovin
