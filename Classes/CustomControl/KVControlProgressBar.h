// A bar that shows a fraction, and can count a time down.
#pragma once

#include "Engine/Controls/Control.h"
#include "Engine/Graphics/Sprite.h"

namespace tovin {

// As large as its background, and placed by its anchor, at first its centre.
class KVControlProgressBar : public Control {
public:
    static Ref<KVControlProgressBar> create(const std::string& backgroundFile, const std::string& progressFile);
    static Ref<KVControlProgressBar> create(Ref<Sprite> background, Ref<Sprite> progress);
    void initWithSprites(Ref<Sprite> background, Ref<Sprite> progress);

    float getPercent() const { return percent_; }
    // Kept within 0 to 1; what is no number, such as 0/0, shows as 0.
    void setValue(float fraction);

    // Shows the bar, runs it down to nothing and hides it.
    void setTimer(float seconds);
    void stopTimer();
    void onProcessSchedue(float dt);

    Sprite* getProgressSprite() const { return progress_.get(); }
    void setProgressSprite(Ref<Sprite> sprite) { progress_ = std::move(sprite); }
    Sprite* getBackgroundSprite() const { return background_.get(); }
    void setBackgroundSprite(Ref<Sprite> sprite) { background_ = std::move(sprite); }

    void needsLayout() override;

private:
    Ref<Sprite> background_;
    Ref<Sprite> progress_;
    float percent_ = 0;
    float fullWidth_ = 0;
    float timerTotal_ = 0;
    float timerRemaining_ = 0;
};

}  // namespace tovin
