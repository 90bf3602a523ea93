/*
 * Shows a countdown for a growing crop, a building upgrade, a horse's current phase or a
 * production, and ends it early on a tap. Both forms of show store what to watch and go to
 * loadstatus or loadstatusother, which choose the start and end times and hand them to showWait.
 * That fills the bar, text and price, then schedules updatetimer, which loads again from the
 * stored state. The loop stops when hide runs or when a state without a countdown unschedules the
 * timer. A tap on the time skip must read the watched cell before hide drops it.
 */
#include "FarmPanels/QNFarmControlStatus.h"

#include <algorithm>

#include "CustomControl/KVControlProgressBar.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"
#include "Support/KenText.h"

namespace tovin {
namespace {

constexpr const char* kFont = "fonts/bluefont.fnt";
constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kHour = 3'600;
constexpr std::int64_t kMinute = 60;

std::string amount(std::int64_t count, const char* key) {
    return std::to_string(count) + " " + ui::text(key);
}

// The waits here are measured against this one clock, so start and end times have to be on the
// same scale, in seconds.
std::int64_t now() {
    return QNSettingFarm::getInstance()->timenow();
}

// Names and times stand over the middle of the time bar, clear of the skip button's coin to its right.
constexpr float kTextMiddle = 63;
constexpr float kTimeScale = 0.6F;

}  // namespace

// A negative time counts as 0, and the first unit that is not zero picks the branch. For example,
// 90,000 seconds give 1 day and 1 hour with no refresh, 3,700 give 1 hour and 1 minute refreshed
// after 60 seconds, and 75 give 1 minute and 15 seconds refreshed every second.
QNFarmControlStatus::Countdown QNFarmControlStatus::countdownText(std::int64_t r) {
    r = std::max<std::int64_t>(r, 0);
    if (r / kDay > 0) return {amount(r / kDay, "days") + " " + amount(r % kDay / kHour, "hours"), 0};
    if (r % kDay / kHour > 0)
        return {amount(r % kDay / kHour, "hours") + " " + amount(r % kHour / kMinute, "minutes"), 60};
    if (r % kHour / kMinute > 0) return {amount(r % kHour / kMinute, "minutes") + " " + amount(r % kMinute, "sec"), 1};
    return {amount(r, "sec"), 1};
}

QNFarmControlStatus::QNFarmControlStatus() {
    setContentSize({250, 120});
    // The anchor is the top left corner, so the bubble hangs down and to the right of the position
    // it is given.
    setAnchorPoint({0, 1});
    // The background reaches 10 points past the 250 by 120 content on each side, hence 270 by 140
    // from -10, -10.
    add(ui::ninePatch("farm/bgstatus.png").anchor(0, 0).at(-10, -10).size({270, 140}).z(-2));
    timeBar_ = KVControlProgressBar::create("farm/timebase.png", "farm/timeyelow.png");
    timeBar_->setAnchorPoint({0, 0});
    timeBar_->setPosition({0, 85});
    timeBar_->setScale(0.35F);
    addChild(timeBar_);
    titleLabel_ = add(ui::bitmapLabel("", kFont).anchor(0.5F, 0).at(kTextMiddle, 45).scale(0.7F));
    timeLabel_ = add(ui::bitmapLabel("", kFont).anchor(0.5F, 0).at(kTextMiddle, 95).scale(kTimeScale));
    timeSkip_ = add(ui::button("farm/skip.png")
                        .anchor(0.5F, 0)
                        .at(205, 70)
                        .onTap(this, &QNFarmControlStatus::timeTouchUpInsideAction));
    // The price stands on the button's right half, which the picture leaves plain for it.
    timeSkip_->add(ui::picture("farm/skipbyken.png").anchor(0, 0.5F).at(-35, 25).z(-1));
    timePriceLabel_ = timeSkip_->add(ui::bitmapLabel("", kFont).anchor(0.5F, 0.5F).at(70, 24).scale(0.6F).z(1));
    addExperience();
    setVisible(false);
}

// A horse's experience: a bar standing up at the right, its count, and a skip to the next level.
void QNFarmControlStatus::addExperience() {
    expBar_ = KVControlProgressBar::create("farm/exp_base.png", "farm/exp.png");
    expBar_->setAnchorPoint({0.5F, 0});
    expBar_->setPosition({210, 50});
    expBar_->setScale(0.5F);
    // Turned a quarter, the horizontal bar picture fills along the vertical.
    expBar_->setRotation(-90);
    expBar_->setVisible(false);
    addChild(expBar_);
    expLabel_ = add(ui::bitmapLabel("", kFont).anchor(0, 0).at(215, 30).scale(0.7F).hidden());
    expSkip_ = add(ui::button("farm/skip.png")
                       .anchor(0.5F, 0)
                       .at(185, 0)
                       .hidden()
                       .onTap(this, &QNFarmControlStatus::expTouchUpInsideAction));
    auto coin = expSkip_->add(ui::picture("farm/skipbyken.png").anchor(0, 0.5F).at(50, 25).z(-1));
    expPriceLabel_ = coin->add(ui::bitmapLabel("", kFont).anchor(0.5F, 0.5F).at(40, 20).scale(0.6F));
}

void QNFarmControlStatus::show(const Ref<QNCell>& cell, float x, float y) {
    if (!cell) return;
    const int type = cell->type;
    // Other types are kept on screen: with the top left anchor and a size of 250 by 120, y of at
    // least 120 keeps the lower edge at 0 or above, and x of at most 710 keeps the right edge
    // within 960. Barn, house and storage keep the point exactly as the caller gave it.
    if (type != FarmMetaType::Barn && type != FarmMetaType::House && type != FarmMetaType::Storage) {
        y = std::max(y, 120.0F);
        x = std::min(x, 710.0F);
    }
    cell_ = cell;
    setPosition({x, y});
    // Becomes visible before loading, because loading may hide the bubble again, as it does for an
    // empty plot or a building with no upgrade running.
    setVisible(true);
    if (other_) return loadstatusother();
    loadstatus();
}

// Sets no position, so the bubble stays where it was last placed. The times are stored because
// each later tick reads them again.
void QNFarmControlStatus::show(std::int64_t start, std::int64_t end, std::int64_t id, int extra, int kind) {
    other_ = true;
    otherStart_ = start;
    otherEnd_ = end;
    otherId_ = id;
    otherExtra_ = extra;
    otherKind_ = kind;
    setVisible(true);
    loadstatusother();
}

// Dropping the cell also ends any use of references into it, so callers return right after this or
// make it their last step.
void QNFarmControlStatus::hide() {
    setVisible(false);
    unschedule("updatetimer");
    cell_ = nullptr;
}

// The elapsed time is ignored: each tick works out the remaining time from the clock, so a late
// tick cannot make the countdown drift.
void QNFarmControlStatus::updatetimer(float /*dt*/) {
    if (other_) return loadstatusother();
    if (cell_) loadstatus();
}

void QNFarmControlStatus::loadstatusother() {
    expBar_->setVisible(false);
    expLabel_->setVisible(false);
    expSkip_->setVisible(false);
    timeLabel_->setPosition({kTextMiddle, 50});
    timeLabel_->setScale(kTimeScale);
    if (!showWait("", otherStart_, otherEnd_)) hide();
    // The title is hidden because a production has no name here; loadstatus turns it on again for
    // a cell.
    titleLabel_->setVisible(false);
}

// Returns false before touching any label when the wait is over, so the caller decides what to
// show instead.
bool QNFarmControlStatus::showWait(const std::string& title, std::int64_t start, std::int64_t end) {
    const std::int64_t left = end - now();
    if (left <= 0) return false;
    titleLabel_->setString(title);
    const Countdown countdown = countdownText(left);
    timeLabel_->setString(countdown.text);
    // The bar shows the share still left and so runs empty: 150 seconds left of a 600 second wait
    // give 0.25. An end that is not after the start gives 0 instead of a division by zero.
    timeBar_->setValue(end > start ? static_cast<float>(left) / static_cast<float>(end - start) : 0);
    const int price = QNSettingFarm::getInstance()->convertTimeToKen(left);
    // The price is also written into the watched cell, so it follows the countdown there too.
    if (cell_) cell_->skipPrice = price;
    timePriceLabel_->setString(kenText(price));
    // The skip is offered only for a price of at least 1 and only when the bubble's user is the
    // player.
    timeSkip_->setVisible(price >= 1 && userId_ == QNFarmManager::myUserId());
    if (countdown.refresh > 0) {
        // Scheduled anew on each pass because the interval changes as the wait shrinks, from 60
        // seconds while hours are left to 1 second below an hour.
        schedule("updatetimer", countdown.refresh, [this](float dt) { updatetimer(dt); });
    } else {
        unschedule("updatetimer");
    }
    return true;
}

void QNFarmControlStatus::loadstatus() {
    auto& cell = *cell_;
    titleLabel_->setVisible(true);
    timeLabel_->setPosition({kTextMiddle, 95});
    // Scale and position are set back each time, since a ripe plot may have shrunk the text and a
    // production moves it down.
    timeLabel_->setScale(kTimeScale);
    // A horse is told by its class, not its type number, and has to be caught before the
    // experience controls are hidden below.
    if (const auto* horse = dynamic_cast<const QNHorseBaby*>(&cell)) return loadHorse(*horse);
    expBar_->setVisible(false);
    expLabel_->setVisible(false);
    expSkip_->setVisible(false);
    if (cell.type == FarmMetaType::Plot) {
        const auto& plot = static_cast<const QNDirt&>(cell);
        // An empty plot has nothing to wait for.
        if (plot.seedMetaId <= 0) return hide();
        titleLabel_->setAnchorPoint({0.5F, 0});
        titleLabel_->setPosition({kTextMiddle, 45});
        const std::int64_t sown = plot.seedTime;
        // A seed sown at 1,000 with a growing time of 300 is ripe at 1,300; at 1,240 the bar
        // stands at 0.2 with 60 seconds left.
        if (showWait(cell.name, sown, sown + plot.growTime)) return;
        titleLabel_->setString(cell.name);
        timeLabel_->setString(ui::text("harvest"));
        // A long word for "ripe" (Vietnamese, German) would run past the bar and out of the bubble.
        const float barWidth = timeBar_->getContentSize().width * timeBar_->getScaleX();
        const float textWidth = std::max(1.0F, timeLabel_->getContentSize().width);
        // Shrinks only when needed: a bar 120 wide and a text 300 wide give 0.4, while a short
        // text stays at 0.6. The floor of 1 on the width prevents a division by zero for an empty
        // label.
        timeLabel_->setScale(std::min(kTimeScale, barWidth / textWidth));
        timeBar_->setValue(0);
        timeSkip_->setVisible(false);
        unschedule("updatetimer");
        return;
    }
    titleLabel_->setAnchorPoint({0.5F, 0});
    titleLabel_->setPosition({kTextMiddle, 70});
    const std::int64_t start = cell.lastUpgrade;
    // An upgrade counts as running only with a target, a start time and time left; anything else
    // falls through to hiding the bubble.
    if (cell.upgradeMetaId > 0 && start > 0 && showWait(cell.name, start, start + cell.totalUpgrade)) return;
    hide();
}

// The first phase still running, in this order: training, sleep, a meal. None leaves the horse hungry.
void QNFarmControlStatus::loadHorse(const QNHorseBaby& horse) {
    showExperience(horse);
    titleLabel_->setAnchorPoint({1, 0});
    titleLabel_->setPosition({150, 30});
    const std::int64_t time = now();
    struct Phase {
        const char* key;
        std::int64_t start;
        std::int64_t end;
    };
    // The order must match the checks in timeTouchUpInsideAction, or the skip would end another
    // phase than the one shown. With training over at 500 and sleep at 800, both choose sleep at
    // 600.
    const Phase phases[] = {{"doingexecise", horse.lastTrainTime, horse.finishTrainTime},
                            {"sleeping", horse.lastSleepTime, horse.finishSleepTime},
                            {"proceedfood", horse.lasteatingTime, horse.digest}};
    for (const auto& phase : phases) {
        if (time < phase.end && showWait(ui::text(phase.key), phase.start, phase.end)) return;
    }
    titleLabel_->setString("");
    timeLabel_->setString(ui::text("horsehungry"));
    timeBar_->setValue(0);
    timeSkip_->setVisible(false);
    unschedule("updatetimer");
}

void QNFarmControlStatus::showExperience(const QNHorseBaby& horse) {
    expBar_->setVisible(true);
    expLabel_->setVisible(true);
    // A full experience of 0 would divide by zero, so the bar stays empty then.
    expBar_->setValue(horse.fullEXP > 0 ? static_cast<float>(horse.exp) / static_cast<float>(horse.fullEXP) : 0);
    expLabel_->setString(std::to_string(horse.exp) + "/" + std::to_string(horse.fullEXP));
    expPriceLabel_->setString(kenText(horse.expSkipPrice));
    expSkip_->setVisible(horse.expSkipPrice >= 1 && userId_ == QNFarmManager::myUserId());
}

void QNFarmControlStatus::expTouchUpInsideAction() {
    if (listener_) listener_->skipexp();
}

void QNFarmControlStatus::timeTouchUpInsideAction() {
    ui::playButtonSound();
    // The listener is told first, while the cell is still held.
    if (listener_) listener_->skiptime();
    auto* farm = QNFarmManager::getInstance();
    if (other_ && otherKind_ == FarmMetaType::Workshop) {
        farm->quickProduceFarmItem(otherId_);
    } else if (const auto* horse = dynamic_cast<const QNHorseBaby*>(cell_.get())) {
        const std::int64_t time = now();
        if (time < horse->finishTrainTime) {
            farm->quickTrainFarmHorse(horse->horseId);
        } else if (time < horse->finishSleepTime) {
            farm->quickSleepFarmHorse(horse->horseId);
        } else {
            // Reached once training and sleep are over, which leaves the meal; a hungry horse has
            // its skip button hidden.
            farm->quickFeedFarmHorse(horse->horseId);
        }
    } else if (cell_) {
        switch (cell_->type) {
            case FarmMetaType::Plot: farm->quickGrowDirt(static_cast<const QNDirt&>(*cell_).dirtId); break;
            case FarmMetaType::Barn:
            case FarmMetaType::House:
            case FarmMetaType::Storage:
            case FarmMetaType::Defender: farm->quickUpgradeFarmItem(cell_->id); break;
            default: break;
        }
    }
    // Comes last because it releases the cell that the horse pointer and the switch read from.
    hide();
}

}  // namespace tovin
