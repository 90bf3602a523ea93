// The pack chooser that opens beside a seed or tool row: three buttons on the thing's picture that buy 1, 5 or 10.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Controls/Button.h"
#include "Network/Farm/Model/QNFarmMeta.h"

namespace tovin {

class QNControlSeed final : public Control {
public:
    static constexpr Size kSize{225, 200};

    QNControlSeed();

    void setItem(const Ref<QNFarmMeta>& meta);
    void oneTouchUpInsideAction() { buy(0); }
    void fiveTouchUpInsideAction() { buy(1); }
    void tenTouchUpInsideAction() { buy(2); }
    void callback();
    bool isActive() const { return active_; }
    // 0 for one, 1 for five, 2 for ten; null when the picture was missing.
    Button* getPackButton(int pack) const { return packs_.at(pack).get(); }

    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& /*touch*/) override {}
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    void buy(int pack);
    bool isShownAllTheWay() const;
    Button* buttonAt(const Touch& touch) const;

    Ref<QNFarmMeta> meta_;
    std::array<Ref<Button>, 3> packs_;
    bool active_ = true;
    Button* pressed_ = nullptr;
    Ref<SkeletonData> kenPop_;
};

}  // namespace tovin
