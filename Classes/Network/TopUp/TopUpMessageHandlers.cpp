/*
 * Turns replies of the payment channels into updates of shared state and scene events. Each
 * handler looks at the subcommand, takes the fields it knows off the message and posts one event
 * for its channel. The store handlers apply their data first and post the event without it, so the
 * list is already refilled by then; the card and Appota handlers send the parsed object with the
 * event, or null.
 */
#include "Network/TopUp/TopUpMessageHandlers.h"

#include "Network/Manager/QNGameHallManager.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Network/TopUp/QNAppotaCallback.h"
#include "Network/TopUp/TopUpSubcommands.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// An empty reply leaves the list as it was, and gives false.
template <class Item>
bool refill(List<Item>& items, Message& message) {
    List<Item> fresh = readList(message, Item::parseItem);
    // Also empty when the first record was cut off. A count of 3 with the third record cut off
    // gives two items, and those do replace the old list.
    if (fresh.empty()) return false;
    items = std::move(fresh);
    return true;
}

void announceProducts(const List<QNIOSIAPItem>& items) {
    std::vector<std::string> productIds;
    for (const auto& item : items) {
        QNLog::writeLog("+ken %s", item->getProductID().c_str());
        productIds.push_back(item->getProductID());
    }
    PlatformHelper::getInstance()->reloadProductList(productIds);
}

// Gives null without reading a field unless the reply is an SMS target. For that one it reads a
// bool and, when true, a text; a cut-off text gives null too.
Ref<QNString> readSmsTarget(Message& message) {
    const auto subcommand = static_cast<CardSubcommand>(message.getSubcommand());
    if (subcommand != CardSubcommand::SmsTarget) return nullptr;
    return readOptional(message, [](Message& from) { return makeRef<QNString>(from.readStringUTF()); });
}

}  // namespace

void QNAndroidIABMessageHandler::handleMessage(Message& message) {
    const auto subcommand = static_cast<StoreSubcommand>(message.getSubcommand());
    if (subcommand == StoreSubcommand::ItemList) {
        refill(QNGameHallManager::getInstance()->getAndroidIABItemList(), message);
    } else if (subcommand == StoreSubcommand::Consume) {
        QNSetting::getInstance()->setPID(message.readStringUTF());
    }
    // Posted for the other subcommands as well, such as Verify, whose fields are left unread.
    postSceneEvent(TopUpChannel::AndroidIAB, subcommand);
}

void QNIOSIAPMessageHandler::handleMessage(Message& message) {
    const auto subcommand = static_cast<StoreSubcommand>(message.getSubcommand());
    if (subcommand == StoreSubcommand::ItemList) {
        List<QNIOSIAPItem>& items = QNGameHallManager::getInstance()->getIOSIAPItemList();
        // The refill comes first because the announcement reads the same list; after an empty
        // reply the platform isn't asked to reload.
        if (refill(items, message)) announceProducts(items);
    } else if (subcommand == StoreSubcommand::Consume) {
        PlatformHelper::getInstance()->consumeProduct(message.readStringUTF());
    }
    postSceneEvent(TopUpChannel::IOSIAP, subcommand);
}

void QNBaoKimMessageHandler::handleMessage(Message& message) {
    // The arguments may be evaluated in either order: the subcommand is a stored number that
    // reading fields doesn't change.
    postSceneEvent(TopUpChannel::BaoKim, message.getSubcommand(), readSmsTarget(message));
}

void QNMWMessageHandler::handleMessage(Message& message) {
    postSceneEvent(TopUpChannel::MW, message.getSubcommand(), readSmsTarget(message));
}

void QNAppotaMessageHandler::handleMessage(Message& message) {
    const auto subcommand = static_cast<AppotaSubcommand>(message.getSubcommand());
    const bool isCallback = subcommand == AppotaSubcommand::Callback;
    postSceneEvent(TopUpChannel::Appota, subcommand,
                   isCallback ? readOptional(message, QNAppotaCallback::parseCallback) : nullptr);
}

}  // namespace tovin
