/*
 * Pops the panel up by scaling it from nothing at its place and takes it away by sliding it right
 * to where it waits. Both ways of showing go through prepare(), which resets state, title and
 * picture; they differ in the pause and in whether the panel may be moved aside. Once
 * keepClearOf() has been called, a repeating check swaps the panel between shown and aside, while
 * hide() ends a showing and tells the listener.
 */
#include "FarmPanels/Tutorial/QNFarmTuto.h"

#include "Animation/QNAnimationBase.h"
#include "Engine/Scene/Action.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr int kAnimationTag = 10;
// The little scenes are drawn small enough to share one sheet.
constexpr float kSceneScale = 1.5F;
constexpr float kPause = 2;
constexpr float kPopSeconds = 0.5F;
constexpr float kCoverCheckSeconds = 0.1F;
// The display's door, made small enough to sit on the panel's corner.
constexpr float kCloseScale = 0.6F;
// Drawn on the corner, it would cover the left edge of the guide's bubble beside the panel.
constexpr float kCloseInset = 28;

// Steps 1 to 4 play a little scene; the crops that multiply are one picture.
Ref<Node> stepAnimation(int step) {
    if (step == FarmTutorialStep::GrowingCrops) return ui::picture("farm/tuto/tuto5.png").node();
    static constexpr const char* kScenes[] = {"farm/tuto/tuto1.json", "farm/tuto/tuto2.json", "farm/tuto/tuto3.json",
                                              "farm/tuto/tuto4.json"};
    // The clamp keeps the index inside the four scenes: step 4 gives index 3, and a step of 0 or
    // below plays the first scene.
    return ui::animation(kScenes[std::clamp(step, 1, 4) - 1], "farm/tuto/tuto.atlas")
        .looping("anim")
        .scale(kSceneScale)
        .node();
}

}  // namespace

QNFarmTuto::QNFarmTuto() {
    setContentSize(kSize);
    setAnchorPoint({0.5F, 0.5F});
    add(ui::ninePatch("farm/bgpopup.png").anchor(0.5F, 0.5F).at(kSize.width / 2, kSize.height / 2).size(kSize));
    add(ui::button("farm/exit.png")
            .at(kSize.width - kCloseInset, kSize.height - kCloseInset)
            .scale(kCloseScale)
            .onTap(this, &QNFarmTuto::doneTouchUpInsideAction));
    title_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt", 500).anchor(0.5F, 0).at(200, 250).scale(0.8F).z(1));
    setPosition(kGoneAt);
    setVisible(false);
}

// Stopping the actions first keeps a slide still under way from carrying the panel off again. The
// scale of 0 leaves nothing to see until the caller runs its own scaling action.
void QNFarmTuto::prepare(const std::string& title, int step) {
    shown_ = true;
    aside_ = false;
    stopAllActions();
    step_ = step;
    setVisible(true);
    setPosition(kShownAt);
    setScale(0);
    title_->setString(title);
    removeChildByTag(kAnimationTag);
    auto animation = stepAnimation(step);
    animation->setPosition({kSize.width / 2, kSize.height / 2 - 10});
    animation->setTag(kAnimationTag);
    addChild(animation);
}

void QNFarmTuto::show(const std::string& title, int step) {
    prepare(title, step);
    requested_ = false;
    runAction(act::sequence(act::delay(kPause), act::scaleTo(kPopSeconds, 1)));
}

void QNFarmTuto::showNotDelay(const std::string& title, int step) {
    prepare(title, step);
    requested_ = true;
    runAction(act::scaleTo(kPopSeconds, 1));
}

// A panel that is aside counts as not shown, so this returns early and the listener hears nothing.
void QNFarmTuto::hide() {
    if (!shown_) return;
    shown_ = false;
    slideAway();
    if (listener_) listener_->onClose(step_);
}

void QNFarmTuto::slideAway() {
    stopAllActions();
    // The stopped action may have been the pop-up, which would leave the panel part-grown while it
    // slides.
    setScale(1);
    runAction(act::moveTo(kPopSeconds, kGoneAt));
}

void QNFarmTuto::keepClearOf(std::function<bool()> covering) {
    covering_ = std::move(covering);
    schedule("keepClear", kCoverCheckSeconds, [this](float) { keepClear(); });
}

void QNFarmTuto::keepClear() {
    const bool covered = covering_ && covering_();
    // Unlike hide(), this leaves the listener out, because the step is not over.
    if (covered && shown_ && !requested_) {
        shown_ = false;
        aside_ = true;
        slideAway();
    } else if (!covered && aside_) {
        // Copied before prepare() writes to the same label. The panel returns without the opening
        // pause.
        const std::string title = title_->getString();
        prepare(title, step_);
        runAction(act::scaleTo(kPopSeconds, 1));
    }
}

void QNFarmTuto::doneTouchUpInsideAction() {
    ui::playButtonSound();
    hide();
}

}  // namespace tovin
