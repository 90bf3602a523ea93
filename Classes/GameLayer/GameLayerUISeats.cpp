// The display's four seats, and the KEN that flies between them.
#include "CustomControl/QNKEN.h"
#include "Engine/Base/Log.h"
#include "GameLayer/CurrentRoom.h"
#include "GameLayer/GameLayerUI.h"
#include "Network/Race/GameAction.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Screen/Routes.h"
#include "Support/QNFileCacheManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// What a giver must keep, in stakes.
constexpr Ken kStakesKept = 10;
// A side-bet win of this size gets the third of the four coin animations.
constexpr int kGoodSideBetWin = 800;
// Where the coins of a side-bet win start: x is negative, so they fly in from beyond the left
// edge.
constexpr Point kSideBetCorner{-40, 680};

void showNewBalance(QNPlayerProfileIngamePanel& seat) {
    seat.setUpdateKen();
    seat.reload();
}

}  // namespace

// The index in seats_ is the side on the screen: 0 bottom, 1 right, 2 top, 3 left. Side 0 belongs
// to the own player, which miniResult relies on, so the order here must not change.
void GameLayerUI::addSeats() {
    seats_ = {add(ui::make<Seat>().anchor(0.5, 0).at(0.6F * ui::kWidth, 35)),
              add(ui::make<Seat>().anchor(1, 0.5).at(ui::kWidth - 50, ui::kCenter.y)),
              add(ui::make<Seat>().anchor(0.5, 1).at(ui::kCenter.x, ui::kHeight - 40)),
              add(ui::make<Seat>().anchor(0, 0.5).at(50, ui::kCenter.y))};
    for (int side = 0; const Ref<Seat>& seat : seats_) {
        seat->setcallback(this);
        seat->setSeat(side++);
    }
    reloadPlayerList();
}

// Without an own profile the view is that of seat 0.
int GameLayerUI::mySeat() {
    const auto profile = current_room::manager().getPlayerProfile(current_room::me()->getUserId());
    return profile ? profile->getSeatNumber() : 0;
}

// Turns a seat number of the room into a side of the screen, as seen from the own seat. The clamp
// keeps an odd seat number from reaching outside the array: a result of 5 gives side 3, and -1
// gives side 0.
GameLayerUI::Seat& GameLayerUI::seatAt(int seatNumber) const {
    const int sides = static_cast<int>(seats_.size());
    return *seats_[std::clamp(realSeatNumber(mySeat(), seatNumber, sides), 0, sides - 1)];
}

// Tells where a player belongs according to the room's record, whether or not the seat shows them
// yet. Use seatHolding to find where a user is shown now.
GameLayerUI::Seat* GameLayerUI::seatFor(int userId) const {
    const auto profile = current_room::manager().getPlayerProfile(userId);
    // A watcher has no seat to be shown in, and would take a player's.
    return profile && !profile->observer ? &seatAt(profile->getSeatNumber()) : nullptr;
}

// Searches the seats themselves, so it still finds a user whose record has gone or names another
// seat. Empty seats hold the id 0, so a search for 0 would find the first empty one and has to be
// refused.
GameLayerUI::Seat* GameLayerUI::seatHolding(int userId) const {
    const auto* seat = std::ranges::find(seats_, userId, &Seat::getuserId);
    return userId == 0 || seat == seats_.end() ? nullptr : seat->get();
}

void GameLayerUI::reloadPlayerList() {
    for (const Ref<Seat>& seat : seats_) seat->setVisiblePlayer(seat->getuserId() != 0);
}

void GameLayerUI::addPlayer(int userId) {
    const auto profile = current_room::manager().getPlayerProfile(userId);
    if (!profile) return;
    // A player who changed seats is taken off the old one first, or they would be shown twice. For
    // someone who now only watches, this is all that happens to the seats.
    deletePlayer(userId);
    if (Seat* seat = seatFor(userId)) {
        seat->setUserId(userId, false);
        seat->clearRank();
        const auto side = std::ranges::find(seats_, seat, &Ref<Seat>::get) - seats_.begin();
        Log::write("add layer {} seat {} realseat {}", userId, profile->getSeatNumber(), side);
    }
    reloadPlayerList();
    setReadyBtn();
    showWhetherWatching();
}

void GameLayerUI::deletePlayer(int userId) {
    if (Seat* seat = seatHolding(userId)) seat->setUserId(nullptr);
    reloadPlayerList();
}

// Refreshes the seat in place; unlike addPlayer it leaves the rank on show.
void GameLayerUI::updatePlayer(int userId) {
    if (!current_room::manager().getPlayerProfile(userId)) return;
    if (Seat* seat = seatFor(userId)) seat->setUserId(userId, true);
    reloadPlayerList();
    setReadyBtn();
}

void GameLayerUI::updateKen(int userId) {
    if (Seat* seat = seatFor(userId)) showNewBalance(*seat);
}

// Called with a path's actions, it holds the balances of both sides of each payment, so that the
// seats don't show the result ahead of the coins. Two kicks by one player hold that winner's seat
// twice, once for each payment. Actions of other kinds are skipped.
void GameLayerUI::expectPayments(const GameActionPath& path) {
    for (const auto& action : path.getActions()) {
        const auto payment = refCast<GameKenAction>(action);
        if (!payment) continue;
        for (const int userId : {payment->getWinner(), payment->getLoser()}) {
            if (Seat* seat = seatHolding(userId)) seat->holdBalance();
        }
    }
}

void GameLayerUI::settleBalances() {
    for (const Ref<Seat>& seat : seats_) {
        if (seat->getuserId() != 0) seat->releaseBalance();
    }
}

void GameLayerUI::updateAllPlayer() {
    for (const Ref<Seat>& seat : seats_) {
        if (seat->getuserId() != 0) seat->reload();
    }
    reloadPlayerList();
}

void GameLayerUI::allowJoinRoomFromObserver(bool allowed) {
    if (allowed) current_room::send(GameRoomMessageFactory::joinRoomFromObserverMessage, true);
}

// What the seats' buttons ask for.

void GameLayerUI::sendGift(int userId) {
    // The gift limit is what the giver owns beyond ten stakes. With a stake of 50 the giver keeps
    // 500, so 1200 allows a gift of 700, and 500 or less allows 0. A negative stake counts as 0,
    // or it would raise the limit above what the giver owns.
    const auto receiver = current_room::manager().getPlayerProfile(userId);
    if (!receiver) return;
    const Ken kept = kStakesKept * std::max(current_room::stake(), 0);
    const Ken own = current_room::me()->getKen();
    routes::openGift(*this, userId, receiver->getFullname(), own > kept ? saturate(own - kept) : 0);
}

void GameLayerUI::kickPlayer(int userId) {
    current_room::send(GameRoomMessageFactory::kickPlayerMessage, userId);
}

void GameLayerUI::addFriend(int userId) {
    sendRequest(FriendMessageFactory::inviteFriendDirectMessage(userId));
}

// The id is ignored, so the same top-up screen opens whichever seat asked.
void GameLayerUI::addKen(int /*userId*/) {
    routes::openTopUp(*this);
}

// Effects on the seats.

void GameLayerUI::flyCoins(Seat& receiving, Seat* paying, Point start, int animIndex, QNKEN::Balances after) {
    const auto coins = QNKEN::createWithSkeletonData(
        QNFileCacheManager::getInstance()->getAnimData("GameAnimation/ken.json", "GameAnimation/kenpop.atlas"));
    coins->setAnimIndex(animIndex);
    coins->setAnimationKEN(*this, &receiving, paying, receiving.getPostionKEN(), start, after);
}

// Coins need both seats on show; if either user has none, nothing flies. The loser's amount may be
// negative, so its size counts: -150 at a stake of 100 is 50 beyond the stake, and that picks the
// animation.
void GameLayerUI::onKEN(const GameKenAction* action) {
    Seat* winner = seatHolding(action->getWinner());
    Seat* loser = seatHolding(action->getLoser());
    if (!winner || !loser) return;
    const int beyondStake = saturate(std::abs(Ken{action->getLKen()}) - current_room::stake());
    // A move that kicks twice pays twice: each seat counts one payment at a time.
    flyCoins(*winner, loser, loser->getPostionKEN(), getAnimExpAndKENIndex(beyondStake, current_room::stake()),
             {.receiving = action->getWEnd(), .paying = action->getLEnd()});
}

// There are three outcomes. With no money at stake the occupied seats are refreshed. A win sends
// coins to side 0 and refreshes only the other three sides. A loss ends after the side bet has
// shown its result, and no seat is refreshed.
void GameLayerUI::miniResult(int time, int dice1, int dice2, int dice3, int big, bool win, int money) {
    sideBet_->miniResult(time, dice1, dice2, dice3, big, win, money);
    if (money != 0 && !win) return;
    // The own seat shows a win only when its coins arrive.
    if (money != 0) flyCoins(*seats_[0], nullptr, kSideBetCorner, getAnimExpAndKENIndex(money, kGoodSideBetWin));
    for (const Ref<Seat>& seat : std::span(seats_).subspan(money != 0 ? 1 : 0)) {
        if (seat->getuserId() != 0) showNewBalance(*seat);
    }
}

void GameLayerUI::onLoseAll(int delay, int userId) {
    if (Seat* seat = seatHolding(userId)) seat->chaybai(delay);
}

// The delay is used twice, before the seat grows and while it stays large. With 2 seconds it waits
// 2, grows in 0.2, stays for 2 and shrinks in 0.2.
void GameLayerUI::onFollowUser(int delay, int userId) {
    Seat* seat = seatHolding(userId);
    if (!seat) return;
    const auto seconds = static_cast<float>(delay);
    seat->runAction(
        act::sequence(act::delay(seconds), act::scaleTo(0.2F, 1.3F), act::delay(seconds), act::scaleTo(0.2F, 1)));
}

}  // namespace tovin
