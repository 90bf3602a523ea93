// What a seat shows of the game: turns, chat, results and hints.
#include "CustomControl/QNChatBox.h"
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "CustomControl/QNTimer.h"

namespace tovin {
namespace {

constexpr float kHintCheckSeconds = 2;
constexpr float kLonelySeconds = 10;

bool isPlace(int rank) {
    return rank >= 1 && rank <= 4;
}

}  // namespace

void QNPlayerProfileIngamePanel::setStartGame(bool playing) {
    setStatus(playing);
    if (!hasUser_) setVisible(inRoom_ && !playing);
    // When a game ends the method stops here, so the rank and the card effects are left as they
    // are until the next start or clearRank.
    if (!playing) return;
    hideCardEffects();
    rankAnimation_->setVisible(false);
    readyMark_->setVisible(false);
}

void QNPlayerProfileIngamePanel::setStatus(bool playing) {
    setStatusTuto(false);
    playing_ = playing;
    stopTurn();
}

void QNPlayerProfileIngamePanel::setTurn(float seconds) {
    timer_->setTotalTime(seconds);
    timer_->start();
    runAction(act::after(seconds, [this] { report(&QNPlayerProfileIngamePanelCallback::finishTurn); }));
}

void QNPlayerProfileIngamePanel::stopTurn() {
    timer_->stop();
}

void QNPlayerProfileIngamePanel::setChat(const std::string& text) {
    if (!text.empty()) bubble_->show(text);
}

void QNPlayerProfileIngamePanel::setRank(int rank) {
    // While a card effect is on show it stands in for the rank, which is then neither stored nor
    // played.
    if ((whiteWin_ && whiteWin_->isVisible()) || (burnt_ && burnt_->isVisible())) return;
    rank_ = rank;
    rankAnimation_->setVisible(true);
    if (isPlace(rank)) rankAnimation_->setAction(std::to_string(rank), false);
}

void QNPlayerProfileIngamePanel::clearRank() {
    if (isPlace(rank_)) rankAnimation_->setAction(std::to_string(rank_) + "out", false);
    hideCardEffects();
}

void QNPlayerProfileIngamePanel::vetrang() {
    showCardEffect(whiteWin_, "card/anim/vetrang.json", "card/anim/vetrang.atlas", -40).setAction("animation", false);
}

void QNPlayerProfileIngamePanel::chaybai(int delay) {
    showCardEffect(burnt_, "card/anim/chaybai.json", "card/anim/chaybai.atlas", 0)
        .setActionDelay(static_cast<float>(delay), "animation", false);
}

// clearRank hides the other card effect, and the rank animation is hidden after it, so one result
// shows at a time. An effect is built on first use, and the caller's member, passed by reference,
// keeps it for later games.
QNAnimationBase& QNPlayerProfileIngamePanel::showCardEffect(Ref<QNAnimationBase>& effect, const std::string& json,
                                                            const std::string& atlas, float lift) {
    clearRank();
    rankAnimation_->setVisible(false);
    if (!effect) effect = add(ui::animation(json, atlas).at(getContentSize().center() + Point{0, lift}));
    effect->setVisible(true);
    return *effect;
}

void QNPlayerProfileIngamePanel::hideCardEffects() {
    if (whiteWin_) whiteWin_->setVisible(false);
    if (burnt_) burnt_->setVisible(false);
}

void QNPlayerProfileIngamePanel::setAnimationKEN(float step, float delay) {
    // The coin that is squashed is the top-up button on the own seat and the icon on the others.
    // Three steps follow the delay, so a step of 0.3 takes 0.9 seconds.
    Node& coin = isMine() ? static_cast<Node&>(*addKenButton_) : *kenIcon_;
    coin.runAction(act::sequence(act::delay(delay), act::scaleTo(step, 1.2F, 0.7F), act::scaleTo(step, 0.9F, 1.2F),
                                 act::scaleTo(step, 1)));
}

Point QNPlayerProfileIngamePanel::getPostionKEN() const {
    const Point anchor = getAnchorPoint();
    const Size size = getContentSize();
    // The icon is placed from the seat's corner, while getPosition tells where the anchor lies, so
    // the anchor's share of the size comes off. A seat of 80 by 80 at (100, 50), anchored in its
    // middle, with the icon at (-15, 0), gives (45, 10).
    return getPosition() + kenIcon_->getPosition() - Point{anchor.x * size.width, anchor.y * size.height};
}

void QNPlayerProfileIngamePanel::setStatusTuto(bool shown) {
    if (inviteHint_) inviteHint_->setVisible(shown);
    hintTime_ = 0;
}

void QNPlayerProfileIngamePanel::addInviteHint() {
    if (inviteHint_) return;
    inviteHint_ = add(ui::hintArrow().at(38, 40).z(2).hidden());
    schedule("invite hint", kHintCheckSeconds, [this](float dt) { checkInviteHint(dt); });
}

void QNPlayerProfileIngamePanel::checkInviteHint(float dt) {
    hintTime_ += dt;
    // Company or a running game restarts the count at each check. Otherwise the checks add up to
    // 2, 4, 6, 8 and 10 seconds, and the fifth shows the arrow.
    if (playing_ || getcountPlayer() > 1) {
        setStatusTuto(false);
    } else if (hintTime_ >= kLonelySeconds) {
        setStatusTuto(true);
    }
}

}  // namespace tovin
