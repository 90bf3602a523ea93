// One entry of the shop's catalogue: a horse that trots when picked, or an item's picture, with its price.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVControlCheckBox.h"
#include "Network/Model/GameModel/GameHorseMeta.h"
#include "Network/Model/GameModel/GameItemMeta.h"
#include "Support/MessageDownload.h"

namespace tovin {

class KVItemShop final : public KVControlCheckBox, public MessageDownloadListener {
public:
    KVItemShop();

    // Null leaves the cell as it is.
    void setHorseItem(const GameHorseMeta* meta);
    void setItem(const GameItemMeta* meta);
    void setComingSoon(bool comingSoon);
    void setHideInfo(bool hide, int level);

    void setIsChecked(bool checked) override;
    bool getIsComingSoon() const { return isComingSoon_; }
    void setIsComingSoon(bool comingSoon) { isComingSoon_ = comingSoon; }
    int getMetaId() const { return metaId_; }

    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float /*downloaded*/, float /*total*/, MessageDownload* /*download*/) override {}

private:
    void showPrices(Ken listPrice, Ken price);
    void showHorse(const std::string& action);
    void showIcon(const std::string& path);
    void showLevel(int level);

    int metaId_ = 0;
    bool isComingSoon_ = false;
    bool isHorse_ = false;
    Ref<Sprite> kenIcon_;
    Ref<Label> nameLabel_;
    Ref<Label> priceLabel_;
    Ref<Label> oldPriceLabel_;
    Ref<NinePatch> strikeLine_;
    Ref<Sprite> saleBadge_;
    Ref<Sprite> icon_;
    Ref<Sprite> comingSoonBadge_;
    Ref<Sprite> levelBadge_;
    Ref<Label> levelLabel_;
    Ref<QNAnimationBase> horse_;
    callbackMessageDownload downloadCallback_{this};
};

}  // namespace tovin
