// A field plot: bare soil, the crop at its stage of growth on the server's clock, and a marker while it is selected.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Graphics/Sprite.h"
#include "FarmWorld/FarmItem.h"
#include "Network/Farm/Layout/CellKinds.h"

namespace tovin {

// The growth of a plot's crop.
enum class DirtStage { Empty = 0, Planted = 1, Growing = 2, Ripe = 3, Ill = 4 };

class DirtItem final : public FarmItem {
public:
    explicit DirtItem(Ref<QNDirt> plot);

    // The stage of a sown plot at that time of the server's clock.
    static DirtStage stageAt(const QNDirt& plot, std::int64_t now);

    QNDirt& getDirt() const { return static_cast<QNDirt&>(getCellInfo()); }
    DirtStage getStage() const { return stage_; }
    const Ref<Sprite>& getCropSprite() const { return cropSprite_; }

    // Shows the plot's cell as it now is, after a sowing.
    void sowing();
    // Shows the plot's cell as the server now has it.
    void redraw();
    void harvest();
    void clearHelper();
    void empty();
    void setSelect(bool selected) override;
    void updatetree(float dt);
    // Plots do not bounce.
    void animTouch() override {}
    bool isTouchInside(Point inGrid) override;

protected:
    void loadItem() override;

private:
    void showHelper();
    Ref<Sprite> stagePicture() const;
    void showStage();
    void removeDrawings();
    void fall();

    Ref<Sprite> cropSprite_;
    Ref<QNAnimationBase> plotAnim_;
    Ref<Sprite> marker_;
    DirtStage stage_ = DirtStage::Empty;
};

}  // namespace tovin
