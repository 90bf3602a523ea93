/*
 * Runs one game of Mau Binh from the deal to the payout. lineUp deals and sets every hand,
 * startClock gives the players 60 seconds and the computer players a shorter thinking time, and
 * finishHand marks hands until the last one triggers compareAll. That pays pair by pair, sends the
 * comparison and calls finish once the replay time is over. hands_, keyed by user id, is the
 * shared state; comparing_ closes it to changes by players from the comparison until the next
 * lineUp.
 */
#include "LocalServer/Tables/MauBinhRoom.h"

#include <algorithm>

#include "LocalServer/Rooms/RoomRefusals.h"
#include "LocalServer/Tables/TableProtocol.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

constexpr auto kArrangingTime = 60s;
constexpr int kFewestThinkingMs = 3000;
constexpr int kMostThinkingMs = 9000;
constexpr int kBackground = 0;
// What a client takes to replay one pair: a step for each row, one more when aces score, one for a whole hand.
constexpr auto kReplayStep = 3s;
constexpr auto kTotalsShown = 4s;
constexpr auto kReplayMargin = 1s;

constexpr Text kNotYourHand{"Those are not your cards.", "Đó không phải bài của bạn.", "那不是你的牌。",
                            "Das sind nicht deine Karten."};

// The rows that a player is shown: a natural names the whole hand on the first row, and a foul every row.
std::array<int, 3> rowTypes(const maubinh::Cards& arrangement) {
    if (maubinh::isFoul(arrangement)) return {maubinh::kFoul, maubinh::kFoul, maubinh::kFoul};
    const auto rows = maubinh::rows(arrangement);
    std::array<int, 3> types{};
    for (std::size_t row = 0; row < rows.size(); ++row)
        types[row] = static_cast<int>(maubinh::strength(rows[row]).type);
    if (const auto natural = maubinh::natural(arrangement); natural != maubinh::Natural::None) {
        types[0] = static_cast<int>(natural);
    }
    return types;
}

// Reads a count, then pairs of card and place. With byPosition the place decides where a card
// goes, otherwise the order of sending does. Slots that get no card stay at -1, so a place sent
// twice leaves a gap that isArrangementOf later rejects.
maubinh::Cards readCards(Message& request, bool byPosition) {
    const int count = request.readInt();
    maubinh::Cards arrangement(maubinh::kHand, -1);
    for (int i = 0; i < count && i < maubinh::kHand; ++i) {
        const int card = request.readInt();
        // Read even when byPosition is false, since the next card comes after it in the message.
        const int place = request.readInt();
        const int at = byPosition ? place : i;
        if (at >= 0 && at < maubinh::kHand) arrangement[static_cast<std::size_t>(at)] = card;
    }
    // A wrong count or a message that ends early gives an empty arrangement, which isArrangementOf
    // refuses because its size is not 13.
    if (count != maubinh::kHand || request.isCutOff()) return {};
    return arrangement;
}

}  // namespace

MauBinhRoom::MauBinhRoom(RoomSetup setup) : TableRoom(std::move(setup)) {}

// Starts from nothing: old hands go and comparing_ is reset, which reopens saving and finishing
// after the last game's comparison. maubinh::deal returns four hands, so there must be no more
// than four players.
void MauBinhRoom::lineUp() {
    hands_.clear();
    comparing_ = false;
    const auto seated = players();
    const auto dealt = maubinh::deal(static_cast<int>(seated.size()), random_);
    // The dealt cards are stored already arranged, so a player who never touches them still goes
    // in with a set hand.
    for (std::size_t i = 0; i < seated.size(); ++i) hands_[seated[i]->userId].arrangement = maubinh::arrange(dealt[i]);
}

void MauBinhRoom::beginGame() {
    lineUp();
    broadcast(RoomCode::Start, true, kBackground);
    startClock();
    for (const Member& each : members()) sendBoard(each.userId);
}

// Deals but starts no clock; catchUp starts it when somebody comes to look.
void MauBinhRoom::beginUnseenGame() {
    lineUp();
}

// Sets the end time that secondsLeft reads and the timer that acts on it; the two must use the
// same span. Hands already finished get no thinking timer.
void MauBinhRoom::startClock() {
    endsAt_ = Clock::current().now() + kArrangingTime;
    then(kArrangingTime, [this] { timeOut(); });
    for (auto& [userId, hand] : hands_) {
        if (!hub_.isComputer(userId) || hand.finished) continue;
        const auto thinking = std::chrono::milliseconds(random_.between(kFewestThinkingMs, kMostThinkingMs));
        // Captures the id and not the hand, because finishHand looks the hand up again and does
        // nothing if the player has left by then.
        hand.thinking = hub_.timers.after(thinking, [this, id = userId] { finishHand(id); });
    }
}

// Rounds up, so 59.2 seconds left show as 60 and 0 appears only when the time has run out. A
// passed end counts as zero, never as a negative number.
int MauBinhRoom::secondsLeft() const {
    const auto left = std::max(endsAt_ - Clock::current().now(), Clock::Duration::zero());
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(left).count());
}

void MauBinhRoom::showGame(int userId) {
    send(userId, RoomCode::Start, true, kBackground);
    sendBoard(userId);
}

// A game that nobody watched stands still until now.
void MauBinhRoom::catchUp(int userId) {
    // No timer and no comparison means that the clock was never started. During a comparison the
    // clock must stay off, or the arranging time would begin again.
    if (!isTimerPending() && !comparing_) startClock();
    sendBoard(userId);
}

void MauBinhRoom::sendBoard(int userId) const {
    Message board(Command::Room, TienLenCode::Board);
    board.write(true, static_cast<int>(hands_.size()));
    for (const auto& [playerId, hand] : hands_) board.write(playerId, false, false, false, 0, hand.finished, 0);
    board.write(secondsLeft());
    const auto own = hands_.find(userId);
    // The number of rows that follow: a viewer without a hand gets 0 and no rows, a player gets 3.
    // The cards of the others are not sent here; the board tells only whether they have finished.
    board.write(own == hands_.end() ? 0 : 3);
    if (own != hands_.end()) writeRows(board, userId, own->second.arrangement);
    send(userId, board);
}

void MauBinhRoom::writeRows(Message& message, int userId, const maubinh::Cards& arrangement) const {
    const auto types = rowTypes(arrangement);
    const auto rows = maubinh::rows(arrangement);
    // Places run on across the rows, 0 to 2, 3 to 7 and 8 to 12, as readCards expects them back.
    int place = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        message.write(true, userId, types[row], static_cast<int>(rows[row].size()));
        for (const int card : rows[row]) message.write(card, place++);
    }
}

bool MauBinhRoom::handleGameRequest(Client& client, Message& request) {
    switch (static_cast<TienLenCode>(request.getSubcommand())) {
        case TienLenCode::Play: askSave(client, request); return true;
        case TienLenCode::InstantWin: askFinish(client, request); return true;
        case TienLenCode::Ken:
            for (const Member* player : players()) {
                send(client.userId(), TienLenCode::Ken, player->userId, hub_.bank.balance(player->userId));
            }
            return true;
        // False tells the caller that this room does not take the subcommand.
        default: return false;
    }
}

// Saving names the rows and keeps the order, which the client then shows.
void MauBinhRoom::askSave(Client& client, Message& request) {
    const auto hand = hands_.find(client.userId());
    const maubinh::Cards arrangement = readCards(request, /*byPosition*/ false);
    if (!isPlaying() || comparing_ || hand == hands_.end() || hand->second.finished) {
        return client.refuse(refusal::kGameRunning);
    }
    // Compares with the cards already held, so a request can reorder the hand but never swap in a
    // card from elsewhere.
    if (!maubinh::isArrangementOf(arrangement, hand->second.arrangement)) return client.refuse(kNotYourHand);
    hand->second.arrangement = arrangement;
    Message saved(Command::Room, TienLenCode::Play);
    saved.write(client.userId(), 3);
    writeRows(saved, client.userId(), arrangement);
    send(client.userId(), saved);
}

// Works like askSave, but places the cards by the position sent and then locks the hand through
// finishHand, after which neither request is accepted for it.
void MauBinhRoom::askFinish(Client& client, Message& request) {
    const auto hand = hands_.find(client.userId());
    const maubinh::Cards arrangement = readCards(request, /*byPosition*/ true);
    if (!isPlaying() || comparing_ || hand == hands_.end() || hand->second.finished) {
        return client.refuse(refusal::kGameRunning);
    }
    if (!maubinh::isArrangementOf(arrangement, hand->second.arrangement)) return client.refuse(kNotYourHand);
    hand->second.arrangement = arrangement;
    finishHand(client.userId());
}

void MauBinhRoom::finishHand(int userId) {
    const auto hand = hands_.find(userId);
    // Thinking timers, requests and the timeout all end up here, so a second call for the same
    // hand must do nothing. Without this test a late call could start the comparison twice.
    if (hand == hands_.end() || hand->second.finished || comparing_) return;
    hand->second.finished = true;
    broadcast(TienLenCode::InstantWin, userId);
    if (std::ranges::all_of(hands_, [](const auto& entry) { return entry.second.finished; })) compareAll();
}

// The hands that are not finished go in as they stand.
void MauBinhRoom::timeOut() {
    for (auto& [userId, hand] : hands_) {
        // The last unfinished hand starts compareAll from inside this loop. That is sound because
        // compareAll neither adds to hands_ nor removes from it.
        if (!hand.finished) finishHand(userId);
    }
}

void MauBinhRoom::compareAll() {
    comparing_ = true;
    // Ends the arranging clock, which may still be running when everybody finishes early, before
    // the replay timer is set below.
    stopTimer();
    struct Pair {
        int userId;
        int opponentId;
        maubinh::Comparison result;
        Ken paid;
    };
    std::vector<Pair> pairs;
    std::map<int, int> scores;
    std::map<int, Ken> gains;
    for (auto first = hands_.begin(); first != hands_.end(); ++first) {
        // Starting after the first hand visits each pair once: four players make 6 pairs. Payment
        // happens at once, pair by pair in order of user id, so what a player wins in one pair is
        // there to pay the next.
        for (auto second = std::next(first); second != hands_.end(); ++second) {
            const auto result = maubinh::compare(first->second.arrangement, second->second.arrangement);
            const int total = result.total();
            // A total of 0 names the first player as winner, but the amount is then 0 too. With a
            // stake of 100 and a total of -3, the first player owes the second 300.
            const int winner = total >= 0 ? first->first : second->first;
            const int loser = total >= 0 ? second->first : first->first;
            const Ken paid = hub_.bank.transferUpTo(loser, winner, Ken{settings().stake} * std::abs(total), "mau binh");
            // Gains follow the sum that was really paid, while the scores below follow the points,
            // so the two can differ in size.
            const Ken firstGain = total >= 0 ? paid : -paid;
            pairs.push_back({first->first, second->first, result, firstGain});
            scores[first->first] += total;
            scores[second->first] -= total;
            gains[first->first] += firstGain;
            gains[second->first] -= firstGain;
        }
    }

    Message compared(Command::Room, TienLenCode::Compare);
    compared.write(static_cast<int>(hands_.size()));
    for (const auto& [userId, hand] : hands_) {
        const auto natural = maubinh::natural(hand.arrangement);
        // Read after all pairs are paid, and capped because the message carries it as an int.
        const auto balance =
            static_cast<int>(std::min<Ken>(hub_.bank.balance(userId), std::numeric_limits<int>::max()));
        compared.write(userId, false, maubinh::isFoul(hand.arrangement), natural != maubinh::Natural::None,
                       static_cast<int>(natural), true, scores[userId], balance, 3);
        writeRows(compared, userId, hand.arrangement);
    }
    compared.write(static_cast<int>(pairs.size()));
    auto replay = kTotalsShown + kReplayMargin;
    for (const Pair& pair : pairs) {
        const auto& result = pair.result;
        compared.write(pair.userId, static_cast<int>(pair.paid), pair.opponentId, static_cast<int>(-pair.paid),
                       result.wholeHand, result.rowScores[0], result.rowScores[1], result.rowScores[2],
                       result.aceScore);
        // Must match the steps the client plays, or the game would end before the replay does. Two
        // players with an ace score take 4 steps of 3 seconds plus the 5 fixed ones, 17 in all;
        // without aces it is 14.
        replay += kReplayStep * (result.wholeHand ? 1 : result.aceScore != 0 ? 4 : 3);
    }
    broadcast(compared);

    std::vector<std::pair<int, int>> ranking;
    for (const auto& [userId, score] : scores) ranking.emplace_back(score, userId);
    // Highest score first. Equal scores are ordered by the higher user id, so no two players share
    // a rank.
    std::ranges::sort(ranking, std::greater<>());
    std::vector<Result> results;
    for (std::size_t rank = 0; rank < ranking.size(); ++rank) {
        const int userId = ranking[rank].second;
        results.push_back({userId, static_cast<int>(rank) + 1, gains[userId]});
    }
    // The results are copied into the callback, because it runs long after this method has
    // returned.
    then(replay, [this, results] { finish(results); });
}

void MauBinhRoom::playerLeft(int userId, int /*seat*/) {
    hands_.erase(userId);
    // The payments are made and the results wait in the timer's callback, so a player who leaves
    // during the replay changes nothing in them.
    if (comparing_) return;
    if (hands_.size() < 2) {
        stopTimer();
        std::vector<Result> results;
        // With one player left there is nobody to compare with: that player comes first and gains
        // nothing. With none left the results are empty.
        for (const auto& [playerId, hand] : hands_) results.push_back({playerId, 1, 0});
        return finish(results);
    }
    // The one who left may have been the last that the others were waiting for.
    if (std::ranges::all_of(hands_, [](const auto& entry) { return entry.second.finished; })) compareAll();
}

void MauBinhRoom::abandonGame() {
    stopTimer();
    hands_.clear();
}

}  // namespace tovin::server
