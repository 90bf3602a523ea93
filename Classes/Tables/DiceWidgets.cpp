/*
 * Plays a seat's dice through a game as bowl animations and stacks chips for an amount of KEN.
 * Dice come in covered; an opening then shakes them, lifts the bowl and shows a sum or a triple,
 * each step started from `onFinished` when the bowl reports the last one done. Flags block a
 * second opening in one game, let the uncovering go on, and hide the widget once the bowl has
 * left. The chip stack is rebuilt from nothing for each amount.
 */
#include "Tables/DiceWidgets.h"

#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kFaces = 6;
constexpr Size kSumText{50, 50};

ui::Builder<QNAnimationBase> crockery() {
    return ui::animation("GameAnimation/minidice/minidice.json", "GameAnimation/minidice/minidice.atlas");
}

bool isFace(int value) {
    return value >= 1 && value <= kFaces;
}

struct Denomination {
    int value;
    const char* picture;
};

constexpr Denomination kDenominations[] = {
    {10000, "minigame/K5.png"}, {5000, "minigame/K4.png"}, {1000, "minigame/K3.png"},
    {500, "minigame/K2.png"},   {100, "minigame/K1.png"},
};

constexpr int kLowest = 100;
constexpr int kWidestUnit = 100000;
constexpr int kChipsInPile = 9;
constexpr int kChipRise = 4;
constexpr int kPileGap = 55;
constexpr int kPileRise = 60;
constexpr float kChipScale = 0.8F;

}  // namespace

// Only the bowl reports to this widget, so its animations alone drive `onFinished`. The bowl lies
// above the plate and its faces, and the triple above both.
QNMiniDiceButton::QNMiniDiceButton(Size size) {
    setContentSize(size);
    const Point middle = size.center();
    plate_ = add(crockery().at(middle).z(0));
    bowl_ = add(crockery().at(middle).z(2));
    triple_ = add(ui::animation("minigame/anim/bao.json", "minigame/anim/bao.atlas").at(middle).z(4));
    bowl_->setDelegate(this);
    setTouchEnabled(true);
    sum_ = add(ui::place(QNChatBox::create()).at(size.width, size.height / 2));
    sum_->setAutoHide(false);
    sum_->setSize(kSumText);
    sum_->hide();
    setEnabled(false);
    setVisible(false);
}

void QNMiniDiceButton::setDice(int d1, int d2, int d3) {
    if (opened_) return;
    setVisible(true);
    setDice1(d1);
    setDice2(d2);
    setDice3(d3);
    for (const Ref<Sprite>& face : faces_) face->removeFromParent();
    faces_.clear();
    // The values are already stored at this point, so a later opening still counts them even
    // though no faces are drawn.
    if (!isFace(d1) || !isFace(d2) || !isFace(d3)) return;
    const auto face = [](int value) { return "GameAnimation/minidice/dice" + std::to_string(value) + ".png"; };
    faces_.push_back(plate_->add(ui::picture(face(d1)).anchor(1, 0).at(0, 0).z(1)));
    faces_.push_back(plate_->add(ui::picture(face(d2)).anchor(0, 0).at(0, 0).z(1)));
    faces_.push_back(plate_->add(ui::picture(face(d3)).anchor(0.5, 1).at(0, 10).z(1)));
    plate_->setVisible(false);
    bowl_->setVisible(true);
    triple_->setVisible(false);
    bowl_->setAction("in", false);
    sum_->hide();
}

void QNMiniDiceButton::showAnim() {
    if (opened_) return;
    QNSetting::getInstance()->playEffect("sound/dice.ogg");
    setVisible(true);
    setEnabled(false);
    hideDice();
    sum_->hide();
    triple_->setVisible(false);
    bowl_->setVisible(true);
    plate_->setVisible(false);
    bowl_->setDelegate(this);
    bowl_->setAction("shake", false);
    // `opening_` ends with the lifted bowl, while `opened_` lasts until `setStart`, so a repeated
    // opening event in the same game plays nothing.
    opened_ = true;
    opening_ = true;
}

void QNMiniDiceButton::onFinished(const std::string& name) {
    if (opening_ && name == "shake") {
        plate_->setVisible(true);
        bowl_->setAction("bowl", false);
        plate_->setAction("plate", false);
        showDice();
    } else if (opening_ && name == "bowl") {
        if (isTriple()) {
            ui::place(triple_).visible(true).playing(std::to_string(dice1_));
        } else {
            // Dice 2, 3 and 5 show 10. The sum is widened because the stored values are not
            // limited to faces.
            sum_->show(std::to_string(std::int64_t{dice1_} + dice2_ + dice3_));
        }
        opening_ = false;
    }
    if (hidePending_) {
        hidePending_ = false;
        setVisible(false);
    }
}

void QNMiniDiceButton::hide() {
    hidePending_ = true;
    // Stops a shake or lift under way from going on to the result.
    opening_ = false;
    plate_->setVisible(false);
    bowl_->setAction("out", false);
    if (!isTriple()) {
        sum_->hide();
    } else if (isFace(dice1_)) {
        triple_->setAction(std::to_string(dice1_) + "fade", false);
    }
}

// A hide still under way belongs to the game before.
void QNMiniDiceButton::setStart() {
    opened_ = false;
    // Left set, it would make the new game's dice vanish as soon as their bowl had come in.
    hidePending_ = false;
}

void QNMiniDiceButton::showDice() {
    for (const Ref<Sprite>& face : faces_) face->setVisible(true);
}

void QNMiniDiceButton::hideDice() {
    for (const Ref<Sprite>& face : faces_) face->setVisible(false);
}

bool QNMiniDiceButton::onTouchBegan(Touch& touch) {
    if (!isTouchInside(touch) || !isEnabled()) return false;
    sendEvent(ControlEvent::TouchDown);
    return true;
}

void QNMiniDiceButton::onTouchEnded(Touch& touch) {
    sendEvent(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void QNBetKEN::setKEN(int amount) {
    removeAllChildren();
    chips_ = 0;
    if (amount < kLowest) return;
    // 250000 is cut to 200000, which gives twenty 10K chips. 17650 stays whole and gives 10000,
    // 5000, two of 1000, 500 and 100, with 50 left undrawn.
    if (amount > kWidestUnit) amount -= amount % kWidestUnit;
    for (const Denomination& each : kDenominations) {
        if (amount < each.value) continue;
        addKEN(amount / each.value, each.picture);
        amount %= each.value;
    }
}

// `ver_` and `out_` are read as each chip is placed, so they have to be set before the amount; a
// later change moves no chip.
void QNBetKEN::addKEN(int n, const std::string& picture) {
    for (int chip = 0; chip < n; ++chip) {
        ++chips_;
        // Chip 8 lies in pile 0 at level 8, and chip 9 opens pile 1 at level 0. With both flags
        // false, x goes from 110 to 55 and y from 32 to 0.
        const int pile = chips_ / kChipsInPile;
        const int level = chips_ % kChipsInPile;
        if (!ver_) {
            y_ = kChipRise * level;
            x_ = out_ ? kPileGap * pile : 2 * kPileGap - kPileGap * pile;
        } else {
            x_ = 0;
            y_ = out_ ? kChipRise * level - kPileRise * pile : kChipRise * level + kPileRise * pile - 2 * kPileRise;
        }
        add(ui::picture(picture)
                .scale(kChipScale)
                .at(static_cast<float>(x_), static_cast<float>(y_))
                .z(out_ ? pile : 3 - pile));
    }
}

}  // namespace tovin
