// The server is killed without warning while players buy, sell, store, bet and bid, at random instants and right after
// a payment, and started again: what was confirmed is there, nothing paid lacks its goods, nothing is doubled, and the
// ledger balances. TOVIN_KILLS sets how many kills, for a long run.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/tcp.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>

#include "LocalServer/Farm/FarmCatalogue.h"
#include "LocalServer/Farm/FarmService.h"
#include "LocalServer/Market/MarketRules.h"
#include "LocalServer/Net/FrameReader.h"
#include "LocalServer/Net/GamePort.h"
#include "LocalServer/SideGames/AuctionHouse.h"
#include "LocalServer/SideGames/LuckyBallService.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::uint32_t kRoundConstant = 0x2468'ACE1;
constexpr std::uint64_t kSeed = 11;
const Bytes kHandshake{0x0A, 0, 0, 0, 0, 0, 0, 1, 2};
const TEA kCipher(0x0102, kRoundConstant);
constexpr int kProfile = 13001;
constexpr int kKen = 911;
constexpr int kRoom = 10001;
constexpr int kStart = 10008;
constexpr int kJoin = 10002;
constexpr int kRefusal = 49;
// A data folder serves this many rounds, so that the farms never run out of room or land.
constexpr int kRoundsPerFolder = 10;
constexpr int kStepsPerRound = 24;
constexpr int kWheat = 601;
constexpr int kField = 501;
constexpr std::string_view kPackReason = "farm: a pack from the farm shop";
constexpr std::string_view kBuildingReason = "farm: a building from the farm shop";
constexpr std::string_view kLandReason = "farm: a land bought";
constexpr int kBetStake = 100;
constexpr std::string_view kBetReason = "lucky ball bet";
constexpr int kBidPrice = 100;
constexpr std::string_view kBidReason = "auction bid";
constexpr std::string_view kBidPaidBackReason = "auction: cut off, paid back";

// The killed server's clock, which the next one goes on from: farms are dated by it.
struct SharedClock {
    std::atomic<std::int64_t> now{0};
};

// A player's blocking loopback connection.
class Peer {
public:
    explicit Peer(int port) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        const int on = 1;
        const timeval patience{.tv_sec = 20};
        setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        const sockaddr_in address{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}};
        open_ = connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        frames_.append(kHandshake);
        if (open_) open_ = ::send(socket_, kHandshake.data(), kHandshake.size(), MSG_NOSIGNAL) > 0;
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() { close(socket_); }

    void send(const Message& request) {
        const Bytes frame = request.exportData(kCipher);
        if (open_) open_ = ::send(socket_, frame.data(), frame.size(), MSG_NOSIGNAL) == std::ssize(frame);
    }

    // The next message that `answers`, skipping the others; none once the server is gone.
    std::optional<Message> await(const std::function<bool(const Message&)>& answers) {
        while (open_) {
            while (auto message = frames_.next()) {
                if (message->getCommand() == kProfile && message->getSubcommand() == kKen) {
                    toldBalance = Message(*message).readLong();
                }
                if (answers(*message)) return message;
            }
            Bytes bytes(65'536);
            const auto count = recv(socket_, bytes.data(), bytes.size(), 0);
            if (count <= 0) open_ = false;
            bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
            frames_.append(bytes);
        }
        return std::nullopt;
    }

    std::optional<Message> await(int command, int subcommand) {
        return await([=](const Message& message) {
            return message.getCommand() == command && message.getSubcommand() == subcommand;
        });
    }

    // The last balance that the server told this player.
    std::optional<std::int64_t> toldBalance;

private:
    int socket_;
    bool open_ = false;
    FrameReader frames_{kRoundConstant};
};

// What the test knows of one player: what the server confirmed, and the step that may have been cut off.
struct Player {
    std::string device;
    int userId = 0;
    // Steps stored as of the last restart, and those confirmed since.
    int stored = 0;
    int confirmed = 0;
    bool inFlight = false;
    // For the rows that hold a text, an offer or a room.
    std::string confirmedText;
    std::string sentText;
    // The offer on sale, the room the player owns, the score bet on or the lot bid on.
    std::int64_t offerId = 0;
    // When the lot bid on closes, in milliseconds of the calendar, and the KEN paid back for bids so far.
    std::int64_t closesAt = 0;
    std::int64_t paidBack = 0;
    bool onSale = false;
    // Whether the stored state has been seen since the folder was new.
    bool seen = false;
    std::optional<std::int64_t> toldBalance;
};

int ledgerRows(Hub& hub, int payer, std::string_view reason) {
    return hub.database
        .first(&Row::nextInt, "SELECT count(*) FROM ledger WHERE payer = ? AND reason = ?", payer, reason)
        .value_or(0);
}

std::int64_t ledgerSum(Hub& hub, int payee, std::string_view reason) {
    return hub.database
        .first(&Row::nextLong, "SELECT coalesce(sum(amount), 0) FROM ledger WHERE payee = ? AND reason = ?", payee,
               reason)
        .value_or(0);
}

// The first score of the match that kicks off last, which stays open to bets the longest.
int latestRate(Message& league) {
    int rate = 0;
    int latest = 0;
    for (int tournaments = league.readInt(); tournaments > 0; --tournaments) {
        league.readInt();
        league.readInt();
        league.readInt();
        for (int text = 0; text < 3; ++text) league.readStringUTF();
        for (int matches = league.readInt(); matches > 0; --matches) {
            league.readInt();
            league.readInt();
            const int kickOff = league.readInt();
            for (int field = 0; field < 3; ++field) league.readInt();
            for (int text = 0; text < 6; ++text) league.readStringUTF();
            for (int rates = league.readInt(), first = 0; first < rates; ++first) {
                const int id = league.readInt();
                for (int field = 0; field < 3; ++field) league.readInt();
                league.readStringUTF();
                if (first == 0 && kickOff > latest) {
                    latest = kickOff;
                    rate = id;
                }
            }
        }
    }
    return league.isCutOff() ? 0 : rate;
}

// The open lot that closes last: lots open in turn, so those still to come have more than a lot's time left.
void pickLot(Message& lots, Player& player) {
    std::int64_t longest = 0;
    for (int count = lots.readInt(); count > 0; --count) {
        const std::int64_t id = lots.readLong();
        for (int text = 0; text < 3; ++text) lots.readStringUTF();
        lots.readLong();
        const std::int64_t end = lots.readLong();
        const std::int64_t secondsLeft = lots.readLong();
        for (int text = 0; text < 2; ++text) lots.readStringUTF();
        if (secondsLeft * 1000 < auction::kLotMillis && secondsLeft > longest) {
            longest = secondsLeft;
            player.offerId = id;
            player.closesAt = end;
        }
    }
}

// One kind of step a player takes again and again. A row says what it sends, whether the answer confirms it, and,
// after each restart, what the stored state must be.
struct Scenario {
    std::string_view name;
    std::function<MessagePtr(Player&)> request;
    // The subcommand of the answer: 0 for the request's own, -1 for a table's start, which a refusal may answer.
    int answer;
    std::function<bool(Message&, Player&)> confirms;
    std::function<void(GameServer&, Player&)> check;
    // What the player does once logged in to a new server, if anything.
    std::function<void(Peer&, Player&)> arrive = {};
};

// Paid steps are counted in the ledger: every one stored has its goods, and every confirmed one is stored.
void checkPaidSteps(Player& player, int paid, int delivered) {
    EXPECT_EQ(delivered, paid) << "paid and delivered together, and once";
    EXPECT_GE(paid, player.stored + player.confirmed) << "every confirmed purchase is kept";
    EXPECT_LE(paid, player.stored + player.confirmed + (player.inFlight ? 1 : 0)) << "nothing extra";
    player.stored = paid;
}

farm::Farm& farmOf(GameServer& server, int userId) {
    return server.service<FarmService>()->farmOf(userId);
}

int initialFields() {
    farm::IdSource ids(0);
    const auto farm = farm::newFarm(1, ids, 0);
    return static_cast<int>(std::ranges::count(farm.items, kField, &farm::Item::metaId));
}

// The answers that repeat the cell or land asked for, and then say whether it was bought.
bool cellThenWhether(Message& reply, Player&) {
    reply.readInt();
    return reply.readBool();
}

std::vector<Scenario> scenarios() {
    const int market = static_cast<int>(market::Kind::Farm);
    const int putOnSale = market::code(market::Kind::Farm, market::Operation::PutOnSale);
    const int takeBack = market::code(market::Kind::Farm, market::Operation::TakeBack);
    return {
        {"a seed pack", [](Player&) { return makeMessage(10099, 90023, kWheat, 6, 1); }, 90023,
         [](Message& reply, Player&) { return reply.readBool(); },
         [](GameServer& server, Player& player) {
             const int paid = ledgerRows(server.hub(), player.userId, kPackReason);
             checkPaidSteps(player, paid, farmOf(server, player.userId).seeds[kWheat] - 5);
         }},
        {"a field",
         [](Player& player) {
             const int next = player.stored + player.confirmed;
             const int cell = 20 + (next % 3) * 3 + (20 + (next / 3) * 3) * farm::kSide;
             return makeMessage(10099, 90013, kField, farm::kind::Plot, cell, 0, 0);
         },
         90013, cellThenWhether,
         [](GameServer& server, Player& player) {
             const auto& items = farmOf(server, player.userId).items;
             const int fields = static_cast<int>(std::ranges::count(items, kField, &farm::Item::metaId));
             checkPaidSteps(player, ledgerRows(server.hub(), player.userId, kBuildingReason), fields - initialFields());
         }},
        {"a land",
         [](Player& player) { return makeMessage(10099, 90002, farm::kFirstLand + player.stored + player.confirmed); },
         90002, cellThenWhether,
         [](GameServer& server, Player& player) {
             const int lands = static_cast<int>(farmOf(server, player.userId).landsUnlocked.size());
             checkPaidSteps(player, ledgerRows(server.hub(), player.userId, kLandReason), lands);
         }},
        {"a layout",
         [](Player& player) {
             player.sentText = fmt::format("layout {}", player.stored + player.confirmed + 1);
             return makeMessage(10099, 90003, player.sentText);
         },
         90003,
         [](Message& reply, Player& player) {
             reply.readInt();
             if (reply.readStringUTF() != player.sentText) return false;
             player.confirmedText = player.sentText;
             return true;
         },
         [](GameServer& server, Player& player) {
             const std::string& kept = farmOf(server, player.userId).layout;
             if (!player.confirmedText.empty() || player.inFlight) {
                 EXPECT_TRUE(kept == player.confirmedText || (player.inFlight && kept == player.sentText)) << kept;
             }
             player.confirmedText = kept;
             player.stored += player.confirmed + (player.inFlight ? 1 : 0);
         }},
        // Ten seeds go on sale and come back, at a price that no computer player pays.
        {"goods on sale and taken back",
         [=](Player& player) {
             if (player.onSale) return makeMessage(10099, takeBack, player.offerId);
             return makeMessage(10099, putOnSale, market::kSeedType, kWheat, 10, std::int64_t{0}, 5'000, 0, 0);
         },
         0,
         [](Message& reply, Player& player) {
             const bool taken = reply.getSubcommand() % 10 == static_cast<int>(market::Operation::TakeBack);
             const bool done = taken ? reply.readInt() == 1 : reply.readBool();
             if (done) player.onSale = !taken;
             return done;
         },
         [=](GameServer& server, Player& player) {
             auto& farm = farmOf(server, player.userId);
             Database& database = server.hub().database;
             const int offers =
                 database
                     .first(&Row::nextInt, "SELECT count(*) FROM market_offers WHERE seller = ? AND kind = ?",
                            player.userId, market)
                     .value_or(0);
             const bool wasOnSale = player.onSale;
             EXPECT_TRUE(offers == (wasOnSale ? 1 : 0) || (player.inFlight && offers == (wasOnSale ? 0 : 1)))
                 << offers << " offers";
             // The seeds are in the storehouse or on sale, never both and never neither.
             if (player.seen) {
                 EXPECT_EQ(farm.seeds[kWheat] + 10 * offers, player.stored) << "seeds in all";
             }
             player.onSale = offers == 1;
             player.offerId =
                 database.first(&Row::nextLong, "SELECT max(id) FROM market_offers WHERE seller = ?", player.userId)
                     .value_or(0);
             // What a new farm holds, and ten more to sell.
             if (farm.seeds[kWheat] + 10 * offers < 10) farm.seeds[kWheat] += 10;
             player.stored = farm.seeds[kWheat] + 10 * offers;
         }},
        // A Ngau Cai table of computer players, which the player opens and starts as often as it can. Its KEN is
        // checked with every player's: each balance the player was told is one that the ledger passes through.
        {"a table", [](Player& player) { return makeMessage(kRoom, kStart, 1, 0, static_cast<int>(player.offerId)); },
         -1, [](Message& reply, Player&) { return reply.getSubcommand() == kStart && reply.readBool(); },
         [](GameServer&, Player&) {},
         [](Peer& peer, Player& player) {
             peer.send(*makeMessage(10011, 59, 5));
             peer.await(10011, 59);
             peer.send(*makeMessage(10099, kJoin, 1, 0, "Kill", "", 4, 1'000));
             if (auto joined = peer.await(kRoom, kJoin); joined && joined->readBool()) {
                 joined->readInt();
                 joined->readInt();
                 player.offerId = joined->readInt();
             }
         }},
        // The same score again and again, whose stakes add up to one bet. Every stake paid is in the bet kept.
        {"a lucky-ball bet",
         [](Player& player) { return makeMessage(33333, 18, static_cast<int>(player.offerId), kBetStake); }, 0,
         [](Message& reply, Player&) { return reply.readBool(); },
         [](GameServer& server, Player& player) {
             int staked = 0;
             for (const auto& bet : server.service<LuckyBallService>()->league().betsOf(player.userId)) {
                 staked += bet.stake;
             }
             EXPECT_EQ(staked % kBetStake, 0) << staked;
             checkPaidSteps(player, ledgerRows(server.hub(), player.userId, kBetReason), staked / kBetStake);
         },
         [](Peer& peer, Player& player) {
             peer.send(*makeMessage(33333, 1, 0, 100, 0, 0, true, true));
             if (auto league = peer.await(33333, 1)) player.offerId = latestRate(*league);
         }},
        // Bids on one open lot. Lots are put up afresh at each start, so the KEN of the bids on a lot that was still
        // open is paid back as the server starts, once; a lot that closed before the kill paid out and holds nothing.
        {"a bid at the auction",
         [](Player& player) {
             return makeMessage(10071, 80004, "", player.offerId, "NOR", static_cast<double>(kBidPrice));
         },
         0, [](Message& reply, Player&) { return reply.readBool(); },
         [](GameServer& server, Player& player) {
             Hub& hub = server.hub();
             const int paid = ledgerRows(hub, player.userId, kBidReason);
             const int bids = paid - player.stored;
             EXPECT_GE(bids, player.confirmed) << "every confirmed bid is paid";
             EXPECT_LE(bids, player.confirmed + (player.inFlight ? 1 : 0)) << "nothing extra";
             const std::int64_t paidBack = ledgerSum(hub, player.userId, kBidPaidBackReason) - player.paidBack;
             // The lot's closing runs on the server's next pass after its end.
             const bool mayHaveClosed = wallTimeIn<std::chrono::milliseconds>() + 1'000 >= player.closesAt;
             if (!mayHaveClosed || paidBack != 0) {
                 EXPECT_EQ(paidBack, bids * kBidPrice) << "paid back once";
             }
             EXPECT_EQ(
                 hub.database.first(&Row::nextInt, "SELECT count(*) FROM held_stakes WHERE user = ?", player.userId)
                     .value_or(-1),
                 0)
                 << "nothing held once started";
             player.stored = paid;
             player.paidBack += paidBack;
         },
         [](Peer& peer, Player& player) {
             peer.send(*makeMessage(10071, 80002, 2));
             if (auto lots = peer.await(10071, 80002)) pickLot(*lots, player);
         }},
    };
}

// Whether the answer is the one the step waits for.
bool answers(const Scenario& row, const Message& request, const Message& message) {
    if (row.answer > 0) return message.getCommand() == request.getCommand() && message.getSubcommand() == row.answer;
    if (row.answer == 0) {
        return message.getCommand() == request.getCommand() && message.getSubcommand() == request.getSubcommand();
    }
    // A room that is not ready to start is refused with a reason; it also pushes its readiness on its own.
    return (message.getCommand() == kRoom && message.getSubcommand() == kStart) ||
           (message.getCommand() == 10011 && message.getSubcommand() == kRefusal);
}

// Every balance that a player was told is one that the ledger's rows reach, in their order.
bool isInLedger(Hub& hub, int userId, std::int64_t balance) {
    const auto changes = hub.database.all(&Row::nextLong,
                                          "SELECT CASE WHEN payee = ? THEN amount ELSE -amount END FROM ledger"
                                          " WHERE payee = ? OR payer = ? ORDER BY id",
                                          userId, userId, userId);
    std::int64_t sum = 0;
    if (sum == balance) return true;
    for (const auto change : changes) {
        if ((sum += change) == balance) return true;
    }
    return false;
}

// Serves until it is killed, by the test or by itself after that many payments of its own.
[[noreturn]] void serve(const fs::path& folder, int killAtPayment, SharedClock& shared, int portPipe) {
    try {
        SteppedClock clock;
        clock.advance(Clock::Duration(shared.now.load()));
        GameServer game(folder, kSeed);
        int payments = 0;
        if (killAtPayment > 0) {
            game.hub().bank.afterEachPayment([&] {
                if (++payments == killAtPayment) raise(SIGKILL);
            });
        }
        GamePort port(game, 0, kRoundConstant);
        const int number = port.port();
        if (write(portPipe, &number, sizeof number) != sizeof number) std::_Exit(2);
        // Time runs fast, so that the market's and the tables' timers come within the round.
        for (;;) {
            port.wait(2ms);
            port.poll();
            game.runDueTimers();
            clock.advance(1s);
            shared.now = clock.now().count();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "the server failed: %s\n", error.what());
    }
    std::_Exit(3);
}

class ServerKill : public testing::Test {
protected:
    ServerKill() {
        void* page = mmap(nullptr, sizeof(SharedClock), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        shared_ = new (page) SharedClock;
    }
    ~ServerKill() override { munmap(shared_, sizeof(SharedClock)); }

    // The port that the new server listens on.
    int start(const fs::path& folder, int killAtPayment) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        std::fflush(nullptr);
        victim_ = fork();
        if (victim_ == 0) serve(folder, killAtPayment, *shared_, ends[1]);
        close(ends[1]);
        int port = 0;
        EXPECT_EQ(read(ends[0], &port, sizeof port), static_cast<ssize_t>(sizeof port));
        close(ends[0]);
        return port;
    }

    int killed() {
        kill(victim_, SIGKILL);
        int status = -1;
        waitpid(victim_, &status, 0);
        return status;
    }

    SharedClock* shared_ = nullptr;
    pid_t victim_ = 0;
};

TEST_F(ServerKill, LosesNothingConfirmedAndNeverPaysWithoutDelivering) {
    const auto rows = scenarios();
    const char* kills = std::getenv("TOVIN_KILLS");
    const int rounds = kills ? std::stoi(kills) : 30;
    std::optional<TempFolder> folder;
    std::vector<Player> players;
    int afterPayment = 0;
    int confirmedSteps = 0;
    std::map<std::string_view, int> confirmedBy;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        std::mt19937 random(static_cast<unsigned>(round));
        if (round % kRoundsPerFolder == 0) {
            folder.emplace();
            players.clear();
            for (const auto& row : rows) players.push_back({.device = fmt::format("kill {}", row.name)});
        }
        // Every other round the server kills itself right after one of its first payments.
        const bool atPayment = round % 2 == 0;
        const int port = start(folder->path(), atPayment ? std::uniform_int_distribution(1, 8)(random) : 0);
        const int lastStep = atPayment ? kStepsPerRound : std::uniform_int_distribution(0, kStepsPerRound - 1)(random);

        std::vector<std::unique_ptr<Peer>> peers;
        for (auto& player : players) {
            peers.push_back(std::make_unique<Peer>(port));
            peers.back()->send(*makeMessage(10011, 139, player.device, 2, "", ""));
            if (auto reply = peers.back()->await(10011, 139)) player.userId = reply->readInt();
        }
        for (std::size_t each = 0; each < rows.size(); ++each) {
            if (rows[each].arrive && players[each].userId != 0) rows[each].arrive(*peers[each], players[each]);
        }
        for (int step = 0; step < kStepsPerRound; ++step) {
            const auto which = static_cast<std::size_t>(step) % rows.size();
            const Scenario& row = rows[which];
            Player& player = players[which];
            if (player.userId == 0) continue;
            const auto request = row.request(player);
            player.inFlight = true;
            peers[which]->send(*request);
            // The random instant: the request has gone, and may be anywhere in the server.
            if (step == lastStep) break;
            auto reply = peers[which]->await([&](const Message& message) { return answers(row, *request, message); });
            if (!reply) break;
            player.inFlight = false;
            if (row.confirms(*reply, player)) {
                ++player.confirmed;
                ++confirmedSteps;
                ++confirmedBy[row.name];
            }
        }
        const int status = killed();
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the server ended by itself: " << status;
        afterPayment += atPayment ? 1 : 0;
        for (std::size_t each = 0; each < players.size(); ++each) {
            if (peers[each]->toldBalance) players[each].toldBalance = peers[each]->toldBalance;
        }
        peers.clear();

        SteppedClock clock;
        clock.advance(Clock::Duration(shared_->now.load()));
        GameServer restarted(folder->path(), kSeed);
        Hub& hub = restarted.hub();
        EXPECT_TRUE(hub.bank.agreesWithLedger());
        for (std::size_t each = 0; each < rows.size(); ++each) {
            Player& player = players[each];
            if (player.userId == 0) continue;
            SCOPED_TRACE(rows[each].name);
            rows[each].check(restarted, player);
            if (player.toldBalance) {
                EXPECT_TRUE(isInLedger(hub, player.userId, *player.toldBalance)) << *player.toldBalance;
            }
            player.seen = true;
            player.confirmed = 0;
            player.inFlight = false;
            if (hub.bank.balance(player.userId) < 50'000) hub.bank.transfer(kHouse, player.userId, 100'000, "top-up");
        }
        restarted.service<FarmService>()->saveChanges();
        if (HasFailure()) break;
    }
    RecordProperty("kills", rounds);
    RecordProperty("after_payment", afterPayment);
    RecordProperty("confirmed_steps", confirmedSteps);
    std::printf("%d kills, %d right after a payment, %d confirmed steps:", rounds, afterPayment, confirmedSteps);
    for (const auto& [name, count] : confirmedBy) std::printf(" %d %s,", count, std::string(name).c_str());
    std::printf("\n");
}

}  // namespace
}  // namespace tovin::server
