// One level of a building's upgrade chain: its picture, level, price and what it does, or the level it waits for.
// The house, storehouse, barn and defence panels list these; their current level is one with the texts hidden.
#pragma once

#include "Engine/Controls/Control.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Label.h"
#include "FarmPanels/FarmThumb.h"
#include "Network/Farm/Model/QNFarmItemMeta.h"

namespace tovin {

class QNFarmUpgradeItem final : public Control, public MessageDownloadListener {
public:
    static constexpr Size kSize{220, 250};

    QNFarmUpgradeItem();

    // A level the farm has reached looks open even when it may not start yet, because another upgrade runs or it is
    // not the next one; only one the farm has not reached shows its lock and the level that opens it.
    void setItem(const Ref<QNFarmItemMeta>& meta, bool unlocked, bool levelReached);
    void setItem(const Ref<QNFarmItemMeta>& meta, bool unlocked) { setItem(meta, unlocked, unlocked); }
    const Ref<QNFarmItemMeta>& getMeta() const { return meta_; }
    void loaditem();
    void select();
    void unselect();
    void hideInfo();
    void next(bool shown);
    void setEmptyText();
    bool getIsUnlock() const { return unlocked_; }
    void setIsUnlock(bool unlocked) { unlocked_ = unlocked; }
    const Sprite* getPicture() const { return picture_.get(); }

    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float /*downloaded*/, float /*total*/, MessageDownload* /*download*/) override {}

private:
    Ref<QNFarmItemMeta> meta_;
    callbackMessageDownload downloadCallback_{this};
    Ref<BitmapLabel> levelLabel_;
    Ref<Label> infoLabel_;
    Ref<BitmapLabel> priceLabel_;
    Ref<BitmapLabel> lockLabel_;
    Ref<Sprite> arrow_;
    Ref<Sprite> picture_;
    FarmThumb thumb_;
    float pictureScale_ = 1;
    bool unlocked_ = false;
    bool levelReached_ = false;
    // Without its texts, for a panel's current level: the picture is smaller and higher.
    bool compact_ = false;
    // Without its texts, also once its picture arrives.
    bool quiet_ = false;
};

}  // namespace tovin
