#include "Network/Farm/QNFarmMessageHandler.h"

#include "Network/Farm/Reply/FarmReplies.h"

namespace tovin {
namespace {

using namespace farm_reply;

Reader readerOf(int subcommand) {
    for (const Table table :
         {profileReplies(), catalogueReplies(), itemReplies(), horseReplies(), battleReplies(), productionReplies()}) {
        const auto reply = std::ranges::find(table, static_cast<FarmMessageCode>(subcommand), &Reply::code);
        if (reply != table.end()) return reply->read;
    }
    return nullptr;
}

}  // namespace

// The answer to ripening a plot is not routed here: its scene event has no result.
bool QNFarmMessageHandler::handles(int subcommand) {
    return subcommand != static_cast<int>(FarmMessageCode::QUICK_GROW_DIRT) && readerOf(subcommand) != nullptr;
}

Ref<QNBaseModel> QNFarmMessageHandler::handleMessage(Message& message) {
    const Reader read = readerOf(message.getSubcommand());
    const Result result = read ? read(message) : nullptr;
    // What is missing reads as zeros, which the screens would take for the server's word.
    return message.isCutOff() ? nullptr : result;
}

}  // namespace tovin
