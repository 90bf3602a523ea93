// A stored thing as a small icon with its count: seeds, crops, tools, products, or a reward of KEN or experience.
// The storehouse, the achievement rows and the workshop's cards use it. Its card, shown while it is pressed, gives
// the thing's name and description.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Controls/Control.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Label.h"
#include "FarmPanels/FarmThumb.h"

namespace tovin {

class QNFarmInventItem final : public Control, public MessageDownloadListener {
public:
    static constexpr Size kSize{100, 100};
    // The drag hint of a weapon that is dragged out of the tray.
    static constexpr int kRecipTag = 200;

    QNFarmInventItem();

    void setItem(int metaId, int metaType, int count);
    void loaditem();
    // Needed count first.
    void setnum(int needed, int held);
    void setNotEnough();
    void setAlpha(int opacity);
    // The ring around a chosen icon.
    void select(bool chosen);
    void select();
    void unselect();
    // Once: a refilled icon keeps one hint.
    void setRecip();
    const std::string& getNameText() const { return name_; }
    const std::string& getDescriptionText() const { return description_; }
    const std::string& getPicturePath() const { return path_; }
    const Sprite* getPicture() const { return picture_.get(); }

    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float /*downloaded*/, float /*total*/, MessageDownload* /*download*/) override {}

private:
    std::string name_;
    std::string description_;
    callbackMessageDownload downloadCallback_{this};
    Ref<QNAnimationBase> ring_;
    Ref<BitmapLabel> countLabel_;
    Ref<Sprite> picture_;
    FarmThumb thumb_;
    // The packaged picture, or the thumb's cache path.
    std::string path_;
};

// The name and description of a pressed icon.
class QNFarmInventInfo final : public Control {
public:
    QNFarmInventInfo();
    void setInfo(const std::string& name, const std::string& description);

private:
    Ref<BitmapLabel> nameLabel_;
    Ref<Label> descriptionLabel_;
};

}  // namespace tovin
