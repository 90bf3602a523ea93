/*
 * Ranks rows, spots fouls and naturals, compares two hands, and sets and deals them. strength
 * turns a row into one integer key, and isFoul, compare and arrange all rest on comparing those
 * keys. compare tries whole-hand results first, then fouls, then row by row with the aces on top.
 * arrange searches over bit masks of the 13 places, where bit n stands for the nth card of the
 * sorted hand. Nothing is kept between calls.
 */
#include "LocalServer/Tables/MauBinhRules.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>

namespace tovin::server::maubinh {
namespace {

constexpr int kWholeHandPoints = 6;
constexpr std::size_t kLastRowsTried = 12;
constexpr int kWheelTop = 3;

// Sorts its own copy and writes top only when it returns true.
bool isStraight(std::vector<int> ranks, int& top) {
    std::ranges::sort(ranks);
    if (std::ranges::adjacent_find(ranks) != ranks.end()) return false;
    // With no rank doubled, a spread of one less than the size means no gaps: 5 6 7 8 9 spans 4.
    // It works for three cards as well as five, but the ace counts low only in a row of five.
    if (ranks.back() - ranks.front() == static_cast<int>(ranks.size()) - 1) {
        top = ranks.back();
        return true;
    }
    // The ace also counts below the 2: A 2 3 4 5.
    const std::vector<int> wheel{0, 1, 2, 3, kAce};
    if (ranks == wheel) {
        top = kWheelTop;
        return true;
    }
    return false;
}

bool oneSuit(std::span<const int> cards) {
    // An empty row passes, and front() is then never called.
    return std::ranges::all_of(cards, [&](int card) { return card % 4 == cards.front() % 4; });
}

int score(const Strength& strength) {
    return static_cast<int>(strength.type);
}

}  // namespace

// Counts the ranks, orders them by how often they occur, picks the type and packs both into the
// key. Rows of three never count as straight or flush here, so their best is a triple.
Strength strength(std::span<const int> row) {
    std::array<int, kAce + 1> counts{};
    for (const int card : row) ++counts[static_cast<std::size_t>(rankOf(card))];
    // The ranks that occur, most often first and the higher first among equals.
    std::array<int, kRowSize> ranks{};
    std::size_t groups = 0;
    // Going from four of a kind down to single cards, and from the ace down within each, gives the
    // order that breaks ties. K K 9 4 2 becomes 11, 7, 2, 0 with four groups.
    for (int count = 4; count >= 1; --count) {
        for (int rank = kAce; rank >= 0; --rank) {
            if (counts[static_cast<std::size_t>(rank)] == count && groups < ranks.size()) ranks[groups++] = rank;
        }
    }
    const int most = counts[static_cast<std::size_t>(ranks[0])];
    const int second = groups > 1 ? counts[static_cast<std::size_t>(ranks[1])] : 0;
    const bool five = row.size() == kRowSize;
    const bool distinct = five && groups == kRowSize;
    // Five distinct ranks in falling order are a run when first and last differ by 4. An ace
    // followed directly by the 5 can only be A 5 4 3 2.
    const bool straight = distinct && (ranks[0] - ranks[4] == 4 || (ranks[0] == kAce && ranks[1] == kWheelTop));
    const bool flush = five && oneSuit(row);
    // Only the top card tells two straights apart. The ace-low one gets the 5 as its top, so it
    // ranks below 2 3 4 5 6.
    if (straight) ranks = {ranks[0] == kAce && ranks[1] == kWheelTop ? kWheelTop : ranks[0], 0, 0, 0, 0};

    Type type = Type::HighCard;
    if (straight && flush) {
        type = Type::StraightFlush;
    } else if (most == 4) {
        type = Type::Four;
    } else if (most == 3 && second == 2) {
        type = Type::FullHouse;
    } else if (flush) {
        type = Type::Flush;
    } else if (straight) {
        type = Type::Straight;
    } else if (most == 3) {
        type = Type::Triple;
    } else if (most == 2 && second == 2) {
        type = Type::TwoPairs;
    } else if (most == 2) {
        type = Type::Pair;
    }
    // The type lands in the highest digit, so it outweighs any rank. In hex, K K 9 4 2 gives
    // 2B7200: type 2, then ranks 11, 7, 2, 0 and a filling 0. The largest type, 9, still fits in
    // an int.
    int key = static_cast<int>(type);
    for (const int rank : ranks) key = key * 16 + rank;
    return {type, key};
}

std::array<Cards, 3> rows(const Cards& arrangement) {
    const auto from = [&](int first, int count) {
        return Cards(arrangement.begin() + first, arrangement.begin() + first + count);
    };
    return {from(0, kFirstRow), from(kFirstRow, kRowSize), from(kFirstRow + kRowSize, kRowSize)};
}

bool isFoul(const Cards& arrangement) {
    const auto [first, middle, last] = rows(arrangement);
    // Equal neighbours are allowed; only a row weaker than the one before it fouls.
    return strength(middle) < strength(first) || strength(last) < strength(middle);
}

// Tests from the highest natural to the lowest, so a hand that meets two of them gets the better
// one. Dragons, triples and pairs depend on the cards alone, flushes and straights on how the rows
// are set.
Natural natural(const Cards& arrangement) {
    std::map<int, int> counts;
    for (const int card : arrangement) ++counts[rankOf(card)];
    if (counts.size() == kHand) return oneSuit(arrangement) ? Natural::RoyalDragon : Natural::Dragon;
    int pairs = 0;
    int triples = 0;
    for (const auto& [rank, count] : counts) {
        // Four of a kind counts as two pairs, and a triple as one.
        pairs += count / 2;
        triples += count >= 3 ? 1 : 0;
    }
    if (triples >= 3 && counts.size() <= 7) return Natural::ThreeTriples;
    const auto [first, middle, last] = rows(arrangement);
    if (oneSuit(first) && oneSuit(middle) && oneSuit(last)) return Natural::ThreeFlushes;
    int top = 0;
    const auto ranksOf = [](const Cards& row) {
        std::vector<int> ranks;
        for (const int card : row) ranks.push_back(rankOf(card));
        return ranks;
    };
    if (isStraight(ranksOf(first), top) && isStraight(ranksOf(middle), top) && isStraight(ranksOf(last), top)) {
        return Natural::ThreeStraights;
    }
    if (pairs >= 6) return Natural::SixPairs;
    return Natural::None;
}

int aces(const Cards& hand) {
    return static_cast<int>(std::ranges::count_if(hand, [](int card) { return rankOf(card) == kAce; }));
}

Comparison compare(const Cards& own, const Cards& rival) {
    Comparison result;
    const Natural ownNatural = natural(own);
    const Natural rivalNatural = natural(rival);
    // Two equal naturals do not settle the pair; the hands then go on to the rows below.
    if (ownNatural != rivalNatural && (ownNatural != Natural::None || rivalNatural != Natural::None)) {
        result.wholeHand = true;
        result.rowScores[0] = ownNatural > rivalNatural ? kWholeHandPoints : -kWholeHandPoints;
        return result;
    }
    const bool ownFoul = isFoul(own);
    const bool rivalFoul = isFoul(rival);
    if (ownFoul || rivalFoul) {
        // A lone foul loses all three rows, -3 in total, and aces do not count. Two fouls cancel
        // out at 0.
        const int row = ownFoul == rivalFoul ? 0 : ownFoul ? -1 : 1;
        result.rowScores = {row, row, row};
        return result;
    }
    const auto ownRows = rows(own);
    const auto rivalRows = rows(rival);
    for (int row = 0; row < 3; ++row) {
        const Strength a = strength(ownRows[row]);
        const Strength b = strength(rivalRows[row]);
        result.rowScores[row] = a > b ? 1 : a < b ? -1 : 0;
    }
    // Three aces against one add 2. With two rows won and one lost, the total is 1 + 1 - 1 + 2 =
    // 3.
    result.aceScore = aces(own) - aces(rival);
    return result;
}

// Sorting both sides compares them as multisets, so a repeated, foreign or missing card fails
// whatever the order.
bool isArrangementOf(const Cards& arrangement, const Cards& hand) {
    if (arrangement.size() != kHand) return false;
    Cards a = arrangement;
    Cards b = hand;
    std::ranges::sort(a);
    std::ranges::sort(b);
    return a == b;
}

namespace {

// The cards of a hand that a mask of places picks.
struct Row {
    std::array<int, kRowSize> cards{};
    std::size_t size = 0;

    std::span<const int> view() const { return {cards.data(), size}; }
};

Row pick(const Cards& hand, unsigned mask) {
    Row row;
    for (std::size_t place = 0; place < hand.size(); ++place) {
        // Fills at most five slots; a mask of three places leaves size at 3, and view() hides the
        // unused ones.
        if ((mask >> place & 1U) != 0 && row.size < row.cards.size()) row.cards[row.size++] = hand[place];
    }
    return row;
}

// Every mask of `count` places among `places`, in increasing order.
std::vector<unsigned> masks(unsigned places, int count) {
    std::vector<unsigned> all;
    for (unsigned mask = 0; mask < 1U << kHand; ++mask) {
        if ((mask & ~places) == 0 && std::popcount(mask) == count) all.push_back(mask);
    }
    return all;
}

}  // namespace

// The strongest last rows first; for each, the strongest middle that keeps the order of the rows.
Cards arrange(Cards hand) {
    std::ranges::sort(hand);
    // Any other size comes back merely sorted, which also covers an empty hand.
    if (hand.size() != kHand) return hand;
    const unsigned everything = (1U << kHand) - 1;
    std::vector<std::pair<Strength, unsigned>> lasts;
    // There are 1287 ways to take 5 of 13 cards.
    for (const unsigned mask : masks(everything, kRowSize)) lasts.emplace_back(strength(pick(hand, mask).view()), mask);
    // Trying the 12 strongest keeps the search short: each leaves 8 cards and so 56 middle rows,
    // 672 settings at most.
    const auto tried = std::min<std::size_t>(kLastRowsTried, lasts.size());
    std::ranges::partial_sort(lasts, lasts.begin() + static_cast<std::ptrdiff_t>(tried), std::greater<>(),
                              &std::pair<Strength, unsigned>::first);
    unsigned bestLast = 0;
    unsigned bestMiddle = 0;
    int bestScore = -1;
    for (std::size_t index = 0; index < tried; ++index) {
        const auto& [lastStrength, last] = lasts[index];
        for (const unsigned middle : masks(everything & ~last, kRowSize)) {
            const Strength middleStrength = strength(pick(hand, middle).view());
            // This test and the one on the first row skip every setting that would foul.
            if (lastStrength < middleStrength) continue;
            const Strength firstStrength = strength(pick(hand, everything & ~last & ~middle).view());
            if (middleStrength < firstStrength) continue;
            // Scores types only, not ranks, and weighs the front rows more. Flush, straight and a
            // pair in front give 18 + 20 + 10 = 48, ahead of full house, two pairs and a high card
            // with 21 + 12 + 5 = 38.
            const int value = 3 * score(lastStrength) + 4 * score(middleStrength) + 5 * score(firstStrength);
            // On a tie the earlier setting stays, which is the one with the stronger last row.
            if (value <= bestScore) continue;
            bestScore = value;
            bestLast = last;
            bestMiddle = middle;
        }
    }
    if (bestScore < 0) return hand;
    Cards arranged;
    // First, middle, last: the order that rows() cuts by place.
    for (const unsigned mask : {everything & ~bestLast & ~bestMiddle, bestMiddle, bestLast}) {
        const Row row = pick(hand, mask);
        arranged.insert(arranged.end(), row.cards.begin(), row.cards.begin() + static_cast<std::ptrdiff_t>(row.size));
    }
    return arranged;
}

std::array<Cards, kSeats> deal(int players, Random& random) {
    Cards deck(kDeck);
    std::iota(deck.begin(), deck.end(), 0);
    for (int i = kDeck - 1; i > 0; --i)
        std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(random.between(0, i))]);
    std::array<Cards, kSeats> hands;
    // Four hands of 13 use up the deck. Seats beyond the number of players keep empty hands.
    for (int seat = 0; seat < players && seat < kSeats; ++seat) {
        hands[static_cast<std::size_t>(seat)].assign(deck.begin() + seat * kHand, deck.begin() + (seat + 1) * kHand);
    }
    return hands;
}

}  // namespace tovin::server::maubinh
