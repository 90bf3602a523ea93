// The farm's simple objects: an animated decoration, and the trees, stones and ponds that stand in the way until a
// tool clears them. A tree or a stone is one still picture (a tree sways); the rest are figures that play "stand".
// Cleared, a tree, stone or pond plays "fall" and then leaves the grid.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Graphics/Sprite.h"
#include "FarmWorld/FarmItem.h"
#include "Network/Farm/Layout/CellKinds.h"

namespace tovin {

class AnimItem final : public FarmItem, public AnimFinishDelegateProtocol {
public:
    explicit AnimItem(Ref<QNCell> cell);
    static Ref<AnimItem> create(Ref<QNCell> cell);

    // Takes the item off the farm: a decoration at once, anything else once it has fallen.
    void remove();
    void animTouch() override;
    void onFinished(const std::string& name) override;

protected:
    void loadItem() override;

private:
    Ref<QNAnimationBase> makeFigure();
    void removeNow();

    Ref<QNAnimationBase> anim_;
    Ref<Sprite> sprite_;
};

// A decoration that is one still picture.
class DecoImage final : public FarmItem {
public:
    explicit DecoImage(Ref<QNCell> cell);
    static Ref<DecoImage> create(Ref<QNCell> cell);

    void remove();
    void animTouch() override;

protected:
    void loadItem() override;

private:
    Ref<Sprite> sprite_;
};

// A foal bought in the shop, following the finger until it is let go over a barn.
class HorseBaby final : public FarmItem {
public:
    explicit HorseBaby(Ref<QNHorseBaby> horse);
    QNHorseBaby& getHorse() const { return static_cast<QNHorseBaby&>(getCellInfo()); }

protected:
    void loadItem() override;

private:
    Ref<QNAnimationBase> anim_;
};

}  // namespace tovin
