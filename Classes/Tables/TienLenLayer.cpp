/*
 * Turns the server's events into what the Tien Len table shows, and the player's moves into
 * requests. A move is only sent: the played cards leave the hand when the play comes back through
 * onGameEvent and yourFireCards. addGameArea has to run first, since board_ and hand_ are used
 * unchecked, while the turn buttons and the timer bar exist only from the first deal on. When
 * cards are counted, onResult adds up those left in the hands and onStopGame shows the sum at the
 * winner's seat.
 */
#include "Dialog/Popup.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/TLMN/TLMNGameMessageFactory.h"
#include "Network/MiniGames/TLMN/TLMNGameRoomManager.h"
#include "Network/MiniGames/TLMN/TienLenSubcommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSystemManager.h"
#include "Network/RoomSubcommand.h"
#include "Support/QNSetting.h"
#include "Tables/TienLenScene.h"

namespace tovin {
namespace {

// Announces that a new round begins; the table centre is cleared by the next play.
constexpr int kNewRound = 41;
// The hand stands on the toolbar, right of the own coin, whose tall canvas would otherwise take the cards' clicks.
constexpr Point kHandAt{160, 72};

// Makes a new card for each entry, so the result owns its cards apart from the event's list. A
// null list gives an empty result, and entries that at() returns as null are skipped.
List<TLMNCard> cardsIn(const ResultList* list) {
    List<TLMNCard> cards;
    if (!list) return cards;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (auto* card = list->at<TLMNCard>(i)) cards.push_back(makeRef<TLMNCard>(*card));
    }
    return cards;
}

}  // namespace

// The game ID only picks the picture here; whether cards are counted comes from setDemLa. The 4
// goes with the loops over seats 0 to 3 in onTurn and onTurnOver.
TienLenLayer::TienLenLayer()
    : TableLayer(*TLMNGameRoomManager::getInstance(), 4, "TienLenLayer",
                 QNSetting::getInstance()->getGameID() == 11 ? "card/demla.png" : "card/tienlen.png") {}

void TienLenLayer::addGameArea() {
    board_ = add(ui::place(BoardCards::create()).at(0, 0));
    // The hand takes the whole width right of kHandAt.x, so moving that point also resizes it.
    hand_ = add(ui::place(MyCards::create(ui::kWidth - kHandAt.x)).at(kHandAt).z(1));
    hand_->setDelegate(this);
    // Behind the table centre, so that the bell never hides the cards played.
    turnBell_ = add(
        ui::animation("GameAnimation/dingdongj.json", "GameAnimation/dingdongj.atlas").at(ui::kCenter).z(-1).hidden());
}

// False means that there is no board yet or no card of the player's own, and nothing was added.
// SYNC_BOARD calls holdCards(true) only after a true.
bool TienLenLayer::dealFromBoard(bool animate) {
    const auto board = TLMNGameRoomManager::getInstance()->getGameBoard();
    if (!board || board->getMyCardList().empty()) return false;
    addTurnButtons();
    hand_->addCards(board->getMyCardList(), animate);
    return true;
}

// The toolbar's buttons are made with the first hand, when the toolbar has its size.
void TienLenLayer::addTurnButtons() {
    // Each deal comes through here, but only the first may build, or a second row of buttons would
    // lie on the first. The timer bar is made in the same call, which is why onTurn takes buttons
    // that exist as proof that timerBar_ does too.
    if (!turnButtons_.empty()) return;
    turnButtons_ = addGameButtons({
        {"fire", 360, [this] { hand_->fire(); }},
        {"skip", 495, [this] { skipTouchUpInsideAction(); }},
        {"autoselect", 630, [this] { autoSelectTouchUpInsideAction(); }},
    });
    timerBar_ = addTimerBar();
}

// The hand is left as it is until PLAY_CARDS confirms the play, so a refused play costs no cards.
void TienLenLayer::onFireCards(const List<TLMNCard>& cards) {
    sendRequest(TLMNGameMessageFactory::playcardMessage(cards));
}

void TienLenLayer::skipTouchUpInsideAction() {
    ui::playButtonSound();
    // The callback captures nothing, so it does not depend on the layer still being there when the
    // popup is answered.
    Popup::createMessage(*this, TAG_WAITING, ui::text("confirmskip"))->addButtonYesAndNo([] {
        sendRequest(TLMNGameMessageFactory::endTurnMessage());
    });
}

void TienLenLayer::autoSelectTouchUpInsideAction() {
    ui::playButtonSound();
    // Nothing is played by this: the AUTO_PICK reply only selects the suggested cards in the hand.
    sendRequest(TLMNGameMessageFactory::autoPickMessage());
}

void TienLenLayer::requestKen() {
    sendRequest(TLMNGameMessageFactory::updateKenMessage());
}

// True means that the event is dealt with; false leaves it to the caller. An event without a
// ResultList gives user 0 and mine false, so a true mine also proves that list is not null.
bool TienLenLayer::onGameEvent(const SceneEvent& event) {
    const auto* list = event.getObject<ResultList>();
    const auto userId = [&] { return list ? list->valueAt<QNInteger>(0) : 0; };
    const bool mine = list && QNProfileManager::getInstance()->isMe(userId());
    // Only the counter goes back here. The old cards stay in sight until the next PLAY_CARDS finds
    // it at 0.
    if (event.getSubcommand() == kNewRound) {
        fireCounter_ = 0;
        return true;
    }
    // A watcher never presses "new", so the count starts again with each game.
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::START_GAME)) {
        countedTotal_ = 0;
        fireCounter_ = 0;
        // False although the counters were reset, since the start of a game has more to it than
        // these two.
        return false;
    }
    switch (static_cast<TienLenSubcommand>(event.getSubcommand())) {
        case TienLenSubcommand::TURN:
            if (list && list->size() >= 2) onTurn(userId(), list->valueAt<QNInteger>(1));
            return true;
        case TienLenSubcommand::END_TURN: onTurnOver(); return true;
        case TienLenSubcommand::PLAYER_RANK:
            if (list && list->size() >= 2) onRank(userId(), list->valueAt<QNInteger>(1));
            return true;
        case TienLenSubcommand::PLAYER_OUT:
            if (mine) clearOwnHand();
            return true;
        case TienLenSubcommand::AUTO_PICK:
            // Both flags have to be true before field 3 is read as the suggested cards.
            if (mine && list->valueAt<QNBool>(1) && list->valueAt<QNBool>(2)) {
                if (const auto* pick = list->at<TLMNCardCombo>(3)) hand_->selectCards(pick->getCardList());
            }
            return true;
        case TienLenSubcommand::PLAY_CARDS:
            // The first play of a round finds 0 and clears the centre; the second finds 1 and lays
            // its cards with those already there.
            if (fireCounter_++ < 1) board_->removeCards();
            if (list) yourFireCards(*list);
            return true;
        case TienLenSubcommand::BURNT:
        case TienLenSubcommand::INSTANT_WIN: {
            const bool burnt = event.getSubcommand() == static_cast<int>(TienLenSubcommand::BURNT);
            if (Seat* seat = seatOf(userId())) burnt ? seat->chaybai() : seat->vetrang();
            if (mine) clearOwnHand();
            return true;
        }
        case TienLenSubcommand::GAME_RESULT:
            if (list && list->size() >= 4) onResult(*list);
            return true;
        case TienLenSubcommand::UPDATE_KEN:
            if (const auto* box = event.getObject<QNInteger>()) onKenUpdate(box->getValue());
            return true;
        case TienLenSubcommand::SYNC_BOARD:
            // The centre is emptied in any case, but cards are dealt only to somebody who plays in
            // a running game, not to an observer. The ready button is brought up to date last,
            // after holdCards may have changed.
            clearGameArea();
            if (isPlaying() && !me()->observer && dealFromBoard(true)) holdCards(true);
            setReadyBtn();
            return true;
        default: return false;
    }
}

void TienLenLayer::onTurn(int userId, int seconds) {
    for (int drawn = 0; drawn < 4; ++drawn) {
        // A seat whose user ID is 0 is empty and has no turn to stop.
        if (seat(drawn).getuserId() != 0) seat(drawn).stopTurn();
    }
    if (Seat* turn = seatOf(userId)) turn->setTurn(static_cast<float>(seconds));
    // Before the first deal there are no buttons or timer bar, so even an own turn ends here with
    // the plain sound.
    if (!QNProfileManager::getInstance()->isMe(userId) || turnButtons_.empty()) {
        QNSetting::getInstance()->playEffect("sound/desk_player_turn.mp3");
        return;
    }
    timerBar_->setTimer(static_cast<float>(seconds));
    for (const Ref<Button>& button : turnButtons_) button->setVisible(true);
    QNSetting::getInstance()->playEffect("sound/lacchuong.ogg");
    turnBell_->setVisible(true);
    turnBell_->setAction("animation", true);
    // Starts from clear, so that the fade-in shows; the bell is gone again after 0.1 + 1 + 0.1 =
    // 1.2 seconds.
    turnBell_->setOpacity(0);
    turnBell_->runAction(act::sequence(act::fadeIn(0.1F), act::delay(1), act::fadeOut(0.1F), act::hide()));
}

void TienLenLayer::onTurnOver() {
    for (int drawn = 0; drawn < 4; ++drawn) {
        if (seat(drawn).getuserId() != 0) seat(drawn).stopTurn();
    }
    // clearOwnHand also comes here, possibly before any deal, when the bar is still null and the
    // button list empty.
    if (timerBar_) timerBar_->stopTimer();
    for (const Ref<Button>& button : turnButtons_) button->setVisible(false);
}

void TienLenLayer::yourFireCards(const ResultList& result) {
    // Fields 1 and 2 must both be true for the play to count. Field 0 is the player and field 3
    // the combination; further on, flag 4 opens the KEN result in 5, and flag 6 the combination in
    // 7.
    if (result.size() < 3 || !result.valueAt<QNBool>(1) || !result.valueAt<QNBool>(2)) return;
    const auto* combo = result.at<TLMNCardCombo>(3);
    const int userId = result.valueAt<QNInteger>(0);
    const int drawn = getSeatWithUserID(userId);
    // A combination of type -1 is not laid, nor is one whose player has no seat here, but the KEN
    // part below still runs.
    if (combo && combo->getType() != -1 && drawn >= 0) {
        board_->fire(&combo->getCardList(), drawn, combo->getType());
        if (QNProfileManager::getInstance()->isMe(userId)) hand_->removeCards(combo->getCardList());
    }
    if (!result.valueAt<QNBool>(4)) return;
    showAnimKen(result.at<TLMNKenResult>(5));
    if (!result.valueAt<QNBool>(6)) return;
    if (const auto* lost = result.at<TLMNCardCombo>(7)) board_->comboCards(lost->getCardList(), lost->getType());
}

void TienLenLayer::onRank(int userId, int rank) {
    if (Seat* seat = seatOf(userId)) seat->setRank(rank);
    if (QNProfileManager::getInstance()->isMe(userId)) clearOwnHand();
}

void TienLenLayer::clearOwnHand() {
    holdCards(false);
    hand_->removeAllCards();
    onTurnOver();
}

void TienLenLayer::onResult(const ResultList& result) {
    const int userId = result.valueAt<QNInteger>(0);
    const int drawn = getSeatWithUserID(userId);
    const auto hand = cardsIn(result.at<ResultList>(1));
    const auto counted = cardsIn(result.at<ResultList>(2));
    // Without a seat there is nowhere to open the cards, yet the KEN transfers below are still
    // shown.
    if (drawn >= 0 && drawn <= 3) {
        board_->openCards(&hand, drawn, &counted);
        const int left = static_cast<int>(hand.size());
        // With 3, 5 and 2 cards left, the seats show -3, -5 and -2 and the total reaches 10. An
        // empty hand shows nothing.
        if (counting_ && left > 0) {
            countedTotal_ += left;
            board_->numCardWin(-left, drawn);
        }
    }
    if (const auto* transfers = result.at<ResultList>(3)) {
        for (std::size_t i = 0; i < transfers->size(); ++i) showAnimKen(transfers->at<TLMNKenResult>(i));
    }
}

void TienLenLayer::onStopGame() {
    // The last player is ranked by the game's end alone, and his cards left lie opened at his seat by now: the hand
    // goes, or it would cover them and the seat.
    clearOwnHand();
    // Needs the results to have come in first. With a total of 10, the player whose matchRank is 1
    // gets 10 at his seat.
    if (!counting_ || countedTotal_ <= 0) return;
    for (const int userId : room().getProfileKeys()) {
        const auto profile = room().getPlayerProfile(userId);
        if (profile && profile->matchRank == 1) board_->numCardWin(countedTotal_, getSeatWithUserID(userId));
    }
}

// fireCounter_ is not touched here; START_GAME and kNewRound set it back.
void TienLenLayer::onNewGame() {
    countedTotal_ = 0;
    hand_->removeAllCards();
}

}  // namespace tovin
