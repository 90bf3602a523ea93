// The player market: one player's shop of ten slots at a time (the own, a friend's or an advertiser's), the offers
// that all players advertise, and a bar of friends whose shops can be visited. In the own shop the player puts goods
// on sale, takes back what is unsold, collects what is sold and unlocks slots; in another's shop the player buys.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "CustomControl/QNAvatarFriend.h"
#include "Network/Market/MarketOffers.h"
#include "Screen/DialogLayer.h"
#include "Shop/Market/SelectToMarket.h"

namespace tovin {

// One offer of any kind, held so that it outlives the reply that replaces the market's lists.
struct MarketEntry {
    enum class Kind { Horse, Fame, Goods, Weapon };

    static MarketEntry of(const Ref<HorseInShop>& offer) { return {Kind::Horse, offer, offer.get()}; }
    static MarketEntry of(const Ref<FameInShop>& offer) { return {Kind::Fame, offer, offer.get()}; }
    static MarketEntry of(const Ref<FarmInShop>& offer);

    const MarketOffer& offer() const { return *offer_; }
    bool isSold() const { return offer_->getBuyerId() > 0; }
    // The horse's own id for a horse, else the offer's.
    std::int64_t takeBackId() const;

    Kind kind;
    Ref<QNBaseModel> model;

private:
    MarketEntry(Kind kind, Ref<QNBaseModel> model, const MarketOffer* offer)
        : kind(kind), model(std::move(model)), offer_(offer) {}

    const MarketOffer* offer_;
};

class GamePlayerProfile;
class KVItemMarket;
class QNFriend;

class MarketLayer final : public DialogLayer,
                          public TableViewDataSource,
                          public TableViewDelegate,
                          public SelectHorseDelegateProtocol {
public:
    static constexpr int kAdvertisedGrid = 1;
    static constexpr int kFriendsGrid = 2;
    static constexpr int kShopGrid = 3;
    static constexpr int kSlots = 10;
    static constexpr int kAdvertisedPage = 100;

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    void goFriend(int userId);
    void goHome();
    void notEnoughKenPopup();
    void onSelecthorse(HorseForSale* horse) override;
    void onSelectItem(int metaId, int metaType) override;

    void tabNewsTouchUpInsideAction();
    void tabMarketTouchUpInsideAction();
    void closeTouchUpInsideAction();
    void addKenTouchUpInsideAction();

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

    int getOwnerId() const { return ownerId_; }
    // The first offer at that position of the shown shop, sold or not; with `unsold`, the first that is unsold.
    std::optional<MarketEntry> offerAt(int position, bool unsold = false) const;

private:
    static GamePlayerProfile& me();
    // Null for a user who is not a friend.
    static Ref<QNFriend> findFriend(int userId);

    void addHeader();
    void addGrids();
    void showOwner(int avatar, const std::string& name);
    void showKen();
    void selectTab(bool market);
    void readShop();
    void readAdvertised();
    void askShop(int ownerId);
    void askShopOf(MarketEntry::Kind kind);
    void tapShopSlot(int slot);
    void tapOwnSlot(int slot);
    void askToBuy(const MarketEntry& entry);
    // While the own shop is shown, its unsold offers are asked for again now and then, so a sale shows as it happens.
    void watchSales();
    void buy(const MarketEntry& entry);
    void show(KVItemMarket& cell, const MarketEntry* entry);

    int ownerId_ = 0;
    // The shop replies still to come for a look by watchSales, which leaves the tab as it is.
    int watchReplies_ = 0;
    int tappedSlot_ = -1;
    std::vector<int> friendIds_;
    std::vector<MarketEntry> shopOffers_;
    int horseEnd_ = 0;
    int fameEnd_ = 0;
    std::vector<MarketEntry> advertisedOffers_;
    int advertisedHorseEnd_ = 0;
    int advertisedFameEnd_ = 0;

    Ref<QNAvatarFriend> ownerAvatar_;
    Ref<Label> kenLabel_;
    Ref<KVControlCheckBox> newsTab_;
    Ref<KVControlCheckBox> marketTab_;
    Ref<Label> newsLabel_;
    Ref<Label> marketLabel_;
    Ref<KVGridView> advertisedGrid_;
    Ref<KVGridView> friendsGrid_;
    Ref<KVGridView> shopGrid_;
};

}  // namespace tovin
