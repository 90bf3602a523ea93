/*
 * Builds a dialog that gives one receiver either KEN, by slider, or a single horse, by a tap on
 * the grid. The end of onEnter asks for the player's horses; the reply comes in through
 * onProcessReceive, which reloads the grid from the list that QNMarketManager holds. The row
 * methods read that shared list afresh each time and keep no copy. Both kinds of gift go to
 * receiverId_, which is 0 until setUserid is called, and both close the dialog. The title and the
 * slider exist only from onEnter on.
 */
#include "Shop/SelectToGive.h"

#include "Network/Manager/QNHorseManager.h"
#include "Network/Market/MarketSubcommand.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/MessageCommand.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/ProfileMessageFactory.h"
#include "Shop/KVItemGift.h"
#include "Shop/ShopCatalogue.h"
#include "Support/KenText.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kItemTag = 1;
constexpr int kShownName = 15;

// Null for a row that the present list does not have. The Ref returned holds the horse even if the
// list is replaced meanwhile.
Ref<HorseForSale> horseAt(int row) {
    const auto& horses = QNMarketManager::getInstance()->getHorseForSaleList();
    return row >= 0 && row < std::ssize(horses) ? horses[row] : nullptr;
}

}  // namespace

void SelectToGive::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("UI/popup.png").at(ui::kCenter));
    title_ = add(ui::label(ui::text("choosegift"), 30).color(ui::kBodyNavy).at(480, 550));
    // Kept for items and backgrounds, which cannot be given yet.
    const shop::TabLook tabs[] = {shop::kHorseTab, shop::kItemTab, shop::kBackgroundTab};
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
        tabs_[tab] = add(ui::checkBox(tabs[tab].picked, tabs[tab].plain).hidden());
        tabs_[tab]->setEnabled(false);
    }
    // Inside the panel's frame, so that a horse scrolled to either edge is cut there and not over the wood.
    grid_ = KVGridView::create(this, {640, 200});
    grid_->setDirection(ScrollDirection::Horizontal);
    grid_->setVerticalFillOrder(FillOrder::TopDown);
    grid_->setDelegate(this);
    grid_->setTag(1);
    add(ui::place(grid_).at(155, 290));
    noHorsesNote_ = add(ui::label(ui::text("emptygivehorses"), 26)
                            .color(ui::kBodyNavy)
                            .centeredIn(600, 120)
                            .anchor(0.5F, 0.5F)
                            .at(475, 390)
                            .hidden());
    add(ui::picture("UI/ken.png").at(230, 210));
    kenLabel_ = add(ui::label("0", 30).color(ui::kBodyNavy).anchor(0, 0.5F).at(255, 210));
    slider_ = add(ui::place(QNControlSlider::create("UI/slide_ray.png", "UI/slide_ray.png", "UI/newredminibtn.png"))
                      .at(480, 150));
    slider_->setMinimumValue(1);
    slider_->setMaximumValue(100);
    slider_->setValue(1);
    slider_->addHandler(ControlEvent::ValueChanged, [this] { showAmount(); });
    add(ui::button("UI/newminibtn.png")
            .pressed("UI/newminibtn_tap.png")
            .size({160, 60})
            .title(ui::label(ui::text("giveKEN"), 28))
            .at(640, 210)
            .onTap(this, &SelectToGive::giveKenTouchUpInsideAction));
    add(ui::closeButton().anchor(1, 1).at(790, 583).z(1).onTap(this, &SelectToGive::closeTouchUpInsideAction));
    showAmount();
    // Asked for last, since the handler of the reply uses the grid and the note without a null
    // check.
    sendRequest(QNMarketMessageFactory::getHorseAvailableForSaleMessage());
}

// Has no effect before onEnter has made the title. The text is built whole each time, so a second
// call replaces the first name.
void SelectToGive::setName(const std::string& name) {
    if (title_) title_->setString(ui::text("choosegift") + subString(name, kShownName));
}

// Call it after onEnter: an earlier call keeps the cap, but onEnter then sets the slider's range
// to 1 to 100 whatever the cap is. A negative cap counts as 0. The range is in whole steps, so a
// cap of 123,456 gives 1,234 places and at most 123,400 KEN.
void SelectToGive::setMAXKEN(int cap) {
    cap_ = std::max(cap, 0);
    if (slider_) slider_->setMaximumValue(static_cast<float>(cap_ / kStep));
    showAmount();
}

// The slider's value is cut to a whole number before it is multiplied: 512.7 gives 512 steps, or
// 51,200 KEN. At 499 steps the 49,900 KEN fall below kLeastGift and become 0. The cap still holds
// if the slider stands beyond it.
int SelectToGive::getAmount() const {
    if (!slider_) return 0;
    const int amount = std::min(static_cast<int>(slider_->getValue()) * kStep, cap_);
    return amount < kLeastGift ? 0 : amount;
}

// The label is tested because setMAXKEN may come here before onEnter has made it.
void SelectToGive::showAmount() {
    if (kenLabel_) kenLabel_->setString(kenText(getAmount()));
}

void SelectToGive::giveKenTouchUpInsideAction() {
    ui::playButtonSound();
    sendRequest(ProfileMessageFactory::sendKenMessage(receiverId_, getAmount(), ""));
    removeFromParent();
}

void SelectToGive::closeTouchUpInsideAction() {
    ui::playButtonSound();
    removeFromParent();
}

void SelectToGive::onProcessReceive(const SceneEvent& event) {
    if (!event.is(MessageCommand::GameHall, MarketSubcommand::AvailableForSale)) return;
    grid_->reloadData();
    noHorsesNote_->setVisible(numberOfCells(*grid_) == 0);
}

int SelectToGive::numberOfCells(TableView& /*table*/) {
    return static_cast<int>(QNMarketManager::getInstance()->getHorseForSaleList().size());
}

Ref<TableViewCell> SelectToGive::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVItemSelect>().scale(0.9F).anchor(0, 0).at(10, 24).tag(kItemTag));
    }
    cell->getChildByTag<KVItemSelect>(kItemTag)->setHorseItem(horseAt(index).get());
    return cell;
}

// A horse goes at once, without a question: the player chose it in this dialog.
void SelectToGive::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    const auto horse = horseAt(cell.getIdx());
    if (!horse) return;
    ui::playButtonSound();
    lastHorseRow_ = cell.getIdx();
    sendRequest(QNMarketMessageFactory::sendHorseAsGift(horse->horseId, receiverId_, ""));
    // Taken off the local list along with the request, without waiting for an answer.
    QNHorseManager::getInstance()->removeUserHorse(horse->horseId);
    removeFromParent();
}

}  // namespace tovin
