/*
 * Shows a full-screen page on which a horse walks in and a speech bubble fades in, and which takes
 * all touches that reach it. Each finished touch raises page_ and calls turn, where the intro and
 * the end page differ. Both close through hide, which sets the flag, tells the listener and
 * removes the page, in that order.
 */
#include "FarmPanels/Tutorial/QNFarmIntro.h"

#include "Animation/QNAnimationBase.h"
#include "Engine/Scene/Action.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr Color kSpeech{133, 70, 44};
constexpr float kScale = 1.5F;

}  // namespace

FarmIntroPage::FarmIntroPage(const std::string& text, int closeId) : closeId_(closeId) {
    setContentSize({ui::kWidth, ui::kHeight});
    setTouchEnabled(true);
    add(ui::ninePatch("farm/shape.png").anchor(0.5F, 0.5F).at(ui::kWidth / 2, ui::kHeight / 2).size({1000, 1000}));
    auto horse = add(ui::animation("farm/tuto/horse11.json", "farm/tuto/horse11.atlas")
                         .anchor(0.5F, 0.5F)
                         .at(-200, 180)
                         .looping("idle"));
    horse->setScaleX(-kScale);
    horse->setScaleY(kScale);
    // The horse waits 0.5 seconds and walks for 1, so it arrives at 1.5, just as the bubble and
    // its text begin to fade in.
    horse->runAction(act::sequence(act::delay(0.5F), act::moveTo(1, {200, 180})));
    auto callout = add(ui::picture("farm/tuto/callout.png").at(600, 350).opacity(0));
    callout->setScaleX(-kScale);
    callout->setScaleY(kScale);
    callout->runAction(act::sequence(act::delay(1.5F), act::fadeIn(0.5F)));
    // The text is added to the page and not to the bubble, whose negative x scale would mirror the
    // letters.
    text_ = add(ui::label(ui::text(text), 18)
                    .box(240, 100, HAlign::Center, VAlign::Center)
                    .evenLines()
                    .color(kSpeech)
                    .anchor(0.5F, 0.5F)
                    .at(600, 350)
                    .scale(kScale)
                    .opacity(0)
                    .z(1));
    text_->runAction(act::sequence(act::delay(1.5F), act::fadeIn(0.5F)));
}

void FarmIntroPage::onTouchEnded(Touch& /*touch*/) {
    ++page_;
    // This must stay the last step, as turn may remove the page and with it the last reference to
    // it.
    turn();
}

void FarmIntroPage::hide() {
    QNSettingFarm::getInstance()->checkFlag(FarmFlag::IntroSeen, true);
    if (listener_) listener_->onClose(closeId_);
    removeFromParent();
}

QNFarmIntro::QNFarmIntro() : FarmIntroPage("intro1", kIntroClosed) {}

void QNFarmIntro::turn() {
    // page_ starts at 1, so the first tap makes it 2 and shows "intro2", and the second makes it 3
    // and closes the page.
    if (page_ > 2) return hide();
    text_->setString(ui::text("intro" + std::to_string(page_)));
}

QNFarmIntroEnd::QNFarmIntroEnd() : FarmIntroPage("endintro", kEndClosed) {}

void QNFarmIntroEnd::turn() {
    // The first tap makes page_ 2 and changes nothing; the second makes it 3 and closes the page.
    if (page_ > 2) hide();
}

}  // namespace tovin
