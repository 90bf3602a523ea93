// The picture of one recipe, 100 by 100: a row of the recipe list, a slot of the workshop's queue, and the icon that
// flies between them. Its picture comes from the recipe's package, fetched when it is not cached.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "Engine/Controls/Control.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Sprite.h"
#include "Network/Farm/Model/QNFarmItemRecipe.h"
#include "Support/MessageDownload.h"

namespace tovin {

class QNRecipItem final : public Control, public MessageDownloadListener {
public:
    // The package kind of a recipe's pictures.
    static constexpr int kRecipeDownload = 32;

    QNRecipItem();

    // Also a row that showed another recipe before: its caption and picture always change.
    void setRecip(const Ref<QNFarmItemRecipe>& recipe);
    // An empty slot.
    void removeRecip();
    // A slot not bought yet shows a lock.
    void setUnlock(bool locked);
    void onFinishDownload(MessageDownload* download) override;

    const QNFarmItemRecipe* getRecip() const { return recipe_.get(); }
    bool hasPicture() const { return picture_ != nullptr; }
    bool isLocked() const { return slotBox_ && slotBox_->getIsChecked(); }

    // Where a recipe's picture lies in the cache; "" for a name that is not plain.
    static std::string picturePath(const QNFarmItemRecipe& recipe);

private:
    // Draws the recipe; a picture not yet cached is fetched when `fetch` is set.
    void showPicture(bool fetch = true);

    Ref<QNFarmItemRecipe> recipe_;
    callbackMessageDownload downloads_{this};
    Ref<Sprite> picture_;
    Ref<Label> caption_;
    Ref<KVControlCheckBox> slotBox_;
};

}  // namespace tovin
