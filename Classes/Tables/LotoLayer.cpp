/*
 * Runs the Loto table: buying tickets, showing the called numbers, marking the other players'
 * small tickets and presenting a winner. Events enter through `onGameEvent`, which hands their
 * lists to the matching handler. The strip of balls and the history grid both read the manager's
 * list of calls, so that list has to be up to date before they are refreshed. A ticket's "new"
 * mark carries it from the purchase across the resets into the next game, and is cleared when a
 * claim is accepted or the game stops. The result dialog builds itself once and is then shown and
 * hidden.
 */
#include <algorithm>

#include "Dialog/Popup.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/MiniGames/Bingo/BingoGameMessageFactory.h"
#include "Network/MiniGames/Bingo/BingoGameRoomManager.h"
#include "Network/MiniGames/Bingo/LotoSubcommand.h"
#include "Network/QNSystemManager.h"
#include "Network/RoomSubcommand.h"
#include "Support/KenText.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"
#include "Tables/LotoScene.h"

namespace tovin {
namespace {

using ui::kHeight;
using ui::kWidth;

// The buy button moves from the first place to the second as soon as a ticket shows, and back when
// none is left.
constexpr Point kAddTicket{480, 320};
constexpr Point kAddTicketAside{720, 320};
constexpr Point kFirstTicket{170, 175};
constexpr Point kSecondTicket{500, 175};
// The first ticket stands here at the larger scale while it is alone, and slides to `kFirstTicket`
// when a second one comes.
constexpr Point kLoneTicket{270, 175};
// A lone ticket is shown larger, but not so large that it covers the KEN of the seats above it.
constexpr float kLoneScale = 1.15F;
// The pot stands just right of its cup, clear of the ready mark of the seat beside it.
constexpr Point kPotAt{212, kHeight - 37};
// Finds the ball again inside a reused history cell.
constexpr int kCellTag = 123;
// The called numbers on the toolbar, the newest on the right.
constexpr std::array<float, 6> kSlots{600, 542, 484, 426, 368, 310};
constexpr int kHistoryTag = 1;
constexpr int kFacebookLogin = 2;
// White figures read on the cream ticket panel only with a dark edge.
constexpr Color kPriceOutline{81, 25, 8};

// `minis` are places on the table itself, not offsets from the seat. The own seat leaves them
// empty, since it gets no small tickets.
struct SeatPlace {
    Point anchor;
    Point at;
    int side;
    std::array<Point, 2> minis;
};

const std::array<SeatPlace, LotoLayer::kSeats>& seatPlaces() {
    static const std::array<SeatPlace, LotoLayer::kSeats> kPlaces{{
        // Far enough from the corner that the avatar's frame and the owner's crown stay inside the window.
        {{0, 0}, {36, 5}, 0, {}},
        {{0, 0}, {50, 220}, 3, {{{0, 140}, {80, 140}}}},
        {{0, 0}, {50, 410}, 3, {{{0, 330}, {80, 330}}}},
        {{0.5F, 1}, {390, kHeight - 30}, 2, {{{430, kHeight - 120}, {510, kHeight - 120}}}},
        {{0.5F, 1}, {690, kHeight - 30}, 2, {{{730, kHeight - 120}, {810, kHeight - 120}}}},
        {{1, 0}, {kWidth - 50, 220}, 1, {{{kWidth - 80, 140}, {kWidth - 160, 140}}}},
        {{1, 0}, {kWidth - 50, 410}, 1, {{{kWidth - 80, 330}, {kWidth - 160, 330}}}},
    }};
    return kPlaces;
}

BingoGameRoomManager& manager() {
    return *BingoGameRoomManager::getInstance();
}

}  // namespace

LotoLayer::LotoLayer() : TableLayer(manager(), kSeats, "LotoLayer", "") {}

// The toolbar carries the own seat and the called numbers all the time.
void LotoLayer::onEnter() {
    TableLayer::onEnter();
    toolbar().setVisible(true);
    // Beside the own seat, which stands on the toolbar here.
    placeOwnKen({130, -15}, {170, 30});
}

// A watcher has no seat and no KEN at stake on the toolbar.
void LotoLayer::onWatching(bool watching) {
    // Playing again puts the panel back at the very place `addSeats` gave it, because both read
    // the same table.
    seat(0).setPosition(watching ? Point{50, 20} : seatPlaces()[0].at);
    showOwnKen(!watching);
}

void LotoLayer::addBackground() {
    add(ui::picture("UI/Main.jpg").at(ui::kCenter).z(-2));
}

void LotoLayer::addSeats() {
    // `minis_[0]` stays null, because the own seat leaves the loop early. Code that walks `minis_`
    // has to test for that, as `onStart` does, or keep away from seat 0, as `onMark` does.
    for (std::size_t drawn = 0; drawn < seatPlaces().size(); ++drawn) {
        const SeatPlace& place = seatPlaces()[drawn];
        auto& seat = seatList()[drawn];
        seat = add(ui::make<Seat>().anchor(place.anchor.x, place.anchor.y).at(place.at).z(drawn == 0 ? 3 : 0));
        seat->setcallback(this);
        seat->setSeat(place.side);
        if (drawn == 0) {
            seat->setOwnKen(false);
            continue;
        }
        for (std::size_t ticket = 0; ticket < 2; ++ticket) {
            minis_[drawn][ticket] = add(ui::place(YourTicket::create()).anchor(0, 0).at(place.minis[ticket]).z(4));
        }
    }
    // The seat lookups use every panel without a null test, so players are loaded only after the
    // whole list is filled.
    reloadPlayerList();
}

// The value of the last pot report stands where the stake stands at the other tables.
void LotoLayer::addStakeTool() {
    add(ui::picture("UI/kenwin.png").anchor(0.5, 0).at(180, kHeight - 70).z(2));
    // Starts at 0, follows the `VALUES` events and returns to 0 with a new game.
    pot_ = add(ui::label("0", 40).box(105, 40, HAlign::Left, VAlign::Center).anchor(0, 0.5).at(kPotAt));
}

// Players fill the free panels in order, whatever their seats at the server.
int LotoLayer::drawnSeatFor(int userId, int /*seatNumber*/) const {
    // Panel 0 is kept for the own player and never offered to others. Someone already shown keeps
    // their panel; a newcomer gets the lowest free one, so with 1 and 2 taken it is 3. A full
    // table gives -1.
    if (QNProfileManager::getInstance()->isMe(userId)) return 0;
    if (const int shown = getSeatWithUserID(userId); shown >= 0) return shown;
    for (int drawn = 1; drawn < kSeats; ++drawn) {
        if (seatList()[static_cast<std::size_t>(drawn)]->getuserId() == 0) return drawn;
    }
    return -1;
}

int LotoLayer::getSeatWithUserID(int userId) const {
    for (int drawn = 0; drawn < kSeats; ++drawn) {
        // An empty panel has user ID 0, so without this test a lookup for 0 would find the first
        // empty seat instead of nobody.
        if (userId != 0 && seatList()[static_cast<std::size_t>(drawn)]->getuserId() == userId) return drawn;
    }
    return -1;
}

void LotoLayer::addGameArea() {
    for (std::size_t index = 0; index < tickets_.size(); ++index) {
        tickets_[index] =
            add(ui::place(Ticket::create()).anchor(0, 0).at(index == 0 ? kFirstTicket : kSecondTicket).z(3).hidden());
        tickets_[index]->setTicketId(static_cast<int>(index));
        tickets_[index]->addBiOpen();
        // Taps on a ticket count only between `onStart` and the stop event.
        tickets_[index]->setTouchable(false);
    }
    // The panel, the KEN picture and the price are children of the button, so they move and
    // disappear with it.
    addTicket_ =
        add(ui::button("loto/add.png").at(kAddTicket).z(1).onTap(this, &LotoLayer::addTicketTouchUpInsideAction));
    addTicketPanel_ = addTicket_->add(ui::picture("loto/panel.png").at(47, 47).z(-1));
    addTicket_->add(ui::picture("UI/ken.png").anchor(0, 1).at(0, -10));
    price_ = addTicket_->add(ui::label(kenText(stake()), 40).outline(kPriceOutline, 3).at(80, -35));
    addStrip();
    addHistory();
    bag_ = add(ui::animation("loto/bag.json", "loto/bag.atlas").at(750, 0).z(3).looping("normal"));
    result_ = add(ui::make<ResultLoto>().z(ui::kDialogZ).hidden());
    // The arrow points at the buy button until the player has tapped it once. On later visits it
    // is not created, so `arrow_` can be null.
    if (UserDefault::getBool("LotoLayer", true)) {
        arrow_ = add(
            ui::animation("GameAnimation/arrow.json", "GameAnimation/arrow.atlas").at(kAddTicket).z(6).looping("anim"));
    }
}

void LotoLayer::addStrip() {
    for (std::size_t slot = 0; slot < strip_.size(); ++slot) {
        // The number -1 stands for a ball without a call, here and wherever the strip is cleared.
        strip_[slot] = add(ui::place(Bi::create(-1)).anchor(0, 0).at(kSlots[slot], 0).z(slot == 0 ? 3 : 2));
    }
    // Slot 0 is the newest call: larger, above the others and the one with the winning effect.
    // `rotateStrip` leaves this ball in place so that it keeps all three.
    strip_[0]->setScale(1.3F);
    strip_[0]->addAnimWin();
}

void LotoLayer::addHistory() {
    add(ui::button("loto/history.png")
            .anchor(0.5, 0)
            .at(900, -20)
            .z(11)
            .onTap(this, &LotoLayer::historyTouchUpInsideAction));
    historyPanel_ =
        add(ui::ninePatch("minigame/over9path.png").size({144, 406}).anchor(0, 0).at(816, 80).z(11).hidden());
    history_ = historyPanel_->add(ui::place(KVGridView::create(this, {140, 400})).at(2, 3).tag(kHistoryTag));
    history_->setDirection(ScrollDirection::Vertical);
    history_->setDelegate(this);
}

int LotoLayer::numberOfCells(TableView& table) {
    // Sets the range of indexes for `cellAtIndex`, whose subtraction would wrap around for an
    // index beyond the number of calls.
    return table.getTag() == kHistoryTag ? static_cast<int>(manager().getNumList().size()) : 0;
}

Size LotoLayer::cellSize(TableView& /*table*/, int /*index*/) {
    // Two cells fit side by side in the grid, which is 140 wide.
    return {70, 70};
}

// The newest call first.
Ref<TableViewCell> LotoLayer::cellAtIndex(TableView& table, int index) {
    const auto& calls = manager().getNumList();
    // With five calls, index 0 reads `calls[4]` and index 4 reads `calls[0]`.
    const int number = calls[calls.size() - 1 - static_cast<std::size_t>(index)];
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::place(Bi::create(number)).anchor(0, 0).scale(0.95F).tag(kCellTag));
    }
    // A reused cell still carries the number of its former row, so the number is set every time.
    cell->getChildByTag<Bi>(kCellTag)->setNum(number);
    return cell;
}

void LotoLayer::historyTouchUpInsideAction() {
    ui::playButtonSound();
    historyPanel_->setVisible(!historyPanel_->isVisible());
    // Calls that arrive while the panel is hidden do not refresh the grid, so opening it has to.
    history_->reloadData();
}

void LotoLayer::addTicketTouchUpInsideAction() {
    ui::playButtonSound();
    // A second tap replaces the open question instead of stacking another one on it.
    removeChildByTag(TAG_POPUP_EXIT);
    // Nothing is added to the table here. The ticket appears when the answer to the request
    // reaches `onTicketsBought`.
    Popup::createMessage(*this, TAG_POPUP_EXIT, langText("confirmaddcard", stake()))->addButtonYesAndNo([] {
        sendRequest(BingoGameMessageFactory::addCardMessage());
    });
    if (arrow_) {
        arrow_->setVisible(false);
        UserDefault::setBool("LotoLayer", false);
    }
}

// The first ticket stands alone and large; a second one puts both side by side.
void LotoLayer::showTicket(const std::vector<int>& numbers) {
    // Fills the first free place; with both tickets showing, the numbers are dropped. The "new"
    // mark set here is what lets a ticket outlast the resets before its game.
    Ticket& first = *tickets_[0];
    Ticket& second = *tickets_[1];
    if (first.isVisible() && !second.isVisible()) {
        first.runAction(act::parallel(act::moveTo(0.2F, kFirstTicket), act::scaleTo(0.2F, 1)));
        second.setVisible(true);
        second.addItem(numbers);
        second.setNew(true);
    } else if (!first.isVisible()) {
        first.setPosition(kLoneTicket);
        first.setScale(kLoneScale);
        first.setVisible(true);
        first.addItem(numbers);
        first.setNew(true);
        addTicket_->setPosition(kAddTicketAside);
        addTicketPanel_->setScale(0.4F);
    }
}

void LotoLayer::onTicketsBought(const ResultList& result) {
    // The list holds the buyer's ID, whether the purchase succeeded, and the cards. Other players'
    // purchases and refused ones change nothing here.
    if (!QNProfileManager::getInstance()->isMe(result.valueAt<QNInteger>(0)) || !result.valueAt<QNBool>(1)) return;
    const auto* cards = result.at<ResultList>(2);
    if (!cards) return;
    for (const auto& ticket : tickets_) {
        // Clears what is left of the last game, so that the bought card takes the first place. A
        // ticket bought earlier for the same coming game is new and stays, and the next card goes
        // beside it.
        if (!ticket->getNew()) ticket->setVisible(false);
    }
    for (std::size_t i = 0; i < cards->size(); ++i) {
        if (const auto* card = cards->at<BingoCard>(i)) showTicket(card->getCardNumbers());
    }
}

void LotoLayer::showStrip() {
    const auto& calls = manager().getNumList();
    const std::size_t shown = std::min(calls.size(), strip_.size());
    for (std::size_t slot = 0; slot < strip_.size(); ++slot) {
        // With the calls 7, 12 and 40, slots 0 to 2 show 40, 12 and 7, and the remaining slots are
        // blank.
        strip_[slot]->setNum(slot < shown ? calls[calls.size() - 1 - slot] : -1);
    }
}

// The balls behind the newest slide one place to the left, and the one that falls off the end comes out from under
// the newest.
void LotoLayer::rotateStrip() {
    // Balls A B C D E F become A F B C D E. `showStrip` then renumbers them by slot, so B to E
    // keep their numbers, F takes over the one A showed, and A gets the new call.
    std::rotate(strip_.begin() + 1, strip_.end() - 1, strip_.end());
    strip_[1]->stopAllActions();
    strip_[1]->setPosition({kSlots[0], 0});
    strip_[1]->runAction(act::moveTo(0.3F, {kSlots[1], 0}));
    for (std::size_t slot = 2; slot < strip_.size(); ++slot) {
        // A quick next call can come while a ball is still sliding. The old slide is stopped and
        // the new one aims at the slot's fixed place, so no offset builds up.
        strip_[slot]->stopAllActions();
        // Balls further left move faster: slot 2 takes 0.3 seconds and slot 5 takes 0.12.
        strip_[slot]->runAction(act::moveTo(0.6F / static_cast<float>(slot), {kSlots[slot], 0}));
    }
}

void LotoLayer::onCall() {
    QNSetting::getInstance()->playEffect("sound/start.ogg");
    if (manager().getNumList().empty()) return;
    // The number is taken from the manager's list, not from the event, so the list must already
    // hold the new call. The balls change places first, because the numbers are written by slot.
    rotateStrip();
    showStrip();
    strip_[0]->win();
    bag_->setAction("explode", false);
    if (historyPanel_->isVisible()) history_->reloadData();
}

void LotoLayer::onMark(const ResultList& mark) {
    const int userId = mark.valueAt<QNInteger>(0);
    const int ticket = mark.valueAt<QNInteger>(1);
    const int drawn = getSeatWithUserID(userId);
    // Besides unknown players, who give -1, this turns away the own player at 0, who has no small
    // tickets.
    if (drawn < 1 || drawn >= kSeats || ticket < 0 || ticket > 1) return;
    minis_[static_cast<std::size_t>(drawn)][static_cast<std::size_t>(ticket)]->addPos(mark.valueAt<QNInteger>(2));
}

void LotoLayer::onClaim(const ResultList& result) {
    // A refused claim changes nothing on the table.
    if (!result.valueAt<QNBool>(1)) return;
    // These tickets have now been played. Without this they would pass for new purchases and
    // survive the next reset.
    for (const auto& ticket : tickets_) ticket->setNew(false);
    const int winnerId = result.valueAt<QNInteger>(0);
    if (Seat* winner = seatOf(winnerId)) winner->setRank(1);
    const auto* cards = result.at<ResultList>(2);
    // Without a list of cards the dialog stays as it is, but the winner's rank and the sharing
    // below still go ahead.
    for (std::size_t i = 0; cards && i < cards->size(); ++i) {
        const auto* card = cards->at<BingoCard>(i);
        if (!card) continue;
        result_->setVisible(true);
        // The numbers go in before the winning places are marked on them.
        result_->setNums(card->getCardNumbers());
        result_->setNumsWin(card->getBingoPosList());
        result_->setUserIdWin(winnerId);
    }
    if (!QNProfileManager::getInstance()->isMe(winnerId)) return;
    const std::string text =
        me()->getFullname() + langText("sharebingo", manager().getFirstValue(), manager().getSecondValue());
    // Only the winner's own device gets this far, and it posts only if the stored login kind is
    // Facebook.
    if (UserDefault::getInt("sharelogin") == kFacebookLogin)
        PlatformHelper::getInstance()->postFB(text, "", "", "", "");
}

void LotoLayer::resetTickets(bool keepNew) {
    for (const auto& ticket : tickets_) {
        if (!keepNew || !ticket->getNew()) ticket->setVisible(false);
    }
    // Once no ticket is left, this undoes the move and the shrinking that `showTicket` gave the
    // buy button.
    if (!tickets_[0]->isVisible() && !tickets_[1]->isVisible()) {
        addTicket_->setPosition(kAddTicket);
        addTicketPanel_->setScale(1);
    }
}

void LotoLayer::onStart() {
    // A ticket bought since the last game is still marked new and stays for this one; the others
    // go.
    resetTickets(true);
    // Tickets are bought before a game, never during one.
    addTicket_->setVisible(false);
    result_->setVisible(false);
    for (const auto& ball : strip_) ball->setNum(-1);
    for (const auto& seat : minis_) {
        for (const auto& mini : seat) {
            if (mini) mini->clear();
        }
    }
    for (const int userId : room().getProfileKeys()) {
        // Ready marks count for one game only. Watchers' profiles are left alone.
        if (const auto profile = room().getPlayerProfile(userId); profile && !profile->observer) profile->ready = false;
    }
    // Numbers of the last game stay in the list until the board comes, so nothing is marked before the start.
    for (const auto& ticket : tickets_) ticket->setTouchable(true);
}

bool LotoLayer::dealFromBoard(bool /*animate*/) {
    const auto board = manager().getGameBoard();
    if (!board) return false;
    const auto& cards = board->getMyCardList();
    for (std::size_t index = 0; index < cards.size() && index < tickets_.size(); ++index) {
        // Tickets already on the table are left as they are. If both are missing, card 0 fills the
        // first place and card 1 the second; cards beyond the two places are ignored.
        if (!tickets_[index]->isVisible()) showTicket(cards[index]->getCardNumbers());
    }
    showStrip();
    history_->reloadData();
    return false;
}

bool LotoLayer::onGameEvent(const SceneEvent& event) {
    const auto* list = event.getObject<ResultList>();
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::START_GAME)) {
        onStart();
        // Start and stop return false although they did work here, the same answer as for an event
        // this table does not know.
        return false;
    }
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::STOP_GAME)) {
        for (const auto& ticket : tickets_) ticket->setTouchable(false);
        return false;
    }
    if (event.is(MessageCommand::GameRoom, RoomSubcommand::SET_ROOM_BET_MONEY)) {
        // The price comes from the room's stake and not from the event, so the room must have
        // taken over the new stake by now.
        price_->setString(kenText(stake()));
        return true;
    }
    // Unlike the tests above, this looks at the subcommand alone, so the room's commands are
    // sorted out first.
    switch (static_cast<LotoSubcommand>(event.getSubcommand())) {
        case LotoSubcommand::ADD_TICKET:
            // An event without the expected list is still taken, but has no effect.
            if (list) onTicketsBought(*list);
            return true;
        case LotoSubcommand::BINGO:
            if (list) onClaim(*list);
            return true;
        case LotoSubcommand::CALL_NUMBER: onCall(); return true;
        case LotoSubcommand::CHECK_NUMBER:
            if (list && list->size() >= 4) onMark(*list);
            return true;
        case LotoSubcommand::VALUES:
            if (const auto* box = event.getObject<QNInteger>()) pot_->setString(kenText(box->getValue()));
            return true;
        case LotoSubcommand::UPDATE_KEN:
            if (const auto* box = event.getObject<QNInteger>()) onKenUpdate(box->getValue());
            return true;
        case LotoSubcommand::SYNC_BOARD:
            // A watcher has no tickets to restore, and between games there is no board to show,
            // but the ready button is refreshed in each case.
            if (isPlaying() && !me()->observer) dealFromBoard(false);
            setReadyBtn();
            return true;
        case LotoSubcommand::SET_KEN: return true;
        default: return false;
    }
}

// Tickets can be bought for the next game as soon as one is over; those the player buys before "new" are kept.
void LotoLayer::onStopGame() {
    // Played tickets stay in view but lose their mark. A purchase now hides them in
    // `onTicketsBought`, and the bought ticket, being new, passes through `onNewGame` and
    // `onStart` untouched.
    for (const auto& ticket : tickets_) ticket->setNew(false);
    addTicket_->setVisible(true);
}

void LotoLayer::onNewGame() {
    resetTickets(true);
    for (const auto& ball : strip_) ball->setNum(-1);
    pot_->setString("0");
    // Returns the bag to its idle loop after the burst that `onCall` plays once.
    bag_->setAction("normal", true);
    result_->setVisible(false);
}

void LotoLayer::requestKen() {
    sendRequest(BingoGameMessageFactory::updateKenMessage());
}

// The result dialog.

void ResultLoto::onEnter() {
    DialogLayer::onEnter();
    // `ticket_` doubles as the sign that the dialog is built. The setters make the same test, so
    // they also work before the dialog has entered, and entering again adds nothing twice.
    if (!ticket_) build();
}

void ResultLoto::build() {
    setFill(kBlack.withAlpha(220));
    // Closing only hides the dialog, which the table keeps and fills again at the next win.
    add(ui::closeButton().anchor(1, 1).at(kWidth, kHeight).z(1).onTap([this] { setVisible(false); }));
    winner_ = add(ui::make<QNPlayerProfileIngamePanel>().at(200, 250));
    // Players still tapping their balls when the line is won tap here too.
    winner_->setShowOnly();
    ticket_ = add(ui::place(Ticket::create()).anchor(0, 0).at(335, 120));
    ticket_->setTouchable(false);
    ticket_->addBiWin();
    bingo_ = add(ui::animation("loto/bingo.json", "loto/bingo.atlas").at(480, 440).hidden());
}

// The history beside it stays in reach.
bool ResultLoto::onTouchBegan(Touch& touch) {
    // The history panel begins at x 816 and its button stands at 900, so touches from 800 on are
    // not taken here.
    return isShown() && touch.getLocation().x < 800;
}

void ResultLoto::setNums(const std::vector<int>& numbers) {
    if (!ticket_) build();
    ticket_->addItem(numbers);
}

void ResultLoto::setNumsWin(const std::vector<int>& places) {
    if (!ticket_) build();
    for (const int place : places) {
        QNLog::writeLog("win bingo %d", place);
        ticket_->BiWin(place);
    }
    // Comes after the loop, when all winning places are marked and the remaining balls are known.
    ticket_->disableNotWin();
}

void ResultLoto::setUserIdWin(int userId) {
    if (!ticket_) build();
    QNSetting::getInstance()->playEffect("sound/win_loto.mp3");
    winner_->setUserId(userId, true);
    winner_->setRank(1);
    bingo_->setVisible(true);
    bingo_->setAction("bingo", false);
}

}  // namespace tovin
