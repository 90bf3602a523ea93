// The own bet at the Ngau Cai table: what the chips add, what the reset button restores, and what is sent.
#pragma once

#include <cstdint>

namespace tovin {

class NgauCaiBet {
public:
    static constexpr int32_t kMaxBet = 200000;

    explicit NgauCaiBet(int32_t stake) : bet_(stake) {}

    int32_t bet() const { return bet_; }
    // The server or the board says what the bet is.
    void set(int32_t bet) { bet_ = bet; }

    // Adds a chip's amount; false, with the bet unchanged, when the total is above the own KEN or the table's limit.
    bool add(int32_t amount, int32_t ownKen) {
        const int64_t total = int64_t{bet_} + amount;
        if (total > ownKen || total > kMaxBet) return false;
        bet_ = static_cast<int32_t>(total);
        return true;
    }

    // Back to the room's stake. When the own KEN cannot cover the stake, the previous bet stays, so that the label,
    // the chips and what "ready" sends keep agreeing.
    bool reset(int32_t stake, int32_t ownKen) {
        const int32_t previous = bet_;
        bet_ = 0;
        if (add(stake, ownKen)) return true;
        bet_ = previous;
        return false;
    }

private:
    int32_t bet_;
};

}  // namespace tovin
