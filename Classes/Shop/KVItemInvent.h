// One horse or background of the player's own, in the stable: equipped ones wear a ready mark and trot.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVControlProgressBar.h"
#include "Network/Market/MarketHorses.h"
#include "Network/Model/GameModel/GameItem.h"
#include "Support/MessageDownload.h"

namespace tovin {

class KVItemInvent final : public Sprite, public MessageDownloadListener {
public:
    KVItemInvent();

    // Null leaves the cell as it is.
    void setHorseItem(const GameHorseProfile* horse);
    void setItem(const GameItem* item);
    void setEquip(bool equipped);
    bool getIsEquip() const { return isEquip_; }
    void setIsEquip(bool equipped) { isEquip_ = equipped; }
    // Whether an unequipped horse could join the team now.
    void setAvaibleHorse(bool available) { availableHorse_ = available; }
    // The horse may be given away, and from level 90 on sold.
    void setAvaibleSale(bool available, Ref<HorseForSale> record);
    void showWaitng();
    void hideWaiting();
    int getOwnedId() const { return ownedId_; }

    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float /*downloaded*/, float /*total*/, MessageDownload* /*download*/) override {}

private:
    void showHorse();
    void showIcon(const std::string& path);
    void showHorseParts(bool shown);
    void giftTouchUpInsideAction();
    void sellTouchUpInsideAction();
    void hiddenTouchUpInsideAction();

    int metaId_ = 0;
    int level_ = 0;
    int ownedId_ = -1;
    // The whole id, which the hidden-form request names.
    std::int64_t horseId_ = 0;
    bool isHorse_ = false;
    bool isEquip_ = false;
    bool availableHorse_ = true;
    Ref<Sprite> levelBadge_;
    Ref<Label> levelLabel_;
    Ref<Sprite> powerIcon_;
    Ref<Sprite> readyMark_;
    Ref<Label> nameLabel_;
    Ref<Label> descriptionLabel_;
    Ref<KVControlProgressBar> progressBar_;
    Ref<Button> giftButton_;
    Ref<Button> sellButton_;
    Ref<KVControlCheckBox> hiddenBox_;
    Ref<QNAnimationBase> horse_;
    Ref<Sprite> icon_;
    Ref<Node> waiting_;
    Ref<HorseForSale> saleRecord_;
    callbackMessageDownload downloadCallback_{this};
};

}  // namespace tovin
