#include "FarmPanels/Tutorial/QNFarmScareCrow.h"

#include <algorithm>

#include "Engine/Controls/Button.h"
#include "Engine/Scene/Action.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr Point kShownAt{800, 320};
constexpr Point kFarAway{1800, 320};
constexpr float kSlide = 0.3F;
constexpr float kHeroWait = 5;
constexpr int kCalloutTag = 3;
constexpr Color kSpeech{133, 70, 44};
// The bubble is the intro's, narrowed to leave the guide in sight.
constexpr float kCalloutWidth = 0.75F;
// How often the guide looks whether a panel has come over its bubble. Smaller things, buttons and badges, do not
// count, nor does a veil over the whole screen.
constexpr float kCoverCheckSeconds = 0.1F;
constexpr float kLeastPanelSide = 200;

// The bubble stretches for the steps whose words run longer.
bool isLongText(int step) {
    using Step = FarmTutorialStep;
    return step == Step::Feeding || step == Step::GrowingCrops || step == Step::Attack;
}

}  // namespace

QNFarmScareCrow::QNFarmScareCrow(std::function<void()> action) {
    setContentSize({400, 200});
    add(ui::picture("farm/tuto/angel.png").at(150, 0));
    auto callout = add(ui::button("farm/tuto/callout.png").at(10, 90).tag(kCalloutTag).noZoom());
    callout->setScaleX(kCalloutWidth);
    if (action) callout->addHandler(ControlEvent::TouchUpInside, std::move(action));
    // The words stand in the middle of the bubble's body, a little above its tail.
    text_ = add(ui::label("", 18)
                    .box(170, 150, HAlign::Center, VAlign::Center)
                    .evenLines()
                    .color(kSpeech)
                    .anchor(0.5F, 0.5F)
                    .at(10, 98)
                    .z(1));
    setPosition(kGoneAt);
    setVisible(false);
    schedule("stepAside", kCoverCheckSeconds, [this](float) { stepAside(); });
}

// A panel opened over the bubble would cut its words: the guide waits out of sight until it closes.
void QNFarmScareCrow::stepAside() {
    auto* callout = getChildByTag<Node>(kCalloutTag);
    if (gone_ || !getParent() || !callout) return;
    const Rect bubble = callout->getWorldBox();
    // A dialog's veil spans the whole screen; its panel is one of its children.
    const auto covers = [&](const Node& node, auto& self, bool underVeil) -> bool {
        if (!node.isVisible()) return false;
        const Rect box = node.getWorldBox();
        if (box.width >= ui::kWidth && box.height >= ui::kHeight) {
            if (underVeil) return false;
            return std::ranges::any_of(node.getChildren(),
                                       [&](const Ref<Node>& child) { return self(*child, self, true); });
        }
        const Rect both = box.intersected(bubble);
        return box.width >= kLeastPanelSide && box.height >= kLeastPanelSide && both.width > 0 && both.height > 0;
    };
    const bool covered = std::ranges::any_of(getParent()->getChildren(), [&](const Ref<Node>& sibling) {
        return sibling.get() != this && sibling->getZOrder() > getZOrder() && covers(*sibling, covers, false);
    });
    setVisible(!covered);
}

void QNFarmScareCrow::show(const std::string& text, int step) {
    stopAllActions();
    setPosition(kGoneAt);
    setVisible(true);
    text_->setString(text);
    if (step == FarmTutorialStep::Hero) {
        runAction(act::sequence(act::moveTo(kSlide, kShownAt), act::delay(kHeroWait), act::moveTo(kSlide, kFarAway)));
    } else {
        runAction(act::moveTo(kSlide, kShownAt));
    }
    step_ = step;
    // The hero's guide leaves by itself.
    gone_ = step == FarmTutorialStep::Hero;
    if (auto* callout = getChildByTag<Node>(kCalloutTag)) callout->setScaleY(isLongText(step) ? 1.6F : 1.0F);
}

void QNFarmScareCrow::hide() {
    stopAllActions();
    gone_ = true;
    runAction(act::moveTo(kSlide, kGoneAt));
}

Rect QNFarmScareCrow::shownBubble() const {
    const auto* callout = getChildByTag<Node>(kCalloutTag);
    if (gone_ || !callout) return {};
    const Rect box = callout->getBoundingBox();
    return {box.x + kShownAt.x, box.y + kShownAt.y, box.width, box.height};
}

}  // namespace tovin
