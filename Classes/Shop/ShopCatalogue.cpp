/*
 * Splits the item catalogue into lists of ids and carries a purchase from the price test to the
 * message. An offer compares the price with the player's KEN, then opens either the top-up popup
 * or a question whose Yes sends the request. Nothing here changes the KEN or the goods held; that
 * is left to the server's replies.
 */
#include "Shop/ShopCatalogue.h"

#include "Dialog/Popup.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNItemManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Request/GameItemMessageFactory.h"
#include "Screen/Routes.h"
#include "Screen/Ui.h"
#include "Support/QNFileCacheManager.h"

namespace tovin::shop {
namespace {

// A sale lowers what the server takes, not what the shop asks a buyer to hold: the test is on the list price.
bool canPay(Ken price) {
    return QNProfileManager::getInstance()->getMyProfile()->getKen() >= price;
}

// The message is built only when Yes is tapped. The function pointer and the id are captured by
// value, so the catalogue may be replaced while the question stands.
void confirm(Node& parent, const std::string& questionKey, MessagePtr (*buy)(int), int metaId) {
    auto popup = Popup::create(parent);
    const Size size = popup->getContentSize();
    popup->addContent(ui::label(ui::text(questionKey), 25)
                          .color(ui::kBodyNavy)
                          .centeredIn(size.width / 2, size.height * 0.3F)
                          .node());
    popup->addButtonYesAndNo(
        [buy, metaId] {
            ui::playButtonSound();
            sendRequest(buy(metaId));
        },
        [] { ui::playButtonSound(); });
}

}  // namespace

std::vector<int> horseIds() {
    return QNHorseManager::getInstance()->getHorseMetas().keys();
}

ItemLists itemIds() {
    ItemLists lists;
    auto& metas = QNItemManager::getInstance()->getItemMetas();
    for (const int id : metas.keys()) {
        // An id whose entry is not found fails the test below and is listed among the items.
        const auto meta = metas.find(id);
        (meta && meta->spareValue2 == kBackgroundType ? lists.backgrounds : lists.items).push_back(id);
    }
    return lists;
}

void requestMissingCatalogues() {
    // An empty catalogue counts as not yet arrived, so each opening of a shop asks again until it
    // is filled. The two are tested apart, and one may be requested without the other.
    if (QNHorseManager::getInstance()->getHorseMetas().keys().empty()) {
        sendRequest(GameHorseMessageFactory::getHorseInShopListMesage());
    }
    if (QNItemManager::getInstance()->getItemMetas().keys().empty()) {
        sendRequest(GameItemMessageFactory::getItemInShopListMesage());
    }
}

void offerHorse(Node& parent, const GameHorseMeta& meta) {
    if (!canPay(meta.price)) return notEnoughKenPopup(parent);
    confirm(parent, "confirmbuy", GameHorseMessageFactory::buyHorseInShopListMessage, meta.metaId);
}

void offerBackground(Node& parent, const GameItemMeta& meta) {
    if (!canPay(meta.price)) return notEnoughKenPopup(parent);
    // Starts fetching the board now, so that it is there for the first race on it.
    QNFileCacheManager::getInstance()->getPathMapTMXFromID(meta.metaId);
    confirm(parent, "confirmbuybg", GameItemMessageFactory::buyItemInShopListMessage, meta.metaId);
}

void notEnoughKenPopup(Node& parent) {
    // Must come before the new popup gets the same tag, or the new one could be the one removed.
    parent.removeChildByTag(TAG_POPUP_NOT_ENOUGH_KEN);
    auto popup = Popup::create(parent);
    popup->setTag(TAG_POPUP_NOT_ENOUGH_KEN);
    popup->addContent(ui::label(ui::text("notenoughken"), 20).color(ui::kBodyNavy).centeredIn(400, 300).node());
    // The parent is captured by reference and has to be alive when Yes is tapped.
    popup->addButtonYesAndNo([&parent] { routes::openTopUp(parent); }, [] {});
}

}  // namespace tovin::shop
