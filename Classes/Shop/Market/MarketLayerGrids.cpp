// The market's three grids: their cells, and what a tap on each does.
#include "Dialog/Popup.h"
#include "Network/Manager/QNFriendManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/QNSystemManager.h"
#include "Shop/Market/AddGoods.h"
#include "Shop/Market/KVItemMarket.h"
#include "Shop/Market/MarketLayer.h"
#include "Support/QNLanguageManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// Marks the one content node inside a cell, by which cellAtIndex finds it again on reuse.
constexpr int kCellTag = 1;
constexpr int kShownFriendName = 10;
constexpr float kCellScale = 0.85F;

using Kind = MarketEntry::Kind;

}  // namespace

// The shop grid has a fixed ten slots, so empty and locked ones get cells too; the other two grids
// are as long as their lists.
int MarketLayer::numberOfCells(TableView& table) {
    switch (table.getTag()) {
        case kAdvertisedGrid: return static_cast<int>(advertisedOffers_.size());
        case kFriendsGrid: return static_cast<int>(friendIds_.size());
        default: return kSlots;
    }
}

Size MarketLayer::cellSize(TableView& table, int /*index*/) {
    if (table.getTag() == kFriendsGrid) return {100, 90};
    // Half the view's height makes two rows visible: 430 gives cells 215 high.
    return {ui::kWidth / 5.1F, table.getViewSize().height / 2};
}

Ref<TableViewCell> MarketLayer::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    const Size size = cellSize(table, index);
    const bool friends = table.getTag() == kFriendsGrid;
    // A grid fills itself once before it has its tag.
    if (cell &&
        (friends ? !cell->getChildByTag<QNAvatarFriend>(kCellTag) : !cell->getChildByTag<KVItemMarket>(kCellTag))) {
        // A cell queued by that first fill may hold the other sort of content. Dropping it has a
        // fitting one built below; otherwise the lookup by tag and type would give null and be
        // dereferenced.
        cell = nullptr;
    }
    if (friends) {
        if (!cell) {
            cell = makeRef<TableViewCell>();
            // A badge stands by its lower left corner, its picture's middle 47 points in: this puts that middle
            // in the cell's. A chosen friend's badge grows from there.
            cell->add(ui::make<QNAvatarFriend>().at(size.width / 2 - 47, size.height / 2 - 47 + 8).tag(kCellTag));
        }
        auto* avatar = cell->getChildByTag<QNAvatarFriend>(kCellTag);
        const int friendId = friendIds_.at(index);
        // An id that is no longer found among the friends still gets its row, with avatar 0 and no
        // name.
        const auto player = findFriend(friendId);
        avatar->setUserInfo(player ? player->getAvatar() : 0,
                            player ? subString(player->getUserName(), kShownFriendName) : "");
        // Set both ways, since a reused cell may still bear the highlight of the friend it showed
        // before.
        friendId == ownerId_ ? avatar->select() : avatar->unSelect();
        return cell;
    }
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVItemMarket>().scale(kCellScale).anchor(0.5F, 0).at(size.width / 2, 44).tag(kCellTag));
    }
    auto& item = *cell->getChildByTag<KVItemMarket>(kCellTag);
    if (table.getTag() == kAdvertisedGrid) {
        // The three flags are set anew before show, because the setters behind it read the lock
        // and owner flags and a reused cell keeps its old ones.
        item.setIsNews(true);
        item.setIsLock(false);
        item.setIsMy(false);
        show(item, &advertisedOffers_.at(index));
        return cell;
    }
    item.setIsNews(false);
    item.setIsMy(me().getUserId() == ownerId_);
    // Slots count from 0: with a shop size of 3, slots 0 to 2 are open and 3 to 9 are locked.
    item.setIsLock(index >= QNMarketManager::getInstance()->getShopSize());
    // A locked slot is not looked up, so show gets null and draws the lock. The entry is a local
    // copy that outlasts the call to show, which takes a pointer to it.
    const auto entry = item.getIsLock() ? std::nullopt : offerAt(index);
    show(item, entry ? &*entry : nullptr);
    return cell;
}

// The kind vouches for the casts, as MarketEntry::of sets it from the offer's type. Goods and
// weapons share the default branch because both are FarmInShop.
void MarketLayer::show(KVItemMarket& cell, const MarketEntry* entry) {
    if (!entry) return cell.setHorseItem(nullptr);
    switch (entry->kind) {
        case Kind::Horse: return cell.setHorseItem(static_cast<HorseInShop*>(entry->model.get()));
        case Kind::Fame: return cell.setFameItem(static_cast<FameInShop*>(entry->model.get()));
        default: return cell.setFarmItem(static_cast<FarmInShop*>(entry->model.get()));
    }
}

// Returns a copy, which stays valid when readShop clears the list. If a sold horse and an unsold
// crop share position 4, the plain call gives the horse and the call with `unsold` gives the crop.
std::optional<MarketEntry> MarketLayer::offerAt(int position, bool unsold) const {
    for (const MarketEntry& entry : shopOffers_) {
        if (entry.offer().getShopPosition() == position && !(unsold && entry.isSold())) return entry;
    }
    return std::nullopt;
}

void MarketLayer::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    // The lists are replaced as replies arrive, so the cell's index is checked against the present
    // count before it is used.
    if (index < 0 || index >= numberOfCells(table)) return;
    if (table.getTag() == kFriendsGrid) {
        const int friendId = friendIds_[index];
        const auto player = findFriend(friendId);
        // Unlike goFriend, this asks again even for the shop already shown, so a second tap on a
        // friend refreshes it.
        ownerId_ = friendId;
        showOwner(player ? player->getAvatar() : 0, player ? player->getUserName() : "");
        askShop(ownerId_);
        showWaiting();
        friendsGrid_->reloadData();
        return;
    }
    if (table.getTag() == kAdvertisedGrid) {
        tappedSlot_ = index;
        // Owner, avatar and name come from the offer itself, so a seller who is not a friend can
        // be visited too.
        const MarketOffer& offer = advertisedOffers_[index].offer();
        ownerId_ = offer.getSellerId();
        showOwner(offer.getSellerAvatar(), offer.getSellerName());
        askShop(ownerId_);
        showWaiting();
        return;
    }
    // Remembered for onSelecthorse and onSelectItem, which put the goods chosen later into this
    // slot.
    tappedSlot_ = index;
    ui::playButtonSound();
    if (me().getUserId() == ownerId_) return tapOwnSlot(index);
    tapShopSlot(index);
}

void MarketLayer::tapOwnSlot(int slot) {
    if (slot >= QNMarketManager::getInstance()->getShopSize()) {
        // The price goes by the present shop size, not by the slot tapped: with 3 open slots, a
        // tap on slot 7 still offers the price for 3.
        const int price =
            QNMarketManager::getInstance()->getShopUnlockPrice(QNMarketManager::getInstance()->getShopSize());
        const auto popup = Popup::createMessage(*this, 0, langText("infoUnlockSale", price));
        popup->addButtonYesAndNo([this] {
            sendRequest(QNMarketMessageFactory::expandHorseShopSize());
            askShop(ownerId_);
        });
        return;
    }
    const auto entry = offerAt(slot);
    if (!entry) {
        // The chooser reports back through onSelecthorse or onSelectItem, so the layer has to be
        // set as its delegate.
        const auto chooser = addChild(makeRef<SelectToMarket>(), ui::kDialogZ);
        chooser->setDelegate(this);
        return;
    }
    // A sold slot is settled at once without a question; only taking back unsold goods asks first.
    if (entry->isSold()) {
        const std::int64_t id = entry->takeBackId();
        switch (entry->kind) {
            case Kind::Horse: sendRequest(QNMarketMessageFactory::checkHorseInShopMessage(id)); break;
            case Kind::Fame: sendRequest(QNMarketMessageFactory::checkFameInShopMessage(id)); break;
            case Kind::Goods: sendRequest(QNMarketMessageFactory::checkFarmInShopMessage(id)); break;
            case Kind::Weapon: sendRequest(QNMarketMessageFactory::checkWeaponInShopMessage(id)); break;
        }
        return askShopOf(entry->kind);
    }
    const auto popup = Popup::createMessage(*this, 0, ui::text("backInInvent"));
    // The popup keeps its own copy of the entry, since a reply may rebuild shopOffers_ before the
    // player answers.
    popup->addButtonYesAndNo([this, kept = *entry] {
        const std::int64_t id = kept.takeBackId();
        switch (kept.kind) {
            case Kind::Horse: sendRequest(QNMarketMessageFactory::removeHorseInShopMessage(id)); break;
            case Kind::Fame: sendRequest(QNMarketMessageFactory::removeFameInShopMessage(id)); break;
            case Kind::Goods: sendRequest(QNMarketMessageFactory::removeFarmInShopMessage(id)); break;
            case Kind::Weapon: sendRequest(QNMarketMessageFactory::removeWeaponInShopMessage(id)); break;
        }
        askShopOf(kept.kind);
    });
}

// Any offer at exactly the player's KEN can be paid.
void MarketLayer::tapShopSlot(int slot) {
    // Sold offers are skipped, so a tap on a sold or empty slot of another player's shop does
    // nothing.
    const auto entry = offerAt(slot, true);
    if (!entry) return;
    if (me().getKen() < entry->offer().getPrice()) return notEnoughKenPopup();
    askToBuy(*entry);
}

// Yes buys the very offer that was asked about, whatever has since come to that slot.
void MarketLayer::askToBuy(const MarketEntry& entry) {
    const auto popup =
        Popup::createMessage(*this, 0, ui::text(entry.kind == Kind::Horse ? "confirmbuy" : "confirmbuygoods"));
    popup->addButtonYesAndNo([this, kept = entry] {
        ui::playButtonSound();
        buy(kept);
    });
}

void MarketLayer::buy(const MarketEntry& entry) {
    // Buying goes by the offer's market id for horses too, whereas takeBackId gives the horse's
    // own id.
    const std::int64_t marketId = entry.offer().getMarketId();
    switch (entry.kind) {
        case Kind::Horse: sendRequest(QNMarketMessageFactory::buyHorseInShopMessage(marketId)); break;
        case Kind::Fame: sendRequest(QNMarketMessageFactory::buyFameInShopMessage(marketId)); break;
        case Kind::Goods: sendRequest(QNMarketMessageFactory::buyFarmInShopMessage(marketId)); break;
        case Kind::Weapon: sendRequest(QNMarketMessageFactory::buyWeaponInShopMessage(marketId)); break;
    }
    // Sent after the purchase, so that the shop's list of this kind is asked for once the purchase
    // has gone out.
    askShopOf(entry.kind);
}

void MarketLayer::onSelecthorse(HorseForSale* horse) {
    if (!horse) return;
    const auto dialog = addChild(makeRef<AddHorse>(), ui::kDialogZ);
    // The slot was stored by tableCellTouched before the chooser opened, so the horse goes to the
    // place the player tapped.
    dialog->onSelecthorse(horse, tappedSlot_);
}

void MarketLayer::onSelectItem(int metaId, int metaType) {
    const auto dialog = addChild(makeRef<AddItem>(), ui::kDialogZ);
    dialog->onSelecItem(metaId, metaType, tappedSlot_);
}

}  // namespace tovin
