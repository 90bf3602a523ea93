// A horse that another player has given, waiting in the stable to be opened.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Network/Market/MarketHorses.h"
#include "Screen/Ui.h"
#include "Shop/Market/HorseLevelBadge.h"
#include "Support/MessageDownload.h"

namespace tovin {

class KVItemGift final : public Sprite, public MessageDownloadListener {
public:
    KVItemGift();

    // Null leaves the cell as it is.
    void setHorseItem(const HorseAsGift* gift);
    void onFinishDownload(MessageDownload* download) override;

private:
    void showHorse();

    int metaId_ = 0;
    Ref<Label> senderLabel_;
    Ref<QNAnimationBase> horse_;
    callbackMessageDownload downloadCallback_{this};
};

// A horse of the player's own, to be chosen as a gift or for the market, with its level and experience.
class KVItemSelect final : public Sprite, public MessageDownloadListener {
public:
    KVItemSelect();

    void setHorseItem(const GameHorseProfile* horse);
    void onFinishDownload(MessageDownload* download) override;

private:
    int metaId_ = 0;
    Ref<Label> nameLabel_;
    HorseLevelBadge level_;
    Ref<QNAnimationBase> horse_;
    callbackMessageDownload downloadCallback_{this};
};

}  // namespace tovin
