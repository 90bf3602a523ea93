// The weapons that a farm's owner places: a trap that waits on its mound and bursts when an attacker comes near, and a
// cloud that hangs over the farm for its time and then drifts away.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Graphics/Sprite.h"
#include "FarmWorld/FarmItem.h"

namespace tovin {

class WaylayItem final : public FarmItem, public AnimFinishDelegateProtocol {
public:
    explicit WaylayItem(Ref<QNCell> cell);
    static Ref<WaylayItem> create(Ref<QNCell> cell) { return makeRef<WaylayItem>(std::move(cell)); }

    // Once only: later calls do nothing.
    void brust();
    bool hasBurst() const { return burst_; }
    void animTouch() override;
    void setSelect(bool selected) override;
    void onFinished(const std::string& name) override;

protected:
    void loadItem() override;

private:
    bool burst_ = false;
    Ref<QNAnimationBase> burstAnim_;
    Ref<Sprite> weaponSprite_;
    Ref<Sprite> rangeSprite_;
};

class CloudItem final : public FarmItem, public AnimFinishDelegateProtocol {
public:
    CloudItem(Ref<QNCell> cell, bool appearing);
    static Ref<CloudItem> create(Ref<QNCell> cell, bool appearing) {
        return makeRef<CloudItem>(std::move(cell), appearing);
    }

    // Plays "hide" once, and goes when it ends.
    void remove();
    bool takesTouches() const override { return false; }
    void onFinished(const std::string& name) override;

protected:
    void loadItem() override;

private:
    bool appearing_;
    bool hiding_ = false;
    Ref<QNAnimationBase> cloudAnim_;
};

}  // namespace tovin
