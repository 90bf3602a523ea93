// The display through the course of a game: getting ready, turns and dice, and the end.
#include "Engine/Services/UserDefault.h"
#include "GameLayer/CurrentRoom.h"
#include "GameLayer/GameLayerUI.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kLabelTag = 1;
constexpr float kLabelShare = 0.85F;
constexpr int kLongestCombo = 12;

}  // namespace

// The first matching case decides. A running game hides the button, a finished one offers "new",
// and a watcher, or an owner whose room is not ready, gets no button. A ready player who is not
// the owner matches no case, so the button stays as the tap left it, hidden. Without an own
// profile nothing changes.
void GameLayerUI::setReadyBtn() {
    const auto mine = current_room::manager().getPlayerProfile(current_room::me()->getUserId());
    if (current_room::isPlaying()) {
        bigButton_->setVisible(false);
        return;
    }
    if (!mine) return;
    if (afterGame_) {
        labelBigButton("new", 25);
    } else if (mine->observer || (mine->getAuthor() && !current_room::manager().getRoomReady())) {
        bigButton_->setVisible(false);
    } else if (mine->getAuthor() || !mine->ready) {
        const bool longWord = !mine->getAuthor() && QNLanguageManager::getInstance()->getSettingLanguage() == "vi";
        labelBigButton(mine->getAuthor() ? "start" : "ready", longWord ? 18 : 25);
        pointAt(bigButton_->getPosition() + Point{45, 30});
    }
}

// The old word is found by its tag and removed first, or two words would lie on top of each other.
// Scaling only shrinks: on a button 100 wide, a word 170 wide gets 0.85 * 100 / 170 = 0.5, while
// one 60 wide stays at 1.
void GameLayerUI::labelBigButton(const std::string& key, float size) {
    bigButton_->setVisible(true);
    bigButton_->removeChildByTag(kLabelTag);
    const Size face = bigButton_->getContentSize();
    const auto label =
        bigButton_->add(ui::label(ui::text(key), size).anchor(0.5F, 0.3F).at(face.center()).tag(kLabelTag));
    // The button is narrower than some languages' words.
    label->setScale(std::min(1.0F, kLabelShare * face.width / label->getContentSize().width));
}

// After a game the first tap only clears the board, and a second one reports ready or starts. For
// a player the button then disappears at once, without waiting for the room's answer, so the
// message is not sent twice by a double tap.
void GameLayerUI::bigButtonTouchUpInsideAction() {
    ui::playButtonSound();
    const auto me = current_room::me();
    if (afterGame_) {
        prepareNewGame();
    } else if (!me->observer) {
        if (me->getAuthor()) {
            startGame(me->getUserId());
        } else {
            playerReady(me->getUserId());
        }
        bigButton_->setVisible(false);
    }
    if (arrow_) arrow_->setVisible(false);
}

void GameLayerUI::prepareNewGame() {
    for (const Ref<Seat>& seat : seats_) {
        seat->setStartGame(false);
        seat->clearRank();
        if (seat->getuserId() != 0 && map_) map_->reloadHorse(seat->getuserId());
    }
    // Cleared before setReadyBtn, which would otherwise offer "new" again.
    afterGame_ = false;
    setReadyBtn();
}

void GameLayerUI::playerReady(int /*userId*/) {
    current_room::send(GameRoomMessageFactory::readyMessage);
}

void GameLayerUI::startGame(int /*userId*/) {
    current_room::send(GameRoomMessageFactory::startGameRoomMessage);
}

void GameLayerUI::startGameCallBack() {
    for (const Ref<Seat>& seat : seats_) seat->setStartGame(true);
    dice_->setVisible(true);
    arrangeFor(true);
    setReadyBtn();
}

void GameLayerUI::stopGameCallBack() {
    for (const Ref<Seat>& seat : seats_) {
        if (const auto player = current_room::manager().getPlayerProfile(seat->getuserId()))
            seat->setRank(player->matchRank);
        seat->setStatus(false);
    }
    // A throw that the end overtook gets no values, and the dice would rattle on unseen.
    dice_->setTurn(false);
    dice_->setVisible(false);
    sideBet_->setVisible(false);
    // Releases the balances that expectPayments held back, as the end may come before their coins
    // do.
    settleBalances();
    arrangeFor(false);
    afterGame_ = true;
    setReadyBtn();
}

void GameLayerUI::changeDiceState(bool ownTurn, float seconds) {
    dice_->setTurn(ownTurn);
    // The seats' countdowns stop before the current player's starts, so no more than one runs.
    for (const Ref<Seat>& seat : seats_) seat->stopTurn();
    if (const auto player = gameManager_ ? gameManager_->getCurrentPlayer() : nullptr) {
        seatAt(player->getSeatNumber()).setTurn(seconds);
    }
    if (ownTurn && !current_room::manager().getObserverGame()) {
        dingdong();
        pointAt(dice_->getPosition() + Point{0, 10});
    }
    if (const auto room = current_room::manager().getGameRoom()) QNLog::writeLog("changeDiceState %d", room->roomId);
}

void GameLayerUI::diceTouchUpInsideAction() {
    if (callback_) {
        callback_->dice();
        dice_->showAnim();
    }
    // The first throw ends the pointing: the stored flag becomes false, the arrow leaves the
    // scene, and with the member empty later calls of pointAt do nothing.
    if (!arrow_) return;
    UserDefault::setBool("GameLayerUI", false);
    std::exchange(arrow_, nullptr)->removeFromParent();
}

void GameLayerUI::dingdong() {
    QNSetting::getInstance()->playEffect("sound/lacchuong.ogg", false);
    ui::place(bell_).visible(true).looping("animation");
    // A fade left from the last ring is stopped, or two sequences would work on the bell's opacity
    // together.
    bell_->stopAllActions();
    bell_->runAction(act::sequence(act::fadeIn(0.1F), act::delay(1), act::fadeOut(0.1F)));
}

void GameLayerUI::pointAt(Point place) {
    if (arrow_) ui::place(arrow_).at(place).visible(true);
}

// A single kick or a combo above 12 shows nothing; a combo of 3 plays "x3".
void GameLayerUI::onfinishKick(int combo) {
    if (combo >= 2 && combo <= kLongestCombo) ui::place(combo_).visible(true).playing("x" + std::to_string(combo));
}

}  // namespace tovin
