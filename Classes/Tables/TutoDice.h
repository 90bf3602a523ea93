// The rules of the two dice tables, on four pages to leaf through: the six seats and their throws, opening the bowl,
// who wins, and where the KEN goes. The two games differ only in the winner's page and the payout.
#pragma once

#include "Screen/DialogLayer.h"

namespace tovin {

class TutoDice : public DialogLayer {
public:
    static constexpr int kPages = 4;

    void onEnter() override;

    int getPage() const { return page_; }

protected:
    // The rule of who wins, and the picture of where the KEN goes.
    TutoDice(std::string winnerKey, std::string payoutPicture)
        : winnerKey_(std::move(winnerKey)), payoutPicture_(std::move(payoutPicture)) {
        setFill(kBlack.withAlpha(150));
    }

private:
    void addTuto();
    void addSeats(bool captioned);
    void addTriples();
    void addText(const std::string& key, float size, float widthDivisor, Point at);
    void turnBy(int pages);
    void backTouchUpInsideAction() { turnBy(-1); }
    void nextTouchUpInsideAction() { turnBy(1); }
    void closeTouchUpInsideAction();

    std::string winnerKey_;
    std::string payoutPicture_;
    int page_ = 0;
};

// Every player against the owner's bank.
class TutoNgauCai final : public TutoDice {
public:
    TutoNgauCai() : TutoDice("minituto3", "minigame/tuto/ken_win2.png") {}
};

// Everybody for the owner's stake; the best hand takes the pot.
class TutoNgauRua final : public TutoDice {
public:
    TutoNgauRua() : TutoDice("minituto4", "minigame/tuto/ken_win1.png") {}
};

}  // namespace tovin
