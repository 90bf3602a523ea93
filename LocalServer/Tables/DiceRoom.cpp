/*
 * Runs a dice game from the throw to the payment. All dice are thrown and ranked at the start and
 * kept in hands_; what follows only opens them, by a player's request, a computer player's timer
 * or the time-out. The last opening leads to endGame(), which shows the dice, lets the derived
 * table settle the KEN and then finishes the game. While settled_ is true the outcome stands and
 * no more dice are opened.
 */
#include "LocalServer/Tables/DiceRoom.h"

#include "LocalServer/Rooms/RoomRefusals.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

// Dice that nobody opens are opened for them.
constexpr auto kOpeningTime = 15s;
constexpr int kFewestThinkingMs = 1000;
constexpr int kMostThinkingMs = 2500;
// The open dice are shown before the KEN moves.
constexpr auto kDiceShown = 3s;
// Leaves the clients time to show the new KEN before the game ends.
constexpr auto kKenShown = 1s;
constexpr int kBackground = 0;

}  // namespace

DiceRoom::DiceRoom(RoomSetup setup) : TableRoom(std::move(setup)) {}

std::vector<int> DiceRoom::boardPlayers() const {
    std::vector<int> userIds;
    // During a game and its settlement the hands decide who is on the board, so a player who left
    // midway is still listed. Otherwise it is whoever sits at the table.
    if (isPlaying() || settled_) {
        for (const auto& [userId, hand] : hands_) userIds.push_back(userId);
        return userIds;
    }
    for (const Member* player : players()) userIds.push_back(player->userId);
    return userIds;
}

void DiceRoom::writeBoard(Message& message) const {
    const auto userIds = boardPlayers();
    message.write(static_cast<int>(userIds.size()));
    for (const int userId : userIds) {
        message.write(userId);
        writeStake(message, userId);
        const auto hand = hands_.find(userId);
        if (hand == hands_.end()) {
            // Keeps the layout the same for a player without a hand: three dice, rank and opened,
            // all empty.
            message.write(0, 0, 0, 0, false);
            continue;
        }
        const auto& [first, second, third] = hand->second.dice;
        message.write(first, second, third, hand->second.rank, hand->second.opened);
    }
}

void DiceRoom::sendBoard(int userId) const {
    Message board(Command::Room, DiceCode::SyncBoard);
    board.write(true);
    writeBoard(board);
    send(userId, board);
}

void DiceRoom::broadcastBoard() const {
    for (const Member& each : members()) sendBoard(each.userId);
}

Message DiceRoom::startMessage() const {
    Message start(Command::Room, RoomCode::Start);
    start.write(true, kBackground, true);
    writeBoard(start);
    return start;
}

void DiceRoom::throwAll() {
    hands_.clear();
    settled_ = false;
    for (const Member* player : players()) hands_[player->userId].dice = dice::throwDice(random_);
    // Ranks compare the hands with each other, so they can only be set once everybody has thrown.
    rank(hands_);
}

void DiceRoom::beginGame() {
    beforeThrow();
    throwAll();
    broadcast(startMessage());
    startClock();
}

// Throws as beginGame() does but starts no clock and sends nothing; catchUp() starts the clock
// when somebody comes to watch.
void DiceRoom::beginUnseenGame() {
    beforeThrow();
    throwAll();
}

void DiceRoom::showGame(int userId) {
    send(userId, startMessage());
}

// A game that nobody watched stands still until now.
void DiceRoom::catchUp(int userId) {
    sendBoard(userId);
    // A pending timer means that the game is already running, and a second clock would start its
    // time-out again. A settled game only waits for its end.
    if (!isTimerPending() && !settled_) startClock();
}

void DiceRoom::startClock() {
    then(kOpeningTime, [this] { openAll(); });
    for (auto& [userId, hand] : hands_) {
        if (!hub_.isComputer(userId) || hand.opened) continue;
        const auto thinking = std::chrono::milliseconds(random_.between(kFewestThinkingMs, kMostThinkingMs));
        // The timer is kept in the hand, so it belongs to this game's dice. The id is copied
        // because the loop's variable is gone when the timer fires.
        hand.thinking = hub_.timers.after(thinking, [this, id = userId] { open(id); });
    }
}

// Everybody hears of each opener once, the opener too.
void DiceRoom::open(int userId) {
    const auto hand = hands_.find(userId);
    // A request, a computer's timer and the time-out can all reach the same hand. The later ones
    // stop here, so nothing is announced twice and endGame() runs once a game.
    if (settled_ || hand == hands_.end() || hand->second.opened) return;
    hand->second.opened = true;
    broadcast(DiceCode::OpenDice, userId);
    if (std::ranges::all_of(hands_, [](const auto& entry) { return entry.second.opened; })) endGame();
}

void DiceRoom::openAll() {
    // The ids are gathered first, so the loop does not walk hands_ while open() changes hands and,
    // with the last one, ends the game.
    std::vector<int> closed;
    for (const auto& [userId, hand] : hands_) {
        if (!hand.opened) closed.push_back(userId);
    }
    for (const int userId : closed) open(userId);
}

void DiceRoom::endGame() {
    // Stops the opening time-out before the same timer is used for the steps below. With the last
    // dice opened at 0 s, the KEN moves at 3 s and the game finishes at 4 s.
    stopTimer();
    settled_ = true;
    then(kDiceShown, [this] {
        // All of a game's KEN moves in one transaction: a crash midway pays nobody rather than leaving a pot with
        // the house.
        std::vector<Result> results;
        hub_.database.atomically([&] { results = settle(hands_); });
        for (const auto& [userId, hand] : hands_) broadcast(DiceCode::UpdateKen, userId, hub_.bank.balance(userId));
        // Takes a copy of the results, since the outer function has returned when this one runs.
        then(kKenShown, [this, results] {
            settled_ = false;
            // The hands are dropped before finish(), so that nothing it sets off still sees the
            // old dice; the results no longer need them.
            hands_.clear();
            finish(results);
        });
    });
}

void DiceRoom::sendKen(int userId) const {
    for (const int playerId : boardPlayers()) {
        send(userId, DiceCode::UpdateKen, playerId, hub_.bank.balance(playerId));
    }
}

// A player who leaves is still settled with the dice thrown; nobody waits for them to open.
void DiceRoom::playerLeft(int userId, int /*seat*/) {
    // The hand stays in hands_ after opening, which is what keeps the player in the settlement. If
    // it was the last closed one, this ends the game.
    if (!settled_) open(userId);
}

// Drops the game without calling settle(), so no KEN is moved here for the dice thrown.
void DiceRoom::abandonGame() {
    stopTimer();
    hands_.clear();
    settled_ = false;
}

bool DiceRoom::handleGameRequest(Client& client, Message& request) {
    switch (static_cast<DiceCode>(request.getSubcommand())) {
        case DiceCode::OpenDice: {
            const int userId = request.readInt();
            // Players can open only their own dice. A well-formed request outside a game is
            // dropped without a refusal, as it may simply have come late.
            if (request.isCutOff() || userId != client.userId()) {
                client.refuse(refusal::kBadRequest);
            } else if (isPlaying()) {
                open(userId);
            }
            return true;
        }
        case DiceCode::UpdateKen: sendKen(client.userId()); return true;
        default: return handleDiceRequest(client, request);
    }
}

}  // namespace tovin::server
