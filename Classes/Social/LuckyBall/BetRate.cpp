/*
 * Lets the player pick a stake for one rate with a slider and sends the bet. Slider moves and the
 * OK button both go through stakeFor, so the amount shown and the amount sent follow the same
 * rule. The player's KEN is read once on entering and caps the stake from then on.
 */
#include "Social/LuckyBall/BetRate.h"

#include "Network/LuckyBall/LuckyBallManager.h"
#include "Network/LuckyBall/LuckyBallMessageFactory.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Screen/Ui.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr Color kStakeOrange{238, 103, 13};

}  // namespace

BetRate::~BetRate() {
    QNLog::writeLog("killed inventLayer layer\n");
}

int BetRate::stakeFor(float sliderValue, Ken ken) {
    // The fraction is cut off first, so 3.7 counts as step 3. If that step is worth 500 and the
    // player has 300, the stake is 300.
    const int stake = calculatorBetKenWithSlider(static_cast<int>(sliderValue));
    return stake > ken ? static_cast<int>(ken) : stake;
}

void BetRate::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/loginpanel.png").at(ui::kCenter));
    add(ui::button("UI/okbtn.png")
            .anchor(1, 1)
            .at(ui::kWidth / 1.95F, ui::kHeight / 3)
            .onTap(this, &BetRate::okTouchUpInsideAction));
    add(ui::button("UI/cancelbtn.png")
            .anchor(0, 1)
            .at(ui::kWidth / 1.85F, ui::kHeight / 3)
            .onTap(this, &BetRate::cancelTouchUpInsideAction));

    const auto rate = LuckyBallManager::getInstance()->getRateInfo(tourID_, matchID_, rateID_);
    // An unknown rate leaves the title empty; the rest of the popup is built as usual.
    const std::string title = rate ? langText("betrate", rate->getRateA(), rate->getRateB()) : "";
    add(ui::label(title, 23).box(400, 200, HAlign::Left, VAlign::Top).color(ui::kTitleBrown).anchor(0, 1).at(300, 430));
    add(ui::picture("UI/ken.png").at(430, 270));
    stakeLabel_ = add(ui::label("100", 25).color(kStakeOrange).anchor(0, 0).at(480, 250));
    ken_ = QNProfileManager::getInstance()->getMyProfile()->getKen();

    slider_ = add(ui::place(QNControlSlider::create("UI/slide_ray.png", "UI/slide_ray.png", "UI/newredminibtn.png"))
                      .anchor(0.5, 1)
                      .at(500, 350));
    // The slider holds a step from 1 to 10, not an amount; stakeFor turns it into KEN.
    slider_->setMaximumValue(10);
    slider_->setMinimumValue(1);
    slider_->setValue(1);
    slider_->addHandler(ControlEvent::ValueChanged, [this] { sliderValueChangedAction(); });
    // Called once by hand so that stake_ and the label match the starting step instead of the
    // "100" put there at first. It needs ken_, slider_ and stakeLabel_ to be set.
    sliderValueChangedAction();
}

void BetRate::sliderValueChangedAction() {
    stake_ = stakeFor(slider_->getValue(), ken_);
    stakeLabel_->setString(intToString(stake_));
}

void BetRate::okTouchUpInsideAction() {
    stake_ = stakeFor(slider_->getValue(), ken_);
    sendRequest(LuckyBallMessageFactory::addBet(rateID_, stake_));
    // Closes at once, without waiting for the server's answer.
    removeFromParent();
}

void BetRate::cancelTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

}  // namespace tovin
