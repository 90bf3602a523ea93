/*
 * Runs a roll as a loop between roll() and onFinished(): roll() clears ready_, which stops
 * update() from taking messages, and the end of the animation sets it again. If nothing was queued
 * meanwhile, onFinished() queues another roll; otherwise it hides the rolling dice, and the next
 * update() takes the waiting message. The faces and the rolling dice are separate nodes, shown in
 * turn.
 */
#include "GameLayer/Controls/QNDice.h"

#include "Support/QNSetting.h"

namespace tovin {
namespace {

ui::Builder<QNAnimationBase> rollingDie(float scale) {
    return ui::place(
               QNAnimationBase::createWithFile("GameAnimation/rolldice.json", "GameAnimation/rolldice.atlas", scale))
        .z(2)
        .hidden();
}

ui::Builder<Sprite> face(int value) {
    return ui::picture("GameAnimation/dice/" + std::to_string(value) + ".png");
}

bool isFace(int value) {
    return value >= 1 && value <= 6;
}

}  // namespace

QNDice::QNDice() : Button("UI/transparent.png") {
    const auto [width, height] = Button::getContentSize();
    const Point center{width / 2, height / 2};
    base_ = add(ui::picture("UI/dicebase.png").at(center).hidden());
    faces_ = add(ui::make<Node>().at(center).z(1));
    rolls_ = {add(rollingDie(0.8F).at(width / 3, center.y + 10).rotation(50)),
              add(rollingDie(1).at(width / 1.5F, center.y))};
    // One die reports for both, so that a roll ends once and not twice.
    rolls_[1]->setDelegate(this);
    addHandler(ControlEvent::TouchUpInside, [this] { clickDice(); });
    showValues(1, 1);
}

void QNDice::showDice(int value1, int value2) {
    // A roll is queued ahead of the values unless one is running: at rest, showDice(3, 5) queues
    // Roll and then Values, in mid-roll the values alone.
    if (ready_) showAnim();
    messages_.push_back({.type = MessageDice::Type::Values, .value1 = value1, .value2 = value2});
}

void QNDice::update(float /*dt*/) {
    if (!ready_ || messages_.empty()) return;
    const MessageDice message = messages_.front();
    messages_.pop_front();
    switch (message.type) {
        case MessageDice::Type::Values: showValues(message.value1, message.value2); break;
        case MessageDice::Type::Roll: roll(); break;
        case MessageDice::Type::Turn:
            setEnabled(message.mine);
            if (message.mine) base_->setVisible(true);
            break;
    }
}

// The rattle loops, and would follow a player who leaves in mid-roll.
void QNDice::onExit() {
    Button::onExit();
    QNSetting::getInstance()->stopEffectDice();
}

void QNDice::onFinished(const std::string& /*name*/) {
    ready_ = true;
    if (messages_.empty()) {
        showAnim();
        return;
    }
    for (const auto& die : rolls_) die->setVisible(false);
    QNSetting::getInstance()->stopEffectDice();
}

void QNDice::roll() {
    QNSetting::getInstance()->playEffectDice();
    hideDice();
    base_->setVisible(false);
    for (const auto& die : rolls_) ui::place(die).visible(true).playing("animation");
    setEnabled(false);
    ready_ = false;
}

void QNDice::showValues(int value1, int value2) {
    faces_->removeAllChildren();
    // The old faces are gone by now, so a value outside 1 to 6, such as 0, leaves none on show and
    // the button's state as it was.
    if (!isFace(value1) || !isFace(value2)) return;
    faces_->add(face(value1).anchor(1, 0.5));
    faces_->add(face(value2).anchor(0, 0.5));
    faces_->setVisible(true);
    Button::setEnabled(false);
}

}  // namespace tovin
