// One row of the farm shop: the thing's picture, name, description or lock, and its price or stored count.
#pragma once

#include "Engine/Controls/Control.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Label.h"
#include "FarmPanels/FarmThumb.h"
#include "Network/Farm/Model/QNFarmMeta.h"

namespace tovin {

class QNFarmShopItem final : public Control, public MessageDownloadListener {
public:
    static constexpr Size kSize{310, 140};

    QNFarmShopItem();

    // A row bought in packs through the seed chooser is countable; `stored` decorations are placed for nothing.
    void setItem(const Ref<QNFarmMeta>& meta, bool countable, int stored);
    const Ref<QNFarmMeta>& getMeta() const { return meta_; }
    bool isCountable() const { return countable_; }
    // Null while the picture is not there.
    const Sprite* getPicture() const { return picture_.get(); }
    void loaditem();
    void select();
    void unselect();

    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float /*downloaded*/, float /*total*/, MessageDownload* /*download*/) override {}

private:
    std::string lockText() const;

    Ref<QNFarmMeta> meta_;
    callbackMessageDownload downloadCallback_{this};
    Ref<BitmapLabel> nameLabel_;
    Ref<Label> infoLabel_;
    Ref<BitmapLabel> priceLabel_;
    int stored_ = 0;
    Ref<Sprite> picture_;
    FarmThumb thumb_;
    Ref<Sprite> kenIcon_;
    bool countable_ = false;
};

}  // namespace tovin
