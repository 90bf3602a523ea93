#include "FarmPanels/QNFarmControlStatus.h"

#include "CustomControl/KVControlProgressBar.h"
#include "Network/Farm/Layout/CellKinds.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr const char* kFont = "fonts/bluefont.fnt";
constexpr std::int64_t kDay = 86'400;
constexpr std::int64_t kHour = 3'600;
constexpr std::int64_t kMinute = 60;

std::string amount(std::int64_t count, const char* key) {
    return std::to_string(count) + " " + ui::text(key);
}

std::int64_t now() {
    return QNSettingFarm::getInstance()->timenow();
}

}  // namespace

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
    setAnchorPoint({0, 1});
    add(ui::ninePatch("farm/bgstatus.png").anchor(0, 0).at(-10, -10).size({270, 140}).z(-2));
    timeBar_ = KVControlProgressBar::create("farm/timebase.png", "farm/timeyelow.png");
    timeBar_->setAnchorPoint({0, 0});
    timeBar_->setPosition({0, 85});
    timeBar_->setScale(0.4F);
    addChild(timeBar_);
    titleLabel_ = add(ui::bitmapLabel("", kFont).anchor(0.5F, 0).at(80, 45).scale(0.7F));
    timeLabel_ = add(ui::bitmapLabel("", kFont).anchor(0.5F, 0).at(80, 95).scale(0.7F));
    timeSkip_ = add(ui::button("farm/skip.png")
                        .anchor(0.5F, 0)
                        .at(185, 70)
                        .onTap(this, &QNFarmControlStatus::timeTouchUpInsideAction));
    // The price stands on the button's right half, which the picture leaves plain for it.
    timeSkip_->add(ui::picture("farm/skipbyken.png").anchor(0, 0.5F).at(-35, 25).z(-1));
    timePriceLabel_ = timeSkip_->add(ui::bitmapLabel("", kFont).anchor(0.5F, 0.5F).at(70, 24).scale(0.6F).z(1));
    setVisible(false);
}

void QNFarmControlStatus::show(const Ref<QNCell>& cell, float x, float y) {
    if (!cell) return;
    const int type = cell->type;
    if (type != FarmMetaType::Barn && type != FarmMetaType::House && type != FarmMetaType::Storage) {
        y = std::max(y, 120.0F);
        x = std::min(x, 710.0F);
    }
    cell_ = cell;
    setPosition({x, y});
    setVisible(true);
    loadstatus();
}

void QNFarmControlStatus::show(long long start, long long end, long long id, int extra, int kind) {
    other_ = true;
    otherStart_ = start;
    otherEnd_ = end;
    otherId_ = id;
    otherExtra_ = extra;
    otherKind_ = kind;
    cell_ = makeRef<QNCell>();
    setVisible(true);
    loadstatusother();
}

void QNFarmControlStatus::hide() {
    setVisible(false);
    unschedule("updatetimer");
    cell_ = nullptr;
}

void QNFarmControlStatus::updatetimer(float /*dt*/) {
    if (!cell_) return;
    if (other_) return loadstatusother();
    loadstatus();
}

void QNFarmControlStatus::loadstatusother() {
    titleLabel_->setVisible(false);
    timeLabel_->setPosition({80, 50});
    if (!showWait("", otherStart_, otherEnd_)) hide();
}

bool QNFarmControlStatus::showWait(const std::string& title, std::int64_t start, std::int64_t end) {
    const std::int64_t left = end - now();
    if (left <= 0) return false;
    titleLabel_->setString(title);
    const Countdown countdown = countdownText(left);
    timeLabel_->setString(countdown.text);
    timeBar_->setValue(end > start ? static_cast<float>(left) / static_cast<float>(end - start) : 0);
    const int price = QNSettingFarm::getInstance()->convertTimeToKen(left);
    cell_->skipPrice = price;
    timePriceLabel_->setString(std::to_string(price));
    timeSkip_->setVisible(price >= 1 && userId_ == QNFarmManager::myUserId());
    if (countdown.refresh > 0) {
        schedule("updatetimer", countdown.refresh, [this](float dt) { updatetimer(dt); });
    } else {
        unschedule("updatetimer");
    }
    return true;
}

void QNFarmControlStatus::loadstatus() {
    other_ = false;
    titleLabel_->setVisible(true);
    timeLabel_->setPosition({80, 95});
    auto& cell = *cell_;
    if (cell.type == FarmMetaType::Plot) {
        const auto& plot = static_cast<const QNDirt&>(cell);
        const std::int64_t sown = plot.seedTime;
        if (plot.seedMetaId > 0 && showWait(cell.name, sown, sown + plot.growTime)) return;
        if (plot.seedMetaId <= 0) return hide();
        titleLabel_->setString(cell.name);
        timeLabel_->setString(ui::text("harvest"));
        timeBar_->setValue(0);
        timeSkip_->setVisible(false);
        unschedule("updatetimer");
        return;
    }
    const std::int64_t start = cell.lastUpgrade;
    if (cell.upgradeMetaId > 0 && start > 0 && showWait(cell.name, start, start + cell.totalUpgrade)) return;
    hide();
}

void QNFarmControlStatus::expTouchUpInsideAction() {
    if (listener_) listener_->skipexp();
}

void QNFarmControlStatus::timeTouchUpInsideAction() {
    ui::playButtonSound();
    if (listener_) listener_->skiptime();
    if (!cell_) return;
    auto* farm = QNFarmManager::getInstance();
    if (other_) {
        if (otherKind_ == FarmMetaType::Workshop) farm->quickProduceFarmItem(otherId_);
        return hide();
    }
    switch (cell_->type) {
        case FarmMetaType::Plot: farm->quickGrowDirt(static_cast<const QNDirt&>(*cell_).dirtId); break;
        case FarmMetaType::Barn:
        case FarmMetaType::House:
        case FarmMetaType::Storage:
        case FarmMetaType::Defender: farm->quickUpgradeFarmItem(cell_->id); break;
        default: break;
    }
    hide();
}

}  // namespace tovin
