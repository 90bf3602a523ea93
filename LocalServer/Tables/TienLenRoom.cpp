/*
 * Runs a Tien Len game on top of the rules in TienLenRules: lineUp deals, beginTurn announces
 * whose turn it is and sets the timer, and act carries out a play or pass and leads on to the next
 * turn, a new round or endGame. Computers, expired turns and client requests all end in act. The
 * rules know only seats, and seats_ turns these into users. One timer serves the deal, the turn
 * and the pause before the result, so only one of them is awaited at a time.
 */
#include "LocalServer/Tables/TienLenRoom.h"

#include <algorithm>

#include "LocalServer/Rooms/RoomRefusals.h"
#include "LocalServer/Tables/TableProtocol.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

// Nobody is given a turn, and no instant win is announced, until this has passed.
constexpr auto kDealing = 3s;
constexpr auto kTurnTime = 15s;
constexpr int kFewestThinkingMs = 1000;
constexpr int kMostThinkingMs = 2000;
// A client runs its managers ahead of the screen, so the result waits until the last play has been seen.
constexpr auto kLastPlaySeen = 1s;
constexpr int kBackground = 0;
constexpr int kMostCards = tienlen::kHand;
// At a stake of 100 an instant win takes 300 from each of the others, except when the cards are
// counted.
constexpr int kInstantWinStakes = 3;
// When counting, each card left costs a quarter of the stake: at a stake of 100, six cards cost
// 150.
constexpr int kCardsPerStake = 4;
constexpr int kFewestUnseenTurns = 4;
constexpr int kMostUnseenTurns = 20;

constexpr Text kIllegalPlay{"Those cards cannot be played now.", "Không thể đánh những lá bài này.",
                            "现在不能出这些牌。", "Diese Karten kannst du jetzt nicht spielen."};
constexpr Text kMustLead{"You lead this round: play a card.", "Bạn đi đầu vòng này: hãy đánh bài.",
                         "这一轮由你先出：请出牌。", "Du spielst diese Runde an: lege eine Karte."};

// The number of cards goes first so that the reader knows where the list ends; an empty hand is a
// single 0.
void writeCards(Message& message, const tienlen::Cards& cards) {
    message.write(static_cast<int>(cards.size()));
    for (const int card : cards) message.write(card);
}

tienlen::Cards twosIn(const tienlen::Cards& hand) {
    tienlen::Cards twos;
    std::ranges::copy_if(hand, std::back_inserter(twos),
                         [](int card) { return tienlen::rankOf(card) == tienlen::kTwo; });
    return twos;
}

}  // namespace

TienLenRoom::TienLenRoom(RoomSetup setup) : TableRoom(std::move(setup)) {}

// The number under which tableGames lists the rooms that count the cards left.
bool TienLenRoom::counting() const {
    return kind().gameId == 11;
}

// A seat that nobody holds has 0 in seats_, so user 0 must not be looked up: it would match an
// empty seat. Watchers and players who have left get -1.
int TienLenRoom::seatOf(int userId) const {
    const auto found = std::ranges::find(seats_, userId);
    return userId != 0 && found != seats_.end() ? static_cast<int>(found - seats_.begin()) : -1;
}

// Starts from empty seats each time, so nobody from the game before lingers. The last winner is
// remembered as a user and looked up again here; without them at the table, deal picks who begins.
void TienLenRoom::lineUp() {
    seats_ = {};
    std::array<bool, tienlen::kSeats> dealt{};
    for (const Member* player : players()) {
        seats_[player->seat] = player->userId;
        dealt[player->seat] = true;
    }
    const int lastSeat = lastWinner_ ? seatOf(*lastWinner_) : -1;
    game_ = tienlen::deal(dealt, lastSeat >= 0 ? std::optional(lastSeat) : std::nullopt, random_);
    // Cuts from the game before were settled with it and must not count in this one's gains.
    cuts_.clear();
}

void TienLenRoom::beginGame() {
    lineUp();
    broadcast(RoomCode::Start, true, kBackground);
    for (const Member& each : members()) sendBoard(each.userId);
    then(kDealing, [this] {
        // Seats are tried in order, so the lowest seat wins if two hands qualify.
        for (int seat = 0; seat < tienlen::kSeats; ++seat) {
            if (game_.dealt[seat] && tienlen::instantWin(game_.hands[seat]) != tienlen::InstantWin::None) {
                return settleInstantWin(seat);
            }
        }
        openRound();
    });
}

// Plays a game forward by 4 to 20 turns without sending anything or setting a timer, so that a
// room can show a game already under way. Every player is moved by the computer's choice.
void TienLenRoom::beginUnseenGame() {
    lineUp();
    for (int turns = random_.between(kFewestUnseenTurns, kMostUnseenTurns); turns > 0; --turns) {
        // Each turn is tried on a copy and kept only if nobody goes out by it, so the game is
        // never shown with a finished player.
        auto ahead = game_;
        const auto cards = tienlen::choosePlay(ahead, ahead.turn);
        if (cards.empty()) {
            tienlen::pass(ahead, ahead.turn);
        } else {
            tienlen::play(ahead, ahead.turn, cards);
        }
        if (!ahead.finished.empty()) break;
        game_ = std::move(ahead);
    }
}

void TienLenRoom::showGame(int userId) {
    send(userId, RoomCode::Start, true, kBackground);
    sendBoard(userId);
}

// A game that nobody watched stands still until now.
void TienLenRoom::catchUp(int userId) {
    sendBoard(userId);
    if (tienlen::isLeading(game_)) send(userId, TienLenCode::NewRound);
    // With a timer pending the game is already moving, so the newcomer only needs the turn and the
    // time left. Otherwise beginTurn sets it going again with a full turn.
    if (isTimerPending()) return sendTurn(userId);
    beginTurn();
}

void TienLenRoom::openRound() {
    broadcast(TienLenCode::NewRound);
    beginTurn();
}

// Records when the turn ends before telling anybody, because sendTurn works out the remaining
// seconds from it. Everyone is told the full time even when a computer will move within two
// seconds.
void TienLenRoom::beginTurn() {
    const int seat = game_.turn;
    turnEndsAt_ = Clock::current().now() + kTurnTime;
    for (const Member& each : members()) sendTurn(each.userId);
    if (hub_.isComputer(seats_[seat])) {
        const auto thinking = std::chrono::milliseconds(random_.between(kFewestThinkingMs, kMostThinkingMs));
        // The choice is made when the timer fires, not when it is set.
        return then(thinking, [this, seat] { act(seat, tienlen::choosePlay(game_, seat)); });
    }
    then(kTurnTime, [this] { timeOut(); });
}

// Also serves somebody who arrives in the middle of a turn. The time left is rounded up and never
// negative: 3.2 seconds are sent as 4.
void TienLenRoom::sendTurn(int userId) const {
    const auto left = std::max(turnEndsAt_ - Clock::current().now(), Clock::Duration::zero());
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(left).count();
    send(userId, TienLenCode::Turn, seats_[game_.turn], static_cast<int>(seconds));
}

// The leader must play, so the server plays the weakest card for them.
void TienLenRoom::timeOut() {
    const int seat = game_.turn;
    // Empty cards mean a pass to act, which is open to everybody but the leader.
    act(seat, tienlen::isLeading(game_) ? tienlen::weakestPlay(game_, seat) : tienlen::Cards{});
}

// Expects the seat whose turn it is and cards that may be played, as the result's error is not
// looked at here; askPlay and askPass check this first. The timer is stopped at the start so that
// the old turn cannot also run out.
void TienLenRoom::act(int seat, const tienlen::Cards& cards) {
    stopTimer();
    const int userId = seats_[seat];
    if (cards.empty()) {
        tienlen::pass(game_, seat);
        broadcast(TienLenCode::EndTurn, userId);
        // A pass that ends the round clears the table, so leading right after it means that a new
        // round has begun.
        return afterTurn(seat, tienlen::isLeading(game_));
    }
    const tienlen::PlayResult result = tienlen::play(game_, seat, cards);
    Message played(Command::Room, TienLenCode::Play);
    played.write(userId, true, true, userId, static_cast<int>(result.combo.shape));
    writeCards(played, cards);
    played.write(result.cut > 0);
    if (result.cut > 0) {
        const int loserId = seats_[result.cutSeat];
        // Cutting a single 2 costs one stake, a pair of 2s two, and another bomb, kind 4, also
        // two. At a stake of 500 that is 500, 1000 and 1000.
        const Ken amount = Ken{settings().stake} * (result.cut == 4 ? 2 : result.cut);
        // Cuts are paid at once and kept in cuts_, from which endGame adds them to the gains
        // without paying them again.
        pay(loserId, userId, amount, result.cut, cuts_);
        writeTransfer(played, cuts_.back());
        played.write(true, loserId, result.cut);
        writeCards(played, result.cutCards);
    }
    broadcast(played);
    broadcast(TienLenCode::EndTurn, userId);
    // The seat is searched for because it need not be the last entry: when the second to last
    // player goes out, the rules add the remaining one behind them.
    if (result.finished)
        broadcast(TienLenCode::Rank, userId,
                  static_cast<int>(std::ranges::find(game_.finished, seat) - game_.finished.begin()) + 1);
    afterTurn(seat, result.newRound);
}

// The end is tested first, since a game that is over has no next turn to announce.
void TienLenRoom::afterTurn(int /*seat*/, bool newRound) {
    if (tienlen::isOver(game_)) return then(kLastPlaySeen, [this] { endGame(); });
    if (newRound) return openRound();
    beginTurn();
}

// Takes the balances on both sides of the transfer for the clients to show, and records what was
// really paid. If 300 is owed and the bank moves 120, the messages and the gains both say 120.
Ken TienLenRoom::pay(int loserId, int winnerId, Ken amount, int type, std::vector<Transfer>& transfers) {
    const Ken winnerBefore = hub_.bank.balance(winnerId);
    const Ken loserBefore = hub_.bank.balance(loserId);
    const Ken paid = hub_.bank.transferUpTo(loserId, winnerId, amount, "tien len");
    transfers.push_back({type, winnerId, winnerBefore, paid, hub_.bank.balance(winnerId), loserId, loserBefore,
                         hub_.bank.balance(loserId)});
    return paid;
}

// Writes the winner's side and then the loser's, whose amount is negative. Amounts go out as
// 32-bit numbers.
void TienLenRoom::writeTransfer(Message& message, const Transfer& transfer) const {
    const auto in32 = [](Ken amount) { return static_cast<int>(amount); };
    message.write(transfer.type, transfer.winnerId, in32(transfer.winnerBefore), in32(transfer.amount),
                  in32(transfer.winnerAfter), transfer.loserId, in32(transfer.loserBefore), in32(-transfer.amount),
                  in32(transfer.loserAfter));
}

// Puts the winner first and the other dealt seats behind in turn order: a win at seat 2 of a full
// table gives 2, 3, 0, 1. The hands stay untouched, which is how endGame recognises this kind of
// win.
void TienLenRoom::settleInstantWin(int winnerSeat) {
    broadcast(TienLenCode::InstantWin, seats_[winnerSeat]);
    game_.finished = {winnerSeat};
    for (int seat = winnerSeat + 1; seat != winnerSeat + tienlen::kSeats; ++seat) {
        if (game_.dealt[seat % tienlen::kSeats]) game_.finished.push_back(seat % tienlen::kSeats);
    }
    endGame();
}

// The first takes from each of the others: by rank in stakes, twice from the burnt, or by the cards left when
// counting.
void TienLenRoom::endGame() {
    stopTimer();
    const std::vector<int> order = game_.finished;
    if (order.empty()) return;
    // After a normal game the first has an empty hand, so a first who still holds a full one won
    // on the deal.
    const bool instant =
        order.size() > 1 && !game_.hands[order.back()].empty() && game_.hands[order.front()].size() == tienlen::kHand;
    const int winnerId = seats_[order.front()];
    const Ken stake = settings().stake;
    std::vector<Transfer> transfers;
    for (std::size_t rank = 1; rank < order.size(); ++rank) {
        const int seat = order[rank];
        // Burnt means never having played a card. After an instant win that is true of everybody,
        // so it does not count there.
        const bool burnt = !game_.played[seat] && !instant;
        if (burnt) broadcast(TienLenCode::Burnt, seats_[seat]);
        // At a stake of 100 the second pays 100, the third 200 and the fourth 300, or 600 if
        // burnt.
        Ken amount = instant ? stake * kInstantWinStakes : stake * static_cast<Ken>(rank) * (burnt ? 2 : 1);
        // Counting replaces the amount above altogether, doubling and instant win included. The
        // floor of 1 keeps a card from costing nothing when the stake is below 4.
        if (counting()) amount = std::max<Ken>(1, stake / kCardsPerStake) * std::ssize(game_.hands[seat]);
        pay(seats_[seat], winnerId, amount, 0, transfers);
    }
    sendResults(transfers, order);

    // Cuts and final payments are netted for each user: 500 won by a cut and 800 paid at the end
    // give -300.
    std::map<int, Ken> gains;
    for (const auto& transfer : cuts_) {
        gains[transfer.winnerId] += transfer.amount;
        gains[transfer.loserId] -= transfer.amount;
    }
    for (const auto& transfer : transfers) {
        gains[transfer.winnerId] += transfer.amount;
        gains[transfer.loserId] -= transfer.amount;
    }
    std::vector<Result> results;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        const int userId = seats_[order[rank]];
        results.push_back({userId, static_cast<int>(rank) + 1, gains[userId]});
    }
    lastWinner_ = winnerId;
    finish(results);
}

// Sends everybody one message per ranked player, with the cards left and the 2s among them.
// Payments are listed with the loser, so the winner's list is empty.
void TienLenRoom::sendResults(const std::vector<Transfer>& transfers, const std::vector<int>& order) const {
    for (const int seat : order) {
        const int userId = seats_[seat];
        Message result(Command::Room, TienLenCode::Result);
        result.write(userId);
        writeCards(result, game_.hands[seat]);
        writeCards(result, twosIn(game_.hands[seat]));
        std::vector<const Transfer*> paid;
        for (const Transfer& transfer : transfers) {
            if (transfer.loserId == userId) paid.push_back(&transfer);
        }
        result.write(static_cast<int>(paid.size()));
        for (const Transfer* transfer : paid) writeTransfer(result, *transfer);
        broadcast(result);
    }
}

void TienLenRoom::playerLeft(int userId, int seat) {
    // Must be read before leave, which can move the turn on.
    const bool theirTurn = game_.turn == seat;
    tienlen::leave(game_, seat);
    // From here on seatOf no longer finds the player, so their requests count as a watcher's.
    seats_[seat] = 0;
    broadcast(TienLenCode::PlayerOut, userId, 0);
    if (tienlen::isOver(game_)) return then(kLastPlaySeen, [this] { endGame(); });
    if (!theirTurn) return;
    stopTimer();
    tienlen::isLeading(game_) ? openRound() : beginTurn();
}

// The pending step would otherwise go on playing a game that has been given up.
void TienLenRoom::abandonGame() {
    stopTimer();
}

// Sends what everybody may see, then the receiver's own hand; a watcher gets an empty one. A
// player who has left is no longer dealt in, so the count at the front agrees with the rows. Rank
// 0 means still playing.
void TienLenRoom::sendBoard(int userId) const {
    Message board(Command::Room, TienLenCode::Board);
    board.write(true, static_cast<int>(std::ranges::count(game_.dealt, true)));
    for (int seat = 0; seat < tienlen::kSeats; ++seat) {
        if (!game_.dealt[seat]) continue;
        const auto finished = std::ranges::find(game_.finished, seat);
        const int rank = finished == game_.finished.end() ? 0 : static_cast<int>(finished - game_.finished.begin()) + 1;
        board.write(seats_[seat], false, rank, false, false);
    }
    board.write(true, seats_[game_.turn], game_.table ? 1 : 0);
    if (game_.table) {
        board.write(seats_[game_.tableSeat]);
        writeCards(board, game_.tableCards);
        board.write(static_cast<int>(game_.table->shape));
    }
    const int seat = seatOf(userId);
    board.write(userId);
    writeCards(board, seat >= 0 ? game_.hands[seat] : tienlen::Cards{});
    send(userId, board);
}

// Answers false for a subcommand that it does not know, which tells the caller that nothing was
// done. The balances go only to the client who asked.
bool TienLenRoom::handleGameRequest(Client& client, Message& request) {
    switch (static_cast<TienLenCode>(request.getSubcommand())) {
        case TienLenCode::Play: askPlay(client, request); return true;
        case TienLenCode::EndTurn: askPass(client); return true;
        case TienLenCode::AutoPick: askPick(client); return true;
        case TienLenCode::Ken:
            for (const Member* player : players()) {
                send(client.userId(), TienLenCode::Ken, player->userId, hub_.bank.balance(player->userId));
            }
            return true;
        default: return false;
    }
}

void TienLenRoom::askPlay(Client& client, Message& request) {
    const int count = request.readInt();
    tienlen::Cards cards;
    // Reads no more than a full hand, whatever count the client claims. A larger count is refused
    // below, and a negative one leaves no cards, which classify turns down.
    for (int i = 0; i < count && i < kMostCards; ++i) cards.push_back(request.readInt());
    // A hand can be rearranged at will, so the cards come in any order.
    std::ranges::sort(cards);
    const int seat = seatOf(client.userId());
    // The order matters: a watcher's seat is -1 and never equals the turn, so play is not reached
    // with an index outside the hands.
    const bool legal = isPlaying() && seat == game_.turn && count <= kMostCards && !request.isCutOff() &&
                       tienlen::classify(cards) && [&] {
                           // The play is tried on a copy, so a refused one leaves the game as it
                           // was and act can rely on a legal one.
                           auto trial = game_;
                           return tienlen::play(trial, seat, cards).error == tienlen::PlayError::None;
                       }();
    if (!legal) {
        send(client.userId(), TienLenCode::Play, client.userId(), false);
        return client.refuse(seat == game_.turn || !isPlaying() ? kIllegalPlay : refusal::kNotYourTurn);
    }
    act(seat, cards);
}

void TienLenRoom::askPass(Client& client) {
    const int seat = seatOf(client.userId());
    if (!isPlaying() || seat != game_.turn) return client.refuse(refusal::kNotYourTurn);
    // The rules ignore a leader's pass, but act would still announce it and open another round.
    if (tienlen::isLeading(game_)) return client.refuse(kMustLead);
    act(seat, {});
}

// Only suggests the play that a leader whose time ran out would get; nothing is played and the
// timer runs on. The last flag tells whether there is anything to suggest.
void TienLenRoom::askPick(Client& client) {
    const int seat = seatOf(client.userId());
    if (!isPlaying() || seat != game_.turn) return client.refuse(refusal::kNotYourTurn);
    const auto cards = tienlen::weakestPlay(game_, seat);
    Message pick(Command::Room, TienLenCode::AutoPick);
    pick.write(client.userId(), true, !cards.empty());
    if (!cards.empty()) {
        pick.write(client.userId(), static_cast<int>(tienlen::classify(cards)->shape));
        writeCards(pick, cards);
    }
    send(client.userId(), pick);
}

}  // namespace tovin::server
