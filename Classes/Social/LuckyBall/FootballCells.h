// The cells of the lucky ball's lists: a tournament, a match, a match as the head of a bet list, a rate (one final
// score), and a bet on a rate.
#pragma once

#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Label.h"
#include "Network/LuckyBall/LBBet.h"
#include "Network/LuckyBall/LBTournament.h"
#include "Social/LuckyBall/PictureSlot.h"

namespace tovin {

// The football folder of the web server, in the size class of this screen.
std::string footballPictureURL(const std::string& fileName);

// What a match's clock shows at `now`: the time to kick-off, the time since it, or the final score.
struct MatchClock {
    static MatchClock at(const LBMatch& match, std::int64_t now);

    std::string text;
    // Bets are no longer taken.
    bool closed = false;
};

class KVTour : public Node {
public:
    static constexpr Size kSize{200, 220};
    KVTour();

    void setTour(const LBTournament* tournament);
    void hideName();
    static std::string getURLIcon(const std::string& name) { return footballPictureURL(name); }

private:
    Ref<Sprite> plate_;
    Ref<Label> name_;
    PictureSlot picture_;
};

class KVMatch : public Node {
public:
    static constexpr Size kSize{240, 200};
    KVMatch();

    void setMatch(const LBMatch* match);
    bool isClosed() const { return closed_; }

private:
    Ref<Label> names_;
    Ref<Label> time_;
    PictureSlot teamA_;
    PictureSlot teamB_;
    bool closed_ = false;
};

class KVMatchBetLog : public Node {
public:
    static constexpr Size kSize{220, 180};
    KVMatchBetLog();

    void setMatch(const LBMatch* match);
    void select(bool selected) { setScale(selected ? 1 : 0.9F); }
    bool isClosed() const { return closed_; }

private:
    Ref<Label> time_;
    PictureSlot teamA_;
    PictureSlot teamB_;
    bool closed_ = false;
};

class KVRate : public Node {
public:
    static constexpr Size kSize{180, 70};
    KVRate();

    void setRate(const LBRate* rate);
    void setSelectRate(bool selected) { mark_->setVisible(selected); }

private:
    Ref<BitmapLabel> goalsA_;
    Ref<BitmapLabel> goalsB_;
    Ref<Label> label_;
    Ref<Sprite> mark_;
};

class KVRateBetLog : public Node {
public:
    static constexpr Size kSize{200, 100};
    KVRateBetLog();

    void setBet(const LBBet* bet);
    void win(bool won) { cup_->setVisible(won); }
    bool isWinning() const { return cup_->isVisible(); }

private:
    Ref<BitmapLabel> goalsA_;
    Ref<BitmapLabel> goalsB_;
    Ref<Label> label_;
    Ref<Sprite> cup_;
};

}  // namespace tovin
