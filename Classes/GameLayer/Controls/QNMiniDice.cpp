/*
 * Shows a result as a chain of animations: update() starts the bowl's "shake", whose end starts
 * "bowl" and "plate" and uncovers the dice, and the end of "bowl" brings up the word. setDice()
 * has to come before the shake starts, because it hides the plate and the bowl.
 */
#include "GameLayer/Controls/QNMiniDice.h"

namespace tovin {
namespace {

ui::Builder<QNAnimationBase> crockery() {
    return ui::animation("GameAnimation/minidice/minidice.json", "GameAnimation/minidice/minidice.atlas");
}

}  // namespace

QNMiniDice::QNMiniDice(Size size) {
    Node::setContentSize(size);
    const float y = size.height - 80;
    plate_ = add(crockery().at(70, y));
    bowl_ = add(crockery().at(70, y).z(2));
    bowl_->setDelegate(this);
    result_ = add(ui::animation("GameAnimation/Minitaiciu.json", "GameAnimation/Minitaiciu.atlas").at(150, y).z(4));
    // The faces are children of the plate, so they show only while both the plate and faces_ are
    // visible.
    faces_ = plate_->addChild(makeRef<Node>(), 1);
}

void QNMiniDice::setDice(int first, int second, int third, int bigOrSmall, bool won) {
    dice1 = first;
    dice2 = second;
    dice3 = third;
    big = bigOrSmall == 1;
    win = won;
    faces_->removeAllChildren();
    addFace(dice1, {1, 0}, 0);
    addFace(dice2, {0, 0}, 0);
    addFace(dice3, {0.5F, 1}, 10);
    plate_->setVisible(false);
    bowl_->setVisible(false);
}

void QNMiniDice::update(float /*dt*/) {
    if (messages_.empty()) return;
    // A Turn message does nothing here but use up one update.
    if (messages_.front() == MessageMiniDice::Shake) {
        hideDice();
        result_->setVisible(false);
        plate_->setVisible(false);
        ui::place(bowl_).visible(true).playing("shake");
    }
    messages_.pop_front();
}

void QNMiniDice::onFinished(const std::string& name) {
    if (name == "shake") {
        bowl_->setAction("bowl", false);
        ui::place(plate_).visible(true).playing("plate");
        showDice();
    } else if (name == "bowl") {
        ui::place(result_).visible(true).playing(resultWord());
    }
}

void QNMiniDice::addFace(int value, Point anchor, float y) {
    if (value < 1 || value > 6) return;
    const std::string picture = "GameAnimation/minidice/dice" + std::to_string(value) + ".png";
    faces_->add(ui::picture(picture).anchor(anchor.x, anchor.y).at(0, y));
}

const char* QNMiniDice::resultWord() const {
    if (dice1 == dice2 && dice2 == dice3) return "bao";
    // 1, 4 and 5 make 10 and give "ciu"; 4, 4 and 3 make 11 and give "tai". Summing in 64 bits
    // keeps large values from overflowing an int.
    return std::int64_t{dice1} + dice2 + dice3 > 10 ? "tai" : "ciu";
}

}  // namespace tovin
