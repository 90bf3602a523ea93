/*
 * Lists one operator's denominations in a grid and turns a tap on one into a prepared SMS. The
 * constructor turns the denominations into display texts, onEnter builds the panel and the grid
 * over them, and the grid then asks for cells and reports taps by index. That index serves both
 * displays_ and the denominations, so the two must keep the same order and length. A target is
 * spent by the tap that uses it, which also requests the next.
 */
#include "Shop/BuySMSPopup.h"

#include "Network/QNSystemManager.h"
#include "Shop/KVItemBuy.h"
#include "Shop/PaymentProvider.h"
#include "Support/Host.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kGridTag = 1;
constexpr int kItemTag = 1;
// A shorter target cannot name the player.
constexpr std::size_t kShortestTarget = 9;
// The last of the five pile pictures that KVItemBuy draws, counted from 0.
constexpr int kLastPile = 4;

}  // namespace

BuySMSPopup::BuySMSPopup(std::string operatorName, std::string smsTarget, std::string refcode, ObjectSMS sms)
    : operatorName_(std::move(operatorName)),
      smsTarget_(std::move(smsTarget)),
      refcode_(std::move(refcode)),
      sms_(std::move(sms)) {
    // Reads the member, not the parameter, which has been moved from by now.
    for (const ObjectMenhGia& denomination : sms_.denominations)
        displays_.push_back(configuredText(denomination.display));
}

void BuySMSPopup::onEnter() {
    DialogLayer::onEnter();
    const Point middle{ui::kCenter.x, ui::kCenter.y + 50};
    // The veil alone would let the dialog beneath show through, so a framed panel covers it, corners and all.
    add(ui::ninePatch("UI/whiteslide.png").size({500, 500}).anchor(0.5, 0.5).at(middle));
    add(ui::ninePatch("UI/bigpanel.png").size({530, 530}).anchor(0.5, 0.5).at(middle));
    add(ui::label(operatorName_, 30).color(ui::kTitleBrown).anchor(0.5, 1).at(480, 580));
    add(ui::closeButton().at(680, 555).onTap(this, &BuySMSPopup::closeTouchUpInsideAction));
    grid_ = KVGridView::create(this, {400, 360});
    grid_->setDirection(ScrollDirection::Vertical);
    grid_->setVerticalFillOrder(FillOrder::TopDown);
    grid_->setDelegate(this);
    add(ui::place(grid_).at(280, 175).tag(kGridTag));
}

Ref<TableViewCell> BuySMSPopup::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    // A recycled cell already holds its card under kItemTag, so only a new cell gets one.
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVItemBuy>().at(0, 40).tag(kItemTag));
    }
    auto* item = cell->getChildByTag<KVItemBuy>(kItemTag);
    // The text carries two parts around an equals sign: "A=B" puts A above the circle and B below
    // it.
    if (const auto pieces = split(displays_[index], "=", true); pieces.size() >= 2) item->setItem(pieces[0], pieces[1]);
    // KVItemBuy hides the circle and price for an index beyond its piles, so later rows share the
    // largest: row 7 shows pile 4.
    item->setIndex(std::min(index, kLastPile));
    return cell;
}

void BuySMSPopup::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    const ObjectMenhGia* denomination = sms_.getMenhgia(cell.getIdx());
    if (!denomination) return;
    if (smsTarget_.size() >= kShortestTarget) {
        // The player is told apart by the target, which follows the syntax with nothing between
        // them.
        const std::string text = denomination->syntax + smsTarget_;
        if (!PaymentProvider::hasOwnChannel()) lastSMSText_ = text;
        PaymentProvider::composeSMS(*this, denomination->shortNumber, text);
        sendRequest(PaymentProvider::smsTargetRequest(refcode_));
    }
    ui::playButtonSound();
    // Cleared on a tap that sent nothing as well; without a target further taps only make the
    // sound.
    smsTarget_.clear();
}

void BuySMSPopup::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

void BuySMSPopup::copyTouchUpInsideAction() {
    PlatformHelper::getInstance()->callPlatformCommand(platform_command::kCopyText, lastSMSText_);
}

}  // namespace tovin
