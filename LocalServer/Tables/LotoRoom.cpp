/*
 * Runs a loto table: tickets are sold between games, then numbers are called one by one until
 * somebody shows a complete line or the numbers run out. A ticket's price goes into the held
 * stakes and is counted in pot_ and, for each buyer, in paid_; the two grow together and are
 * cleared together. A valid claim goes through win(), which pays the pot, and then endGame();
 * without a winner endGame() pays everybody back. One room timer drives the calls and the pauses,
 * while computer players' claims have timers of their own in claims_.
 */
#include "LocalServer/Tables/LotoRoom.h"

#include <algorithm>

#include "LocalServer/Rooms/RoomRefusals.h"
#include "LocalServer/Tables/TableProtocol.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

enum class LotoCode { Ticket = 21, Claim = 22, Call = 23, Mark = 26, Pot = 28 };

constexpr int kFewestCallMs = 3000;
constexpr int kMostCallMs = 4000;
constexpr int kFewestThinkingMs = 1000;
constexpr int kMostThinkingMs = 2000;
// The winning ticket is shown before the game ends.
constexpr auto kResultShown = 3s;
constexpr auto kNoTickets = 2s;
constexpr int kBackground = 0;
// A game that starts unwatched begins with this many numbers already called.
constexpr int kUnseenCalls = 8;

constexpr Text kNoMoreTickets{"You cannot buy another ticket now.", "Bạn không thể mua thêm vé lúc này.",
                              "现在不能再买票了。", "Du kannst jetzt kein weiteres Los kaufen."};
constexpr Text kNotALine{"That is no line of called numbers.", "Đó không phải một hàng số đã gọi.",
                         "那不是一行已叫到的号码。", "Das ist keine Reihe ausgerufener Zahlen."};

// ticketsOf() returns a reference, so a player without tickets needs an empty list that outlives
// the call.
const std::vector<loto::Ticket> kNoTicketsHeld;
// The tickets' KEN is held for the room's game until it pays out, so that a restart pays back a game cut off.
constexpr std::string_view kStakes = "loto";

}  // namespace

LotoRoom::LotoRoom(RoomSetup setup) : TableRoom(std::move(setup)) {}

const std::vector<loto::Ticket>& LotoRoom::ticketsOf(int userId) const {
    const auto found = tickets_.find(userId);
    return found == tickets_.end() ? kNoTicketsHeld : found->second;
}

bool LotoRoom::buyTicket(int userId) {
    const Member* member = find(userId);
    auto& held = tickets_[userId];
    // Does not ask whether a game is on, because beginGame() buys for the computer players through
    // here; askTicket() makes that check for clients.
    if (!member || !member->isSeated() || std::ssize(held) >= loto::kMostTickets) return false;
    // The KEN is taken first. If that fails, the pot, the sum paid and the tickets are as they
    // were.
    if (!hub_.stakes.take(userId, kStakes, id(), settings().stake, "loto ticket")) return false;
    pot_ += settings().stake;
    paid_[userId] += settings().stake;
    held.push_back(loto::drawTicket(random_));
    broadcast(TienLenCode::Ken, userId, hub_.bank.balance(userId));
    broadcast(LotoCode::Pot, static_cast<int>(tickets_.size()), static_cast<int>(pot_));
    return true;
}

// The places are those of a winning line; a ticket just bought is written with none.
void LotoRoom::writeTicket(Message& message, int userId, const loto::Ticket& ticket,
                           const std::vector<int>& places) const {
    message.write(userId, loto::kPlaces);
    for (const int number : ticket) message.write(number);
    message.write(static_cast<int>(places.size()));
    for (const int place : places) message.write(place);
}

void LotoRoom::askTicket(Client& client) {
    const int userId = client.userId();
    // No tickets are sold during a game, when numbers already called would be known to the buyer.
    if (isPlaying() || !buyTicket(userId)) {
        send(userId, LotoCode::Ticket, userId, false);
        // The reason is picked afterwards from the player's KEN: whoever could pay was stopped by
        // the ticket limit, the seat or a running game.
        return client.refuse(canAfford(userId) ? kNoMoreTickets : refusal::kNotEnoughKen);
    }
    Message bought(Command::Room, LotoCode::Ticket);
    bought.write(userId, true, 1);
    writeTicket(bought, userId, tickets_[userId].back(), {});
    send(userId, bought);
}

void LotoRoom::beginGame() {
    calls_ = loto::drawCalls(random_);
    nextCall_ = 0;
    called_.clear();
    won_ = false;
    for (const Member* player : players()) {
        // Computer players who hold nothing buy from one ticket up to the limit now, before the
        // pot is looked at below. Tickets that were bought before the start stay valid.
        if (player->isComputer && tickets_[player->userId].empty()) {
            for (int count = random_.between(1, loto::kMostTickets); count > 0; --count) buyTicket(player->userId);
        }
    }
    broadcast(RoomCode::Start, true, kBackground);
    for (const Member& each : members()) sendBoard(each.userId);
    // With an empty pot there is nothing to win, so no numbers are called and the game ends after
    // a short pause.
    if (pot_ == 0) return then(kNoTickets, [this] { endGame(0); });
    then(std::chrono::milliseconds(random_.between(kFewestCallMs, kMostCallMs)), [this] { callNext(); });
}

void LotoRoom::beginUnseenGame() {
    beginGame();
    // Cancels the first call that beginGame() has just planned; catchUp() plans a new one when
    // somebody comes.
    stopTimer();
    // These numbers are neither broadcast nor checked for computers' lines. The next callNext()
    // checks all numbers called so far, so a line completed here is still found.
    for (int call = 0; call < kUnseenCalls; ++call) called_.insert(calls_[nextCall_++]);
}

void LotoRoom::sendBoard(int userId) const {
    Message board(Command::Room, TienLenCode::Board);
    board.write(true, static_cast<int>(players().size()));
    // Other players are listed without their tickets; only the receiver's own follow below, so
    // nobody is sent another's numbers.
    for (const Member* player : players()) board.write(player->userId, false, 0);
    // nextCall_ is the index of the next number and so also the count of those called: at 8, the
    // entries 0 to 7 are written.
    board.write(static_cast<int>(nextCall_));
    for (std::size_t call = 0; call < nextCall_; ++call) board.write(calls_[call]);
    const auto& own = ticketsOf(userId);
    board.write(/*unused*/ 0, static_cast<int>(own.size()));
    for (const loto::Ticket& ticket : own) {
        board.write(userId, loto::kPlaces);
        for (const int number : ticket) board.write(number);
    }
    send(userId, board);
}

void LotoRoom::showGame(int userId) {
    send(userId, RoomCode::Start, true, kBackground);
    sendBoard(userId);
}

// A game that nobody watched stands still until now.
void LotoRoom::catchUp(int userId) {
    sendBoard(userId);
    // A pending timer means that calls are already running, and planning another would put off the
    // next number each time somebody comes in.
    if (!isTimerPending() && !won_) then(std::chrono::milliseconds(kFewestCallMs), [this] { callNext(); });
}

void LotoRoom::callNext() {
    // All numbers are out and nobody claimed a line, so the game ends without a winner.
    if (nextCall_ >= calls_.size()) return endGame(0);
    const int number = calls_[nextCall_++];
    // The number must be in called_ before the computers look for lines, or they would see theirs
    // one call late.
    called_.insert(number);
    broadcast(LotoCode::Call, number);
    planComputerClaims();
    then(std::chrono::milliseconds(random_.between(kFewestCallMs, kMostCallMs)), [this] { callNext(); });
}

// A computer player who sees a line calls it after a moment's thought, if nobody was faster.
void LotoRoom::planComputerClaims() {
    for (const auto& [userId, held] : tickets_) {
        // One claim waits for each player. Planning again at each later call would replace the
        // timer and delay the claim.
        if (!hub_.isComputer(userId) || claims_.contains(userId)) continue;
        for (const loto::Ticket& ticket : held) {
            const auto line = loto::completeLine(ticket, called_);
            if (!line) continue;
            const auto thinking = std::chrono::milliseconds(random_.between(kFewestThinkingMs, kMostThinkingMs));
            claims_[userId] = hub_.timers.after(thinking, [this, id = userId, ticket, line = *line] {
                // Somebody else may have won during the pause, or the game may be over, so both
                // are looked at again when the timer fires.
                if (!won_ && isPlaying()) win(id, ticket, line);
            });
            // One line is enough to win, so the player's other tickets are not searched.
            break;
        }
    }
}

void LotoRoom::askMark(Client& client, int ticketIndex, int place) {
    const auto& held = ticketsOf(client.userId());
    // Both indexes come from the client and are checked before they are used. A player without
    // tickets has an empty list, so any index fails.
    const bool known =
        isPlaying() && ticketIndex >= 0 && ticketIndex < std::ssize(held) && place >= 0 && place < loto::kPlaces;
    if (!known) return client.refuse(refusal::kBadRequest);
    const int number = held[static_cast<std::size_t>(ticketIndex)][static_cast<std::size_t>(place)];
    if (!called_.contains(number)) return client.refuse(kNotALine);
    // The mark is only passed on and not stored; claims are judged by called_, whether or not the
    // numbers were marked.
    broadcast(*makeMessage(Command::Room, LotoCode::Mark, client.userId(), ticketIndex, place, number),
              client.userId());
}

// A claim names no ticket: it is the one on which the claimed numbers lie at the claimed places.
void LotoRoom::askClaim(Client& client, Message& request) {
    const auto readList = [&] {
        std::vector<int> values;
        const int count = request.readInt();
        // The count comes from the client, so at most kPlaces values are read whatever it says; a
        // negative count reads none.
        for (int i = 0; i < count && i < loto::kPlaces; ++i) values.push_back(request.readInt());
        return values;
    };
    // The request holds the places first and the numbers second, and reading moves through it, so
    // these two lines cannot be swapped.
    const std::vector<int> places = readList();
    const std::vector<int> numbers = readList();
    // Asked after both lists are read, so that a request that ended too early is turned down
    // instead of being judged by incomplete lists.
    if (isPlaying() && !won_ && !request.isCutOff()) {
        for (const loto::Ticket& ticket : ticketsOf(client.userId())) {
            if (const auto line = loto::checkClaim(ticket, places, numbers, called_)) {
                return win(client.userId(), ticket, *line);
            }
        }
    }
    send(client.userId(), LotoCode::Claim, client.userId(), false);
    client.refuse(kNotALine);
}

void LotoRoom::win(int userId, const loto::Ticket& ticket, const loto::Line& line) {
    // Set before anything else, so that later claims, from clients or computers' timers, find the
    // game decided. Stopping the timer also cancels the next call.
    won_ = true;
    stopTimer();
    claims_.clear();
    Message claimed(Command::Room, LotoCode::Claim);
    claimed.write(userId, true, 1);
    writeTicket(claimed, userId, ticket, std::vector<int>(line.begin(), line.end()));
    broadcast(claimed);
    // The payment and the release belong together. If a stop came between them, the stakes would
    // still be held after the pot was paid, and the next start would pay them back as well.
    hub_.database.atomically([&] {
        hub_.bank.transfer(kHouse, userId, pot_, "loto pot");
        hub_.stakes.release(kStakes, id());
    });
    // pot_ and paid_ are kept through the pause, because endGame() works out the gains from them.
    then(kResultShown, [this, userId] { endGame(userId); });
}

void LotoRoom::refund() {
    hub_.database.atomically([&] {
        // Goes by what was paid and not by the tickets held, so a player who left and lost the
        // tickets still gets the KEN back.
        for (const auto& [userId, amount] : paid_) hub_.bank.transfer(kHouse, userId, amount, "loto refund");
        hub_.stakes.release(kStakes, id());
    });
}

// Nobody's line held: everybody has their tickets paid back.
void LotoRoom::endGame(int winnerId) {
    stopTimer();
    claims_.clear();
    // No player has the id 0, which stands for a game without a winner.
    if (winnerId == 0) refund();
    std::vector<Result> results;
    for (const Member* player : players()) {
        const int userId = player->userId;
        const Ken spent = winnerId == 0 ? 0 : paid_[userId];
        // With tickets at 100, a winner who bought two against one other ticket gains 300 - 200 =
        // 100, and the other player gets -100. Without a winner everybody was refunded, so all
        // gains are 0 and all take place 2.
        results.push_back({userId, userId == winnerId ? 1 : 2, (userId == winnerId ? pot_ : 0) - spent});
    }
    // Cleared only after the results are worked out, and before finish(), so that the next game
    // starts with an empty pot.
    tickets_.clear();
    paid_.clear();
    pot_ = 0;
    finish(results);
}

void LotoRoom::playerLeft(int userId, int /*seat*/) {
    // A computer player who has left must not win by a claim still waiting. The sum paid stays in
    // paid_ and pot_: it goes to the winner, or back to the player if nobody wins.
    claims_.erase(userId);
    tickets_.erase(userId);
}

void LotoRoom::abandonGame() {
    stopTimer();
    claims_.clear();
    // Must come before paid_ is cleared, since that map says who gets how much back.
    refund();
    tickets_.clear();
    paid_.clear();
    pot_ = 0;
}

bool LotoRoom::handleGameRequest(Client& client, Message& request) {
    switch (static_cast<LotoCode>(request.getSubcommand())) {
        case LotoCode::Ticket: askTicket(client); return true;
        case LotoCode::Mark: {
            // Read in a statement of its own, because C++ does not fix the order in which a call's
            // arguments are evaluated, and the index comes before the place.
            const int ticketIndex = request.readInt();
            askMark(client, ticketIndex, request.readInt());
            return true;
        }
        case LotoCode::Claim: askClaim(client, request); return true;
        default: break;
    }
    // This code belongs to another enum than the cases above, so it is compared on its own. Any
    // other code returns false, as not handled here.
    if (request.getSubcommand() != static_cast<int>(TienLenCode::Ken)) return false;
    for (const Member* player : players()) {
        send(client.userId(), TienLenCode::Ken, player->userId, hub_.bank.balance(player->userId));
    }
    return true;
}

}  // namespace tovin::server
