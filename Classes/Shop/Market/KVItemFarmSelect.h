// Goods to put on sale: fame points, a seed, a crop or a weapon, with their name and how many make one offer.
#pragma once

#include "Network/Farm/Model/QNFarmMeta.h"
#include "Screen/Ui.h"
#include "Support/MessageDownload.h"

namespace tovin {

class KVItemFarmSelect final : public Sprite, public MessageDownloadListener {
public:
    KVItemFarmSelect();

    // A null meta shows fame points.
    void setItem(QNBaseModel* meta, int metaType);
    void onFinishDownload(MessageDownload* download) override;

private:
    void setPicture(Ref<Node> picture);

    Ref<Label> nameLabel_;
    Ref<Label> countLabel_;
    Ref<Node> picture_;
    std::string pendingName_;
    std::string pendingUrl_;
    callbackMessageDownload downloadCallback_{this};
};

}  // namespace tovin
