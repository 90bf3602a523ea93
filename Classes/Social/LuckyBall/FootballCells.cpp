#include "Social/LuckyBall/FootballCells.h"

#include "Network/LuckyBall/LuckyBallManager.h"
#include "Screen/Ui.h"
#include "Social/LuckyBall/DeviceClock.h"
#include "Support/Endpoints.h"
#include "Support/KenText.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr const char* kDigits = "fonts/minidigit";
constexpr const char* kTag = "luckyball";
constexpr int kDimmed = 160;
constexpr std::int64_t kDay = 86'400;

// A team's picture lies on the side of its name.
PictureSlot::Place teamPlace(Point at, float anchorX, const Node& follows) {
    return [at, anchorX, opacity = follows.getOpacity()](Sprite& sprite) {
        sprite.setAnchorPoint({anchorX, 0.5F});
        sprite.setPosition(at);
        sprite.setOpacity(opacity);
    };
}

void showTeams(Node& cell, const LBMatch& match, PictureSlot& a, PictureSlot& b, Point atA, Point atB,
               const Node& follows) {
    if (!match.getIconA().empty()) a.show(cell, footballPictureURL(match.getIconA()), kTag, teamPlace(atA, 0, follows));
    if (!match.getIconB().empty()) b.show(cell, footballPictureURL(match.getIconB()), kTag, teamPlace(atB, 1, follows));
}

std::string duration(std::int64_t seconds) {
    const std::int64_t days = seconds >= kDay ? seconds / kDay : 0;
    const std::string clock = fmt::format("{}:{}:{}", seconds % kDay / 3600, seconds % 3600 / 60, seconds % 60);
    return days > 0 ? fmt::format("{} {} {}", days, ui::text("days"), clock) : clock;
}

}  // namespace

std::string footballPictureURL(const std::string& fileName) {
    switch (QNSetting::getInstance()->getSizeScreen()) {
        case QNSetting::kSizeHD: return resourceURL("/filemgr/football/HD/" + fileName);
        case QNSetting::kSizeNormal: return resourceURL("/filemgr/football/Normal/" + fileName);
        default: return resourceURL("/filemgr/football/Small/" + fileName);
    }
}

// A match that is over but not yet settled keeps counting the time since its kick-off.
MatchClock MatchClock::at(const LBMatch& match, std::int64_t now) {
    const bool hasResult = match.getResultA() >= 0 && match.getResultB() >= 0;
    if (now > match.getEndTime() && hasResult) {
        return {fmt::format("{} - {}", match.getResultA(), match.getResultB()), true};
    }
    const std::int64_t toKickOff = match.getStartTime() - now;
    if (toKickOff < 0) return {duration(-toKickOff), true};
    return {duration(toKickOff), false};
}

// The tournament.

KVTour::KVTour() {
    setContentSize(kSize);
    plate_ = add(ui::picture("UI/panel_title.png").scale(0.62F).at(100, 36));
    name_ = add(ui::label("", 24).color(ui::kTitleBrown).at(100, 38));
}

void KVTour::setTour(const LBTournament* tournament) {
    if (!tournament) return;
    name_->setString(subString(tournament->getName(), 10));
    // A long name is set smaller rather than over the frame at the ends of its plank: the face within the frame is
    // four fifths of the picture, and the name keeps a little air on each side of it.
    const float room = plate_->getBoundingBox().width * 0.75F;
    const float width = name_->getContentSize().width;
    name_->setScale(width > room ? room / width : 1);
    if (tournament->getIcon().empty()) return;
    picture_.show(*this, getURLIcon(tournament->getIcon()), kTag, [](Sprite& sprite) {
        sprite.setAnchorPoint({0.5F, 0});
        sprite.setPosition({100, 72});
    });
}

void KVTour::hideName() {
    plate_->setVisible(false);
    name_->setVisible(false);
}

// A match in the list.

KVMatch::KVMatch() {
    setContentSize(kSize);
    add(ui::picture("luckyball/goal.png").at(120, 100));
    add(ui::picture("luckyball/vs.png").at(120, 100).z(1));
    add(ui::picture("card/countdown.png").at(120, 24));
    add(ui::picture("luckyball/clock.png").at(52, 24).z(1));
    names_ = add(ui::label("", 18).centeredIn(228, 40).color(ui::kTitleBrown).at(120, 172));
    time_ = add(ui::label("", 22).color(ui::kTitleBrown).at(128, 24));
}

void KVMatch::setMatch(const LBMatch* match) {
    if (!match) return;
    names_->setString(subString(match->getNameA(), 12) + " - " + subString(match->getNameB(), 12));
    const MatchClock clock = MatchClock::at(*match, deviceSeconds());
    time_->setString(clock.text);
    closed_ = clock.closed;
    // The parts as one: the pictures that arrive later take the names' opacity.
    for (const Ref<Node>& part : getChildren()) part->setOpacity(closed_ ? kDimmed : 255);
    showTeams(*this, *match, teamA_, teamB_, {50, 100}, {190, 100}, *names_);
}

// A match at the head of a bet list.

KVMatchBetLog::KVMatchBetLog() {
    setContentSize(kSize);
    add(ui::picture("luckyball/goal.png").scale(220.0F / 240).at(110, 90));
    add(ui::picture("luckyball/vs.png").scale(0.9F).at(117, 70).z(1));
    time_ = add(ui::label("", 22).color(ui::kTitleBrown).at(110, 156));
}

void KVMatchBetLog::setMatch(const LBMatch* match) {
    if (!match) return;
    const MatchClock clock = MatchClock::at(*match, deviceSeconds());
    time_->setString(clock.text);
    closed_ = clock.closed;
    showTeams(*this, *match, teamA_, teamB_, {40, 70}, {195, 70}, *time_);
}

// A score to bet on.

KVRate::KVRate() {
    setContentSize(kSize);
    add(ui::picture("luckyball/miniball.png").at(90, 42));
    mark_ = add(ui::picture("luckyball/mark.png").at(90, 35).z(-1).hidden());
    goalsA_ = add(ui::bitmapLabel("", kDigits).at(45, 42));
    goalsB_ = add(ui::bitmapLabel("", kDigits).at(135, 42));
    label_ = add(ui::label("", 18).color(ui::kTitleBrown).at(90, 10));
}

void KVRate::setRate(const LBRate* rate) {
    if (!rate) return;
    label_->setString(rate->getRateStr());
    goalsA_->setString(intToString(rate->getRateA()));
    goalsB_->setString(intToString(rate->getRateB()));
}

// A bet in the bet log.

KVRateBetLog::KVRateBetLog() {
    setContentSize(kSize);
    add(ui::picture("UI/panel_title.png").scale(0.7F).at(100, 76));
    add(ui::picture("luckyball/miniball.png").at(102, 30));
    cup_ = add(ui::picture("luckyball/cup.png").scale(0.8F).at(170, 70).z(2).hidden());
    label_ = add(ui::label("", 20).color(ui::kTitleBrown).at(100, 78));
    goalsA_ = add(ui::bitmapLabel("", kDigits).at(65, 30));
    goalsB_ = add(ui::bitmapLabel("", kDigits).at(140, 30));
}

// A bet whose rate has left the cache shows its stake only.
void KVRateBetLog::setBet(const LBBet* bet) {
    if (!bet) return;
    const auto rate =
        LuckyBallManager::getInstance()->getRateInfo(bet->getTourID(), bet->getmatchID(), bet->getRateID());
    label_->setString(kenText(bet->getBet()) + (rate ? " " + rate->getRateStr() : ""));
    goalsA_->setString(rate ? intToString(rate->getRateA()) : "");
    goalsB_->setString(rate ? intToString(rate->getRateB()) : "");
}

}  // namespace tovin
