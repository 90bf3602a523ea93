// The two widgets of the dice tables: a stack of chips that shows an amount of KEN, and (to come beside it) a seat's
// dice under their bowl.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

// Piles of chips of five denominations, the largest at the bottom of the first pile. Nine chips make a pile, but the
// first pile holds eight, since the count is raised before a chip is placed.
class QNBetKEN : public Node {
public:
    static Ref<QNBetKEN> create() { return makeRef<QNBetKEN>(); }

    // Below 100 nothing is drawn; above 100000 only whole hundred thousands, and no remainder below 100.
    void setKEN(int amount);
    void addKEN(int n, const std::string& picture);

    virtual bool getVer() const { return ver_; }
    virtual void setVer(bool ver) { ver_ = ver; }
    virtual bool getOut() const { return out_; }
    virtual void setOut(bool out) { out_ = out; }

private:
    bool ver_ = false;
    bool out_ = false;
    int chips_ = 0;
    int y_ = 0;
    int x_ = 0;
};

}  // namespace tovin
