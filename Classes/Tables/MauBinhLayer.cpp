/*
 * Connects the room's events with the own hand and the comparison board. A synced board deals the
 * hand, changes to it bring up Save and Undo, and the server's answer to a save lays the hand out
 * again. A comparison then clears the hand and starts the replay on the board. replaying_ and
 * replayed_ record how far that replay is, so that the game closes only after both its end and the
 * server's stop, whichever comes first.
 */
#include <utility>

#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/MauBinh/MBGameMessageFactory.h"
#include "Network/MiniGames/MauBinh/MBGameRoomManager.h"
#include "Network/MiniGames/MauBinh/MauBinhSubcommand.h"
#include "Network/QNSystemManager.h"
#include "Network/RoomSubcommand.h"
#include "Tables/MauBinhScene.h"

namespace tovin {
namespace {

// A list of any other length is not taken as a hand when dealing, saving or undoing.
constexpr int kHand = 13;
// Indexes into buttons_, so the order must match the list in showButtons.
enum Buttons { Undo, Save, Done };

// Joins the cards of the rows from entry first on, skipping entries that are no combo. The cards
// are not copied here; the hand makes its own copies.
List<MBCard> cardsOf(const ResultList& rows, std::size_t first) {
    List<MBCard> cards;
    for (std::size_t row = first; row < rows.size(); ++row) {
        if (const auto* combo = rows.at<MBCardCombo>(row)) {
            for (const auto& card : combo->getCardList()) cards.push_back(card);
        }
    }
    return cards;
}

// The hand stands on the toolbar, right of the own coin, whose tall canvas would otherwise take the cards' touches.
constexpr Point kHandAt{160, 72};
// Beside the own hand of the comparison, which lies where the own seat stands between games.
constexpr Point kSeatBesideTheHands{200, 35};

}  // namespace

MauBinhLayer::MauBinhLayer()
    : TableLayer(*MBGameRoomManager::getInstance(), 4, "MauBinhLayer", "card/mauthauicon2.png") {}

void MauBinhLayer::addGameArea() {
    // Both controls send ValueChanged, with different meanings: from the board it says that the
    // replay is over, from the hand that the order has changed.
    board_ = add(ui::place(MBBoardCards::create()).anchor(0, 0).at(0, 0));
    board_->addHandler(ControlEvent::ValueChanged, [this] { onReplayEnded(); });
    // The width is what remains right of kHandAt.x, so the hand ends at the screen's right edge.
    hand_ = add(ui::place(MBMyCards::create(ui::kWidth - kHandAt.x)).anchor(0, 0).at(kHandAt).z(1));
    hand_->addHandler(ControlEvent::ValueChanged, [this] { onHandChanged(); });
}

void MauBinhLayer::showButtons(bool undo, bool save, bool done) {
    // Buttons and timer bar are made on the first call, so timerBar_ may be used only after one.
    if (buttons_.empty()) {
        buttons_ = addGameButtons({
            {"undo", 360, [this] { undoTouchUpInsideAction(); }},
            {"save", 495, [this] { saveTouchUpInsideAction(); }},
            {"done", 630, [this] { doneTouchUpInsideAction(); }},
        });
        timerBar_ = addTimerBar();
    }
    buttons_[Undo]->setVisible(undo);
    buttons_[Save]->setVisible(save);
    buttons_[Done]->setVisible(done);
}

// The own rows come with the board, each with its rating.
bool MauBinhLayer::dealFromBoard(bool animate) {
    const auto board = MBGameRoomManager::getInstance()->getGameBoard();
    if (!board) return false;
    auto rows = makeRef<ResultList>();
    for (const auto& combo : board->getMyCardComboList()) {
        if (QNProfileManager::getInstance()->isMe(combo->getUserId())) rows->add(combo);
    }
    const List<MBCard> cards = cardsOf(*rows, 0);
    if (cards.size() != kHand) return false;
    // Must precede setTimer, because its first call creates the timer bar.
    showButtons(false, false, true);
    timerBar_->setTimer(static_cast<float>(board->getGameTime()));
    hand_->addCards(&cards, animate);
    showRows(*rows, 0);
    return true;
}

// Entry first is row 0: in a save answer, where the rows start at entry 1, entry 3 names row 2.
void MauBinhLayer::showRows(const ResultList& rows, std::size_t first) {
    for (std::size_t row = first; row < rows.size(); ++row) {
        if (const auto* combo = rows.at<MBCardCombo>(row))
            hand_->showChi(combo->getType(), static_cast<int>(row - first));
    }
}

bool MauBinhLayer::onGameEvent(const SceneEvent& event) {
    const auto* list = event.getObject<ResultList>();
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::START_GAME)) {
        // Without this, Undo could bring back cards saved in the previous game.
        saved_.clear();
        replaying_ = false;
        replayed_ = false;
        for (const int userId : room().getProfileKeys()) {
            if (const auto profile = room().getPlayerProfile(userId); profile && !profile->observer)
                profile->ready = false;
        }
        return false;
    }
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::STOP_GAME)) {
        onStopped();
        return true;
    }
    switch (static_cast<MauBinhSubcommand>(event.getSubcommand())) {
        case MauBinhSubcommand::SYNC_BOARD:
            board_->removeCards();
            // An observer, or a player whose rows are incomplete, gets no hand and so holds no
            // cards.
            if (isPlaying() && !me()->observer && dealFromBoard(true)) holdCards(true);
            setReadyBtn();
            return true;
        case MauBinhSubcommand::UPDATE_CARDS:
            if (list) onSaved(*list);
            return true;
        case MauBinhSubcommand::CONFIRM_CARDS:
            if (list) onFinished(list->valueAt<QNInteger>(0));
            return true;
        case MauBinhSubcommand::COMPARE:
            // Entry 0 lists the players and entry 1 the pairs, so both must be there.
            if (list && list->size() >= 2) onCompare(*list);
            return true;
        case MauBinhSubcommand::UPDATE_KEN:
            if (const auto* box = event.getObject<QNInteger>()) onKenUpdate(box->getValue());
            return true;
        // Counted as handled, though nothing is done for them here.
        case MauBinhSubcommand::AUTO_PICK:
        case MauBinhSubcommand::EARLY_RESULT:
        case MauBinhSubcommand::SET_KEN: return true;
        default: return false;
    }
}

// The server's answer also fixes the order of the cards.
void MauBinhLayer::onSaved(const ResultList& rows) {
    // Entry 0 is the user who saved; the answers for other players leave the own hand untouched.
    if (!QNProfileManager::getInstance()->isMe(rows.valueAt<QNInteger>(0))) return;
    const List<MBCard> cards = cardsOf(rows, 1);
    if (cards.size() != kHand) return;
    hand_->addCards(&cards, false);
    showRows(rows, 1);
}

// Comes for each player who confirms: the seat is marked for anyone seated, while the buttons go
// only for the own user.
void MauBinhLayer::onFinished(int userId) {
    finished_ = true;
    if (QNProfileManager::getInstance()->isMe(userId)) showButtons(false, false, false);
    if (Seat* seat = seatOf(userId)) seat->confirm(true);
}

void MauBinhLayer::onCompare(const ResultList& comparison) {
    for (int drawn = 0; drawn < 4; ++drawn) {
        if (seat(drawn).getuserId() != 0) seat(drawn).confirm(false);
    }
    // Set before the board starts, so that an end reported from within compare would still clear
    // it.
    replaying_ = true;
    // Puts the own seat behind the replay; onReplayEnded raises it to 2 again.
    seat(0).setZOrder(0);
    hand_->removeAllCards();
    // The bar doesn't exist if showButtons has not run, as when one has only been watching.
    if (timerBar_) timerBar_->stopTimer();
    toolbar().setVisible(false);

    List<ResultList> players;
    if (const auto* entries = comparison.at<ResultList>(0)) {
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const auto* entry = entries->at<ResultList>(i);
            auto* player = entry ? entry->at<MBPlayer>(0) : nullptr;
            if (!player) continue;
            const int drawn = getSeatWithUserID(player->getUserId());
            // A user without a seat here can't be drawn, so the entry is left out, and likewise a
            // pair with either side missing.
            if (drawn < 0) continue;
            player->setSeat(drawn);
            players.push_back(makeRef<ResultList>(*entry));
        }
    }
    List<MBCardComboResult> results;
    if (const auto* pairs = comparison.at<ResultList>(1)) {
        for (std::size_t i = 0; i < pairs->size(); ++i) {
            const auto* pair = pairs->at<MBCardComboResult>(i);
            if (!pair) continue;
            const int own = getSeatWithUserID(pair->getUserId());
            const int rival = getSeatWithUserID(pair->getOpponentId());
            if (own < 0 || rival < 0) continue;
            // The pair is copied because its user ids are overwritten with seat numbers: user 5017
            // on seat 2 becomes 2. The received result keeps its ids.
            auto drawnPair = makeRef<MBCardComboResult>(*pair);
            drawnPair->setUserId(own);
            drawnPair->setOpponentId(rival);
            results.push_back(std::move(drawnPair));
        }
    }
    board_->compare(players, results);
}

void MauBinhLayer::onHandChanged() {
    // Done is hidden while changes are open, so the order must be saved or undone before it can be
    // confirmed. Undo needs an earlier save to return to.
    showButtons(saved_.size() == kHand, true, false);
}

// The game is over once the replay has ended and the server has said so, in whichever order they come: a Ready
// tapped before the server's word would be refused.
void MauBinhLayer::onReplayEnded() {
    replaying_ = false;
    finished_ = false;
    seat(0).setZOrder(2);
    // The server has not stopped the game yet, so the replay's end is only noted and onStopped
    // closes the game later.
    if (isPlaying()) {
        replayed_ = true;
        return;
    }
    stopGame();
    holdCards(false);
}

// During the replay its end closes the game; a game that ends without a comparison, because players left, only frees
// the seat.
void MauBinhLayer::onStopped() {
    holdCards(false);
    if (replaying_) return;
    finished_ = false;
    // Reads and clears the mark in one step, so that it closes one game only.
    if (std::exchange(replayed_, false)) return stopGame();
    setReadyBtn();
}

void MauBinhLayer::saveTouchUpInsideAction() {
    ui::playButtonSound();
    sendRequest(MBGameMessageFactory::updateCardMessage(hand_->getCards()));
    showButtons(false, false, true);
    saved_.clear();
    // Copies are needed because a swap in the hand rewrites the ids of its own cards, which would
    // change the saved order too.
    for (const auto& card : hand_->getCards()) saved_.push_back(makeRef<MBCard>(*card));
}

void MauBinhLayer::undoTouchUpInsideAction() {
    ui::playButtonSound();
    // With nothing saved the hand stays as it is. addCards sends no ValueChanged, so the buttons
    // set next remain.
    if (saved_.size() == kHand) hand_->addCards(&saved_, false);
    showButtons(false, false, true);
}

// The buttons stay until the server's confirmation reaches onFinished.
void MauBinhLayer::doneTouchUpInsideAction() {
    ui::playButtonSound();
    sendRequest(MBGameMessageFactory::confirmCardMessage(hand_->getCards()));
}

void MauBinhLayer::onNewGame() {
    hand_->removeAllCards();
    board_->removeCards();
    // Last, because holdCards asks the board whether hands still lie there.
    holdCards(false);
}

void MauBinhLayer::holdCards(bool holding) {
    TableLayer::holdCards(holding);
    // Runs after the base call, so that this position is the one set last. While compared hands
    // lie on the table the own seat moves beside them.
    if (!holding && board_->showsHands()) seat(0).setPosition(kSeatBesideTheHands);
}

void MauBinhLayer::requestKen() {
    sendRequest(MBGameMessageFactory::updateKenMessage());
}

}  // namespace tovin
