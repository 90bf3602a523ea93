// One slot of a player's shop, or one advertised offer: the goods, their price and name, or a sold, empty or locked
// slot. A cell keeps the offer it shows, since a reply may replace the market's lists at any time.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVControlProgressBar.h"
#include "CustomControl/QNAvatarFriend.h"
#include "Network/Market/MarketOffers.h"
#include "Screen/Ui.h"
#include "Shop/Market/HorseLevelBadge.h"
#include "Support/MessageDownload.h"

namespace tovin {

class KVItemMarket final : public Sprite, public MessageDownloadListener {
public:
    KVItemMarket();

    bool getIsNews() const { return isNews_; }
    void setIsNews(bool value) { isNews_ = value; }
    bool getIsLock() const { return isLock_; }
    void setIsLock(bool value) { isLock_ = value; }
    bool getISEmpty() const { return isEmpty_; }
    void setISEmpty(bool value) { isEmpty_ = value; }
    bool getIsMy() const { return isMy_; }
    void setIsMy(bool value) { isMy_ = value; }

    // Null shows an empty or, when locked, a locked slot.
    void setHorseItem(HorseInShop* offer);
    void setFameItem(FameInShop* offer);
    // Also for weapons.
    void setFarmItem(FarmInShop* offer);
    void loadFarmItem(FarmInShop* offer);

    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float /*downloaded*/, float /*total*/, MessageDownload* /*download*/) override {}

private:
    void addParts();
    void hideGoods();
    // A sold offer shows its buyer; true when it did.
    bool showSold(const MarketOffer& offer);
    void showOffer(const MarketOffer& offer, const std::string& name);
    void showHorse();
    void setPicture(Ref<Node> picture);

    bool isNews_ = false;
    bool isLock_ = false;
    bool isEmpty_ = true;
    bool isMy_ = false;

    int horseMetaId_ = 0;
    Ref<FarmInShop> farmOffer_;
    std::string pendingUrl_;

    HorseLevelBadge horseLevel_;
    Ref<Sprite> megaphone_;
    Ref<Sprite> plank_;
    Ref<Label> nameLabel_;
    Ref<Label> countLabel_;
    Ref<Sprite> kenIcon_;
    Ref<Label> priceLabel_;
    Ref<QNAvatarFriend> buyer_;
    Ref<Sprite> soldOut_;
    Ref<Label> soldOutLabel_;
    Ref<Sprite> lock_;
    Ref<Sprite> plus_;
    Ref<Node> picture_;
    callbackMessageDownload downloadCallback_{this};
};

}  // namespace tovin
