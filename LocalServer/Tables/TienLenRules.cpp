/*
 * Holds the rules of Tien Len apart from rooms and messages: classify names a set of cards, beats
 * compares two, and play, pass and leave change a Game, with moveTurn finding who is next.
 * weakestPlay and choosePlay list a hand's combinations and pick one, without changing the game.
 * Cards and hands must be sorted throughout, because the first card is taken as the weakest, the
 * last as the strongest, and cards are looked up by binary search.
 */
#include "LocalServer/Tables/TienLenRules.h"

#include <algorithm>
#include <numeric>

namespace tovin::server::tienlen {
namespace {

constexpr int kRanks = 13;
constexpr int kShortestRun = 3;
constexpr int kFewestPairsInRun = 3;
constexpr int kPairsThatCutPairs = 4;

// Only these two shapes can beat a shape other than their own.
bool isBomb(const Combo& combo) {
    return combo.shape == Shape::Four || combo.shape == Shape::PairRun;
}

// Eight cards in a run of pairs give 4. Four of a kind would give 2, so callers look at the shape
// first.
int pairsOf(const Combo& combo) {
    return combo.size / 2;
}

bool isTwo(int card) {
    return rankOf(card) == kTwo;
}

// Consecutive ranks, each `width` cards of one rank, without a 2.
bool isLadder(const Cards& cards, int width) {
    if (cards.size() % width != 0) return false;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // With a width of 2, the cards at positions 4 and 5 must rank two above the first card.
        const int expected = rankOf(cards.front()) + static_cast<int>(i) / width;
        if (rankOf(cards[i]) != expected || rankOf(cards[i]) == kTwo) return false;
    }
    return true;
}

// A sorted hand leaves each rank's cards sorted too, which addLadders needs in order to take the
// weakest first.
std::array<Cards, kRanks> byRank(const Cards& hand) {
    std::array<Cards, kRanks> ranks;
    for (const int card : hand) ranks[rankOf(card)].push_back(card);
    return ranks;
}

// Every way of taking `count` of the cards, in order.
void subsets(const Cards& cards, std::size_t count, Cards& taken, std::size_t from, std::vector<Cards>& out) {
    if (taken.size() == count) {
        out.push_back(taken);
        return;
    }
    // Going on from i + 1 keeps the cards in order and gives each choice once: two of a, b, c are
    // ab, ac and bc.
    for (std::size_t i = from; i < cards.size(); ++i) {
        taken.push_back(cards[i]);
        subsets(cards, count, taken, i + 1, out);
        taken.pop_back();
    }
}

// Ladders whose ranks each give their weakest `width` cards but the last, which tries every choice.
void addLadders(const std::array<Cards, kRanks>& ranks, int width, int shortest, std::vector<Cards>& out) {
    for (int first = 0; first < kTwo; ++first) {
        Cards body;
        // Stops at the first rank with too few cards, as no ladder can cross the gap, and before
        // the 2s, which no ladder may hold.
        for (int last = first; last < kTwo && std::ssize(ranks[last]) >= width; ++last) {
            // Ladders of one length are compared by their top card alone, so only the choice in
            // the last rank makes a difference. Each length from the shortest up is added on the
            // way.
            if (last - first + 1 >= shortest) {
                std::vector<Cards> ends;
                Cards taken;
                subsets(ranks[last], static_cast<std::size_t>(width), taken, 0, ends);
                for (const Cards& end : ends) {
                    Cards ladder = body;
                    ladder.insert(ladder.end(), end.begin(), end.end());
                    out.push_back(std::move(ladder));
                }
            }
            // The rank joins the body only now, so that the ladders ending in it were built
            // without it.
            body.insert(body.end(), ranks[last].begin(), ranks[last].begin() + width);
        }
    }
}

// Every combination that the hand holds, with few near-twins.
std::vector<Cards> combinations(const Cards& hand) {
    const auto ranks = byRank(hand);
    std::vector<Cards> all;
    for (const int card : hand) all.push_back({card});
    for (const Cards& cards : ranks) {
        // Four cards of one rank give six pairs, four triples and one four of a kind.
        for (std::size_t count = 2; count <= cards.size(); ++count) {
            Cards taken;
            subsets(cards, count, taken, 0, all);
        }
    }
    addLadders(ranks, 1, kShortestRun, all);
    addLadders(ranks, 2, kFewestPairsInRun, all);
    return all;
}

// Would accept the same card twice, so play has classify turn down duplicates first.
bool holds(const Cards& hand, const Cards& cards) {
    return std::ranges::all_of(cards, [&](int card) { return std::ranges::binary_search(hand, card); });
}

int nextSeat(int seat) {
    return (seat + 1) % kSeats;
}

// The last player is put among the finished with cards still in hand, so an empty hand alone does
// not tell who is out.
bool hasCards(const Game& game, int seat) {
    return game.dealt[seat] && !game.hands[seat].empty() &&
           std::ranges::find(game.finished, seat) == game.finished.end();
}

// Ranks the one remaining player last. Doing it at once makes finished complete as soon as the
// game is over; if nobody remains, nothing is added.
void finishIfDone(Game& game) {
    if (playersLeft(game) > 1) return;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (hasCards(game, seat)) game.finished.push_back(seat);
    }
}

}  // namespace

// Takes any numbers, such as those a client sent, and gives nothing for empty, unsorted, repeated
// or out of range cards. Once the order is known, the first and last card are enough to check the
// range.
std::optional<Combo> classify(const Cards& cards) {
    if (cards.empty() || !std::ranges::is_sorted(cards) || std::ranges::adjacent_find(cards) != cards.end() ||
        cards.front() < 0 || cards.back() >= kDeck) {
        return std::nullopt;
    }
    const int size = static_cast<int>(cards.size());
    const Combo combo{Shape::Single, size, cards.back()};
    const bool oneRank = rankOf(cards.front()) == rankOf(cards.back());
    if (size == 1) return combo;
    // Two or three cards of one rank are cast straight to Shape, and four to 6, so this line
    // depends on the numbers of that enum.
    if (oneRank && size <= 4) return Combo{static_cast<Shape>(size == 4 ? 6 : size), size, cards.back()};
    if (size >= kShortestRun && isLadder(cards, 1)) return Combo{Shape::Run, size, cards.back()};
    if (size >= 2 * kFewestPairsInRun && isLadder(cards, 2)) return Combo{Shape::PairRun, size, cards.back()};
    return std::nullopt;
}

// Says what kind of cut a play is: 0 for none, 1 on a single 2, 2 on a pair of 2s and 4 on another
// bomb. It does not test whether the play wins; play asks beats first. TienLenRoom sets the price
// by this number.
int cutKind(const Combo& play, const Combo& table) {
    if (!isBomb(play)) return 0;
    const bool twos = table.shape <= Shape::Pair && isTwo(table.top) && rankOf(table.top) == kTwo;
    if (twos && table.shape == Shape::Single) return 1;
    if (twos && table.shape == Shape::Pair && play.shape == Shape::PairRun && pairsOf(play) >= kPairsThatCutPairs) {
        return 2;
    }
    return isBomb(table) ? 4 : 0;
}

bool beats(const Combo& play, const Combo& table) {
    // No two cards are equal, so there is never a tie: between pairs of the same rank, the one
    // with the higher top card wins.
    if (play.shape == table.shape && play.size == table.size) return play.top > table.top;
    if (!isBomb(play)) return false;
    const bool singleTwo = table.shape == Shape::Single && isTwo(table.top);
    const bool pairOfTwos = table.shape == Shape::Pair && isTwo(table.top);
    // Stays 0 for four of a kind, which therefore fails each test for four pairs below.
    const int pairs = play.shape == Shape::PairRun ? pairsOf(play) : 0;
    // Any bomb beats a single 2, while a pair of 2s takes at least four pairs in a run.
    if (singleTwo) return true;
    if (pairOfTwos) return pairs >= kPairsThatCutPairs;
    // Four of a kind beats three pairs in a run, and four pairs in a run beat either.
    if (table.shape == Shape::PairRun && pairsOf(table) == kFewestPairsInRun) {
        return play.shape == Shape::Four || pairs >= kPairsThatCutPairs;
    }
    if (table.shape == Shape::Four) return pairs >= kPairsThatCutPairs;
    return false;
}

InstantWin instantWin(const Cards& hand) {
    const auto ranks = byRank(hand);
    if (ranks[kTwo].size() == 4) return InstantWin::FourTwos;
    int pairs = 0;
    // Four of a kind counts as two pairs and three of a kind as one.
    for (const Cards& cards : ranks) pairs += static_cast<int>(cards.size()) / 2;
    if (pairs >= 6) return InstantWin::SixPairs;
    // One card of every rank below the 2 is enough; what else the hand holds does not matter.
    if (std::all_of(ranks.begin(), ranks.begin() + kTwo, [](const Cards& cards) { return !cards.empty(); })) {
        return InstantWin::Dragon;
    }
    return InstantWin::None;
}

// Shuffles, gives each taken seat a sorted hand and settles who begins: the last winner if they
// are dealt in, otherwise the holder of the lowest card dealt.
Game deal(const std::array<bool, kSeats>& seats, std::optional<int> lastWinner, Random& random) {
    Cards deck(kDeck);
    std::iota(deck.begin(), deck.end(), 0);
    // Each place from the top down is swapped with one at or below it, so every card stays in the
    // deck exactly once.
    for (int i = kDeck - 1; i > 0; --i) std::swap(deck[i], deck[random.between(0, i)]);

    Game game;
    game.dealt = seats;
    auto next = deck.begin();
    int lowest = kDeck;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!seats[seat]) continue;
        game.hands[seat].assign(next, next + kHand);
        next += kHand;
        std::ranges::sort(game.hands[seat]);
        // With empty seats some cards stay in the deck, so the lowest card dealt need not be card
        // 0 and has to be looked for.
        if (game.hands[seat].front() < lowest) {
            lowest = game.hands[seat].front();
            game.turn = seat;
        }
    }
    if (lastWinner && seats[*lastWinner]) game.turn = *lastWinner;
    return game;
}

bool isLeading(const Game& game) {
    return !game.table.has_value();
}

int playersLeft(const Game& game) {
    int left = 0;
    for (int seat = 0; seat < kSeats; ++seat) left += hasCards(game, seat) ? 1 : 0;
    return left;
}

bool isOver(const Game& game) {
    return playersLeft(game) <= 1;
}

// Checks everything before changing anything, so a play with an error leaves the game as it was.
// Then it takes the cards from the hand, puts them on the table and moves the turn.
PlayResult play(Game& game, int seat, const Cards& cards) {
    PlayResult result;
    const auto combo = classify(cards);
    if (seat != game.turn || isOver(game)) {
        result.error = PlayError::NotYourTurn;
    } else if (!combo) {
        result.error = PlayError::NoCombination;
    } else if (!holds(game.hands[seat], cards)) {
        result.error = PlayError::NotInHand;
    } else if (game.table && !beats(*combo, *game.table)) {
        result.error = PlayError::TooWeak;
    }
    if (result.error != PlayError::None) return result;

    result.combo = *combo;
    // The cut has to be worked out here, while the table still shows the beaten cards and whose
    // they were.
    if (game.table) {
        result.cut = cutKind(*combo, *game.table);
        if (result.cut > 0) {
            result.cutCards = game.tableCards;
            result.cutSeat = game.tableSeat;
        }
    }
    std::erase_if(game.hands[seat], [&](int card) { return std::ranges::binary_search(cards, card); });
    game.table = combo;
    game.tableCards = cards;
    game.tableSeat = seat;
    game.played[seat] = true;
    // Going out is recorded before the turn moves, so that moveTurn skips this seat or sees that
    // the game is over.
    if (game.hands[seat].empty()) {
        game.finished.push_back(seat);
        result.finished = true;
        finishIfDone(game);
    }
    // This can open a new round at once, when each rival has passed or is out.
    result.newRound = moveTurn(game);
    return result;
}

// Changes nothing and returns false out of turn, for a leader or after the end. A player who has
// passed stays out until the round is over.
bool pass(Game& game, int seat) {
    if (seat != game.turn || isLeading(game) || isOver(game)) return false;
    game.passed[seat] = true;
    moveTurn(game);
    return true;
}

// The leaver is not added to finished and so gets no rank. A seat that has already gone out is
// left alone, which keeps its rank.
void leave(Game& game, int seat) {
    if (!hasCards(game, seat)) return;
    game.hands[seat].clear();
    game.dealt[seat] = false;
    game.passed[seat] = true;
    const bool wasTurn = game.turn == seat;
    finishIfDone(game);
    if (wasTurn || game.tableSeat == seat) moveTurn(game);
}

bool moveTurn(Game& game) {
    // Beyond this line at least two seats hold cards, so the search for a leader below comes to an
    // end.
    if (isOver(game)) return false;
    for (int seat = nextSeat(game.turn); seat != game.turn; seat = nextSeat(seat)) {
        // The seat whose cards lie on the table is skipped too, as it need not beat itself.
        if (hasCards(game, seat) && !game.passed[seat] && seat != game.tableSeat) {
            game.turn = seat;
            return false;
        }
    }
    // Everybody else has passed: whoever played last leads, or the next one on when they have gone out.
    int leader = game.tableSeat < 0 ? game.turn : game.tableSeat;
    while (!hasCards(game, leader)) leader = nextSeat(leader);
    game.turn = leader;
    // A new round lets everybody back in, and the empty table is what makes isLeading true.
    game.passed = {};
    game.table.reset();
    game.tableCards.clear();
    game.tableSeat = -1;
    return true;
}

// Gives the lowest card when leading, otherwise the winning combination with the lowest top card,
// even if that takes a 2 or a bomb. Empty cards mean that nothing beats the table.
Cards weakestPlay(const Game& game, int seat) {
    const Cards& hand = game.hands[seat];
    if (hand.empty()) return {};
    if (isLeading(game)) return {hand.front()};
    const Cards* best = nullptr;
    const auto all = combinations(hand);
    for (const Cards& cards : all) {
        const auto combo = classify(cards);
        if (!combo || !beats(*combo, *game.table)) continue;
        if (!best || combo->top < classify(*best)->top) best = &cards;
    }
    return best ? *best : Cards{};
}

Cards choosePlay(const Game& game, int seat) {
    const Cards& hand = game.hands[seat];
    if (hand.empty()) return {};
    const auto all = combinations(hand);
    // Tuples compare the flag first, and false comes before true, so any ordinary combination is
    // cheaper than a 2 or a bomb, whatever its top card.
    const auto costs = [](const Combo& combo) { return std::tuple(isBomb(combo) || isTwo(combo.top), combo.top); };
    const Cards* best = nullptr;
    for (const Cards& cards : all) {
        const auto combo = classify(cards);
        if (!combo) continue;
        if (isLeading(game)) {
            // Leads with the weakest card, in the largest combination that holds it, keeping 2s back.
            if (cards.front() != hand.front() || (isTwo(combo->top) && cards.size() < hand.size())) continue;
            // From the ranks 3, 3, 4, 5 the run of three is led rather than the pair or the single
            // 3.
            if (!best || cards.size() > best->size()) best = &cards;
        } else if (beats(*combo, *game.table) && (!best || costs(*combo) < costs(*classify(*best)))) {
            best = &cards;
        }
    }
    if (!best) return isLeading(game) ? Cards{hand.front()} : Cards{};
    const Combo chosen = *classify(*best);
    const bool precious = isBomb(chosen) || isTwo(chosen.top);
    // A 2 or a bomb is kept while no rival is close to winning and the table is still low.
    if (!isLeading(game) && precious && rankOf(game.table->top) < kAce) {
        bool rivalClose = false;
        for (int other = 0; other < kSeats; ++other) {
            // Three cards or fewer count as close to winning.
            rivalClose = rivalClose || (other != seat && hasCards(game, other) && game.hands[other].size() <= 3);
        }
        // Passes although it could play, which is allowed because this seat is not leading.
        if (!rivalClose) return {};
    }
    return *best;
}

}  // namespace tovin::server::tienlen
