/*
 * Takes a bet through one round: miniStart() offers both sides, a tap on one opens the stake
 * panel, and OK locks the sides and hands the bet to the callback. miniBet() then marks the bet or
 * offers the sides again, miniEnd() closes the betting, and miniResult() gives the dice to the
 * QNMiniDice. The steps share tai_, ciu_, ken_ and maxKEN_, which the check boxes and the slider
 * keep up to date.
 */
#include "GameLayer/Controls/QNTaiCiuIngamePanel.h"

#include "GameLayer/CurrentRoom.h"
#include "Support/KenText.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr float kRestingAngle = 45;
constexpr float kSmallestLimit = 10;

}  // namespace

QNTaiCiuIngamePanel::QNTaiCiuIngamePanel() {
    // The sides come first, because they set the panel's size, by which the stake panel and the
    // dice are placed.
    addSides();
    addStakePanel();
    const Size size = Node::getContentSize();
    dice_ = add(ui::make<QNMiniDice>(size).anchor(0, 1).at(0, size.height).hidden());
}

void QNTaiCiuIngamePanel::addSides() {
    container_ = addChild(makeRef<Node>());
    taiBox_ = container_->add(ui::checkBox("UI/tai_tap.png", "UI/tai.png").anchor(0, 0).at(0, 6));
    ciuBox_ = container_->add(ui::checkBox("UI/ciu_tap.png", "UI/ciu.png").anchor(0, 1));
    betMarker_ = container_->add(ui::picture("UI/taiciu/K1.png").z(2).hidden());

    const Size tai = taiBox_->getContentSize();
    const Size ciu = ciuBox_->getContentSize();
    const float height = tai.height + ciu.height;
    Node::setContentSize({tai.width + ciu.width, height});
    ciuBox_->setPosition({0, height - ciu.height - 6});
    // Anchored at its middle, the container turns about its own centre and not about a corner.
    ui::place(container_)
        .size({tai.width, height})
        .anchor(0.5, 0.5)
        .at(tai.width / 2, height / 2)
        .rotation(kRestingAngle);

    offerSides();
    wireSide(*taiBox_, *ciuBox_, tai_);
    wireSide(*ciuBox_, *taiBox_, ciu_);
}

// The handlers keep references to both boxes and to tai_ or ciu_, so all of these have to live as
// long as the handlers do; the panel holds them as members.
void QNTaiCiuIngamePanel::wireSide(KVControlCheckBox& side, KVControlCheckBox& other, bool& chosen) {
    side.addHandler(ControlEvent::ValueChanged, [this, &side, &other, &chosen] {
        chosen = side.getIsChecked();
        if (chosen || other.getIsChecked()) {
            stopRotationTaiCiu();
        } else {
            rotationTaiCiu();
        }
    });
    side.addHandler(ControlEvent::TouchUpInside, [this, &side, &other] {
        showPanel(side.getIsChecked());
        // Clearing the other box keeps the two sides from being chosen together.
        other.setIsChecked(false);
    });
}

void QNTaiCiuIngamePanel::addStakePanel() {
    stakePanel_ = add(ui::picture("UI/panel.png").anchor(0, 0.5).at(Node::getContentSize().center()).hidden());
    const auto [width, height] = stakePanel_->getContentSize();
    stakeLabel_ = stakePanel_->add(ui::label("", 20).color(ui::kTitleBrown).anchor(0.5, 0).at(width / 2, 10));
    kenSlider_ =
        stakePanel_->add(ui::place(QNControlSlider::create("UI/slideray.png", "UI/slideray.png", "UI/taiciu/K1.png"))
                             .anchor(0.5, 1)
                             .at(width / 2, height + 20));
    kenSlider_->setMinimumValue(1);
    kenSlider_->setMaximumValue(10);
    kenSlider_->addHandler(ControlEvent::ValueChanged, [this] { onStakeChanged(); });
    stakePanel_->add(
        ui::button("UI/okbtn.png").at(width / 2, -20).onTap(this, &QNTaiCiuIngamePanel::okTouchUpInsideAction));
}

// Betting takes an amount of at least 10, a race in play and a player who is no observer. An
// amount of 9 hides the whole panel and leaves maxKEN_ at 0, with which okTouchUpInsideAction()
// sends nothing.
void QNTaiCiuIngamePanel::setKenSliderMaxValue(float amount) {
    maxKEN_ = saturate(static_cast<std::int64_t>(amount));
    kenSlider_->setMaximumValue(static_cast<float>(calculatorMaxSlider(maxKEN_)));
    kenSlider_->setValue(1);
    const bool mayBet = amount >= kSmallestLimit && current_room::isPlaying() && !current_room::me()->observer;
    setVisible(mayBet);
    if (!mayBet) maxKEN_ = 0;
}

void QNTaiCiuIngamePanel::miniReady(int /*unused*/) {
    showSides(false);
    enableSides(false);
    dice_->setVisible(false);
}

void QNTaiCiuIngamePanel::miniStart(int /*seconds*/) {
    showSides(true);
    offerSides();
    betMarker_->setVisible(false);
}

void QNTaiCiuIngamePanel::miniBet(bool accepted) {
    // A refused bet opens the sides for another try and returns before the marker and the chat
    // line.
    if (!accepted) {
        offerSides();
        kenSlider_->setValue(0);
        return;
    }
    enableSides(false);
    ui::place(betMarker_)
        .visible(true)
        .at(tai_ ? Point{30, 50} : container_->getContentSize().center() + Point{10, 30});
    // A stake of 50 on tai is told to the room as "Big:50KEN".
    current_room::say((tai_ ? "Big:" : "Small:") + std::to_string(ken_) + "KEN");
}

void QNTaiCiuIngamePanel::miniEnd(int /*unused*/) {
    showPanel(false);
    enableSides(false);
    // The sides stay in view, though locked, only if one was chosen.
    showSides(tai_ || ciu_);
}

void QNTaiCiuIngamePanel::miniResult(int /*time*/, int dice1, int dice2, int dice3, int big, bool win, int /*money*/) {
    showPanel(false);
    showSides(false);
    betMarker_->setVisible(false);
    dice_->setVisible(true);
    dice_->setDice(dice1, dice2, dice3, big, win);
    // This only queues the shake, so setDice() has already laid out the faces when the next
    // update() starts it.
    dice_->showAnim();
}

void QNTaiCiuIngamePanel::rotationTaiCiu() {
    // The endless turn never finishes by itself, so it has to be stopped before another action
    // takes over the angle.
    container_->stopAllActions();
    container_->runAction(act::forever(act::sequence(act::rotateTo(5, 180), act::rotateTo(5, 0))));
}

void QNTaiCiuIngamePanel::stopRotationTaiCiu() {
    container_->stopAllActions();
    container_->runAction(act::rotateTo(1, kRestingAngle));
}

void QNTaiCiuIngamePanel::showSides(bool shown) {
    taiBox_->setVisible(shown);
    ciuBox_->setVisible(shown);
}

void QNTaiCiuIngamePanel::enableSides(bool enabled) {
    taiBox_->setEnabled(enabled);
    ciuBox_->setEnabled(enabled);
}

void QNTaiCiuIngamePanel::offerSides() {
    enableSides(true);
    taiBox_->setIsChecked(false);
    ciuBox_->setIsChecked(false);
}

void QNTaiCiuIngamePanel::onStakeChanged() {
    // The cast drops the fraction, so a slider at 3.9 counts as step 3. The step's stake is then
    // capped: if it is worth 50 and maxKEN_ is 30, ken_ becomes 30.
    ken_ = std::min(calculatorBetKenWithSlider(static_cast<int>(kenSlider_->getValue())), maxKEN_);
    stakeLabel_->setString(kenText(ken_));
}

void QNTaiCiuIngamePanel::okTouchUpInsideAction() {
    // Without a stake or a limit the tap is ignored and the stake panel stays open.
    if (maxKEN_ < 1 || ken_ < 1) return;
    showPanel(false);
    enableSides(false);
    // The side goes out as tai_ alone: true is big, false is small. The reference is weak, so a
    // callback that is gone is skipped.
    if (callback_) callback_->setBet(tai_, ken_);
}

}  // namespace tovin
