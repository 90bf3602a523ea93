// The slider for stakes and amounts.
#pragma once

#include "Engine/Controls/Control.h"
#include "Engine/Graphics/Sprite.h"

namespace tovin {

// Placed by its anchor, at first its centre. It sends ValueChanged on every move and TouchUpInside when let go.
class QNControlSlider : public Control {
public:
    static Ref<QNControlSlider> create(const std::string& backgroundFile, const std::string& progressFile,
                                       const std::string& thumbFile);
    // Null when a sprite is.
    static Ref<QNControlSlider> create(Ref<Sprite> background, Ref<Sprite> progress, Ref<Sprite> thumb);
    bool initWithSprites(Ref<Sprite> background, Ref<Sprite> progress, Ref<Sprite> thumb);

    float getValue() const { return value_; }
    void setValue(float value);
    // These also reset the allowed value at that end, and push the other end away when they meet it.
    float getMinimumValue() const { return minimum_; }
    void setMinimumValue(float minimum);
    float getMaximumValue() const { return maximum_; }
    void setMaximumValue(float maximum);
    // How far the player can drag.
    float getMinimumAllowedValue() const { return minimumAllowed_; }
    void setMinimumAllowedValue(float value) { minimumAllowed_ = value; }
    float getMaximumAllowedValue() const { return maximumAllowed_; }
    void setMaximumAllowedValue(float value) { maximumAllowed_ = value; }

    Sprite* getThumbSprite() const { return thumb_.get(); }
    void setThumbSprite(Ref<Sprite> sprite) { thumb_ = std::move(sprite); }
    Sprite* getProgressSprite() const { return progress_.get(); }
    void setProgressSprite(Ref<Sprite> sprite) { progress_ = std::move(sprite); }
    Sprite* getBackgroundSprite() const { return background_.get(); }
    void setBackgroundSprite(Ref<Sprite> sprite) { background_ = std::move(sprite); }

    void setEnabled(bool enabled) override;
    void needsLayout() override;
    bool isTouchInside(const Touch& touch) const override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override { onTouchEnded(touch); }

private:
    float trackWidth() const { return background_->getContentSize().width; }
    float valueAt(float x) const;

    Ref<Sprite> background_;
    Ref<Sprite> progress_;
    Ref<Sprite> thumb_;
    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    float minimumAllowed_ = 0;
    float maximumAllowed_ = 1;
};

}  // namespace tovin
