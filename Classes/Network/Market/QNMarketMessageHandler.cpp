/*
 * Decodes the market's replies, stores what they carry in the QNMarketManager singleton and
 * returns a small result for the scene event. The subcommand is split into a kind of goods and an
 * operation; the kind picks the manager's lists and the operation picks the reader. One set of
 * templates serves all four kinds, while operations known just for horses are tried first in
 * processHorses. Fields are read strictly in wire order, so a read that is added, dropped or moved
 * shifts everything after it.
 */
#include "Network/Market/QNMarketMessageHandler.h"

#include "Network/Market/MarketSubcommand.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/Model/ValueBoxes.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

using enum MarketSubcommand;
using Result = Ref<QNBaseModel>;

// Subcommands of different kinds lie 20 apart: 47 gives operation 47 % 20 = 7 within the kind that
// starts at 40.
constexpr int kKindSpacing = 20;

// The replies about horses differ from the others in a few fields.
template <class Offer>
constexpr bool kIsHorse = std::is_same_v<Offer, HorseInShop>;

QNMarketManager& market() {
    return *QNMarketManager::getInstance();
}

// The event carries just this count; the objects themselves are fetched from the manager.
Result countOf(const auto& list) {
    return makeRef<QNInteger>(static_cast<int>(list.size()));
}

template <class Offer>
Result processShop(MarketList<Offer>& shop, Message& message) {
    market().setShopId(message.readInt());
    // Just the horse reply has a shop size here. Reading it for another kind would swallow the
    // start of the offer list.
    if (kIsHorse<Offer>) market().setShopSize(message.readInt());
    shop.sync(readList(message, Offer::parseMessage));
    return makeRef<QNInteger>(market().getShopId());
}

template <class Offer>
Result processPutOnSale(MarketList<Offer>& shop, Message& message) {
    const auto offer = readOptional(message, Offer::parseMessage);
    shop.add(offer);
    // False means that the reply held no offer.
    return makeRef<QNBool>(offer != nullptr);
}

template <class Offer>
Result processPage(MarketList<Offer>& list, Message& message) {
    market().setOffset(message.readInt());
    market().setLimit(message.readInt());
    const auto offers = readList(message, Offer::parseMessage);
    list.sync(offers);
    // Counts the offers of this page, not what the manager's list holds after the sync.
    return countOf(offers);
}

template <class Offer>
Result processSearch(MarketList<Offer>& found, Message& message) {
    // Both branches read two ints, so the layout is the same for every kind and just the place of
    // storage differs. The price range follows, and then the same fields as a page of
    // advertisements.
    if (kIsHorse<Offer>) {
        market().setMinLevel(message.readInt());
        market().setMaxLevel(message.readInt());
    } else {
        market().setMinPoint(message.readInt());
        market().setMaxPoint(message.readInt());
    }
    market().setMinPrice(message.readInt());
    market().setMaxPrice(message.readInt());
    return processPage(found, message);
}

template <class Offer>
Result processTakeBack(MarketList<Offer>& shop, Message& message) {
    const int result = message.readInt();
    const std::int64_t id = message.readLong();
    // A result of 0 or less leaves the shop list alone. For horses the id is a horse id, so the
    // removal goes through the manager instead of the list's own remove.
    if (result > 0 && kIsHorse<Offer>) {
        market().removeHorseInShopListByHorseId(id);
    } else if (result > 0) {
        shop.remove(id);
    }
    return makeRef<QNInteger>(result);
}

template <class Offer>
Result processOffers(MarketLists<Offer>& lists, MarketSubcommand operation, Message& message) {
    switch (operation) {
        case GetShop: return processShop(lists.shop, message);
        case PutOnSale: return processPutOnSale(lists.shop, message);
        // Advertise and Buy change no list here; the answer is merely passed on.
        case Advertise: return makeRef<QNInteger>(message.readInt());
        case Buy: return makeRef<QNBool>(message.readBool());
        case ListAdvertisements: return processPage(lists.advertised, message);
        case Search: return processSearch(lists.found, message);
        case TakeBack: return processTakeBack(lists.shop, message);
        default: return nullptr;
    }
}

Result processExpandShop(Message& message) {
    const int shopSize = message.readInt();
    // Checked before storing, so that a truncated reply cannot replace the known shop size.
    if (message.isCutOff()) return nullptr;
    market().setShopSize(shopSize);
    return makeRef<QNInteger>(shopSize);
}

Result processExpandPrices(Message& message) {
    const std::vector<int> prices = readInts(message);
    // The position of a price is the shop size it belongs to: prices 100 and 250 are stored as
    // size 0 for 100 and size 1 for 250.
    for (int shopSize = 0; const int price : prices) {
        QNLog::writeLog("expand prices = %d\n", price);
        market().setShopUnlockPrice(shopSize++, price);
    }
    return countOf(prices);
}

Result processHorses(MarketSubcommand operation, Message& message) {
    switch (operation) {
        case AvailableForSale:
            market().setAdAvailable(message.readInt());
            market().syncHorseForSaleList(readList(message, HorseForSale::parseMessage));
            return makeRef<QNInteger>(market().getAdAvailable());
        case ExpandShop: return processExpandShop(message);
        case ExpandPrices: return processExpandPrices(message);
        case SendGift:
        case OpenGift: return makeRef<QNInteger>(message.readInt());
        case ListGifts: {
            const auto gifts = readList(message, HorseAsGift::parseMessage);
            market().syncHorseAsGiftList(gifts);
            return countOf(gifts);
        }
        // Operations that horses share with the other kinds end up here, and unknown ones get null
        // from processOffers.
        default: return processOffers(market().horses, operation, message);
    }
}

}  // namespace

Ref<QNBaseModel> QNMarketMessageHandler::handleMessage(Message& message) {
    const auto operation = static_cast<MarketSubcommand>(message.getSubcommand() % kKindSpacing);
    // Integer division drops the operation: 47 / 20 * 20 = 40. For the subcommands 1 to 72 that
    // handles() accepts, the outcome is 0, 20, 40 or 60.
    switch (static_cast<MarketGoodsKind>(message.getSubcommand() / kKindSpacing * kKindSpacing)) {
        case MarketGoodsKind::Horse: return processHorses(operation, message);
        case MarketGoodsKind::Fame: return processOffers(market().fame, operation, message);
        case MarketGoodsKind::Farm: return processOffers(market().farmGoods, operation, message);
        case MarketGoodsKind::Weapon: return processOffers(market().weapons, operation, message);
    }
    return nullptr;
}

}  // namespace tovin
