/*
 * Shows what a new farm level has unlocked, in a popup whose grid fills one cell for each meta
 * handed to show. The grid draws on metas_ through the data source methods, and each cell fetches
 * its own thumbnail, filling in its picture and texts together once that is there. Pressing a cell
 * enlarges its picture and puts its texts on the one shared card, info_; letting go undoes both.
 * shown_ guards show and hide against being repeated, and hiding slides the popup off to the left
 * instead of making it invisible.
 */
#include "FarmPanels/Shop/QNFarmUnlock.h"

#include "Engine/Scene/Action.h"
#include "FarmPanels/Shop/PanelRows.h"
#include "Screen/Ui.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr float kShownY = 160;

}  // namespace

QNFarmUnlockItem::QNFarmUnlockItem() {
    setContentSize(kSize);
}

// Cells are reused, so the last thing's texts and picture are dropped before the new thumbnail is
// asked for. If the picture is already there, loaditem fills the cell at once; otherwise
// onFinishDownload does it later.
void QNFarmUnlockItem::setItem(const Ref<QNFarmMeta>& meta) {
    meta_ = meta;
    name_.clear();
    description_.clear();
    if (picture_) picture_->removeFromParent();
    picture_ = nullptr;
    if (!meta_) return;
    thumb_.fetch(meta_->getImage() + "thumb.png", meta_->getMetaType());
    loaditem();
}

// The texts come with the picture, so a thing pressed before its picture has come shows an empty card.
void QNFarmUnlockItem::loaditem() {
    auto picture = thumb_.sprite();
    if (!meta_ || !picture) return;
    name_ = langeString(meta_->getNameVI(), meta_->getNameEN());
    description_ = langeString(meta_->getDescVI(), meta_->getDescEN());
    // This can run again for the same thing, so the old picture goes first and two are never
    // stacked.
    if (picture_) picture_->removeFromParent();
    picture_ = add(ui::place(picture).anchor(0.5F, 0.5F).at(50, 50));
}

void QNFarmUnlockItem::onFinishDownload(MessageDownload* download) {
    // Another thing's download may end here too; only the one that thumb_ knows as its own refills
    // the cell.
    if (thumb_.isFor(download)) loaditem();
}

void QNFarmUnlockItem::select() {
    if (picture_) picture_->setScale(1.1F);
}

void QNFarmUnlockItem::unselect() {
    if (picture_) picture_->setScale(1);
}

QNFarmUnlock::QNFarmUnlock() {
    setTag(kTag);
    setContentSize({480, 350});
    list_ = KVGridView::create(this, {480, 250});
    list_->setDirection(ScrollDirection::Vertical);
    list_->setVerticalFillOrder(FillOrder::TopDown);
    list_->setIsZoonOnTouch(false);
    list_->setDelegate(this);
    // The table methods below answer only for a grid with this tag.
    list_->setTag(1);
    add(ui::ninePatch("farm/bgpopup.png").size({480, 350}).anchor(0.5F, 0.5F).at(240, 175));
    add(ui::place(list_).at(0, 20).z(1));
    stars_ = add(ui::animation("luckywheel/stars.json", "luckywheel/stars.atlas").at(240, 175).z(3));
    // The card has the highest z, 4, so it covers the grid, titles, stars and exit button while a
    // thing is pressed.
    info_ = add(ui::make<QNFarmInventInfo>().z(4).hidden());
    // Inside the frame's top edge.
    add(ui::bitmapLabel(ui::text("farmlevelup"), "fonts/bluefont.fnt", 400).anchor(0.5F, 1).at(240, 330).z(2));
    add(ui::bitmapLabel(ui::text("unlocked"), "fonts/bluefont.fnt", 250).anchor(0, 0).at(20, 262).z(2));
    add(ui::button("farm/exit.png")
            .anchor(0.5F, 0.5F)
            .at(480, 350)
            .z(3)
            .onTap(this, &QNFarmUnlock::exitTouchUpInsideAction));
    setVisible(false);
}

void QNFarmUnlock::show(List<QNFarmMeta> metas) {
    if (shown_) return;
    stars_->setAction("stars", false);
    QNSetting::getInstance()->playEffect("sound/win.mp3");
    shown_ = true;
    // A slide out begun by hide may still be running; it must stop here, and the position must be
    // set again, or the popup would end up off the screen.
    stopAllActions();
    setVisible(true);
    setScale(0);
    setPosition({240, kShownY});
    runAction(act::sequence(act::scaleTo(0.3F, 1.05F), act::scaleTo(0.1F, 1)));
    // The list is replaced before the reload, because the grid counts and fills its cells from
    // metas_.
    metas_ = std::move(metas);
    list_->reloadData();
}

void QNFarmUnlock::hide() {
    if (!shown_) return;
    shown_ = false;
    stopAllActions();
    runAction(act::sequence(act::moveTo(0.1F, {20, kShownY}), act::moveTo(0.3F, {-600, kShownY})));
}

void QNFarmUnlock::exitTouchUpInsideAction() {
    ui::playButtonSound();
    hide();
}

int QNFarmUnlock::numberOfCells(TableView& table) {
    return table.getTag() == 1 ? static_cast<int>(metas_.size()) : 0;
}

Size QNFarmUnlock::cellSize(TableView& /*table*/, int /*index*/) {
    return QNFarmUnlockItem::kSize;
}

Ref<TableViewCell> QNFarmUnlock::cellAtIndex(TableView& table, int index) {
    auto cell = panel_rows::reuseCell<QNFarmUnlockItem>(table);
    auto* item = panel_rows::rowOf<QNFarmUnlockItem>(*cell);
    if (item && table.getTag() == 1 && index >= 0 && index < std::ssize(metas_)) item->setItem(metas_[index]);
    return cell;
}

void QNFarmUnlock::tableCellHighlight(TableView& table, TableViewCell& cell) {
    auto* item = panel_rows::rowOf<QNFarmUnlockItem>(cell);
    if (!item || table.getTag() != 1) return;
    item->select();
    const Size card = info_->getContentSize();
    const Point at = cell.getPosition();
    // A cell's position is within the scrolled content, so the vertical offset is added: a cell at
    // y 300 with an offset of -100 puts the card at 300 - 100 + 100 = 300. The grid scrolls only
    // vertically, so x needs no such shift.
    info_->setPosition({at.x - card.width / 2, at.y + table.getContentOffset().y + 100});
    info_->setVisible(true);
    info_->setInfo(item->getNameText(), item->getDescriptionText());
}

void QNFarmUnlock::tableCellUnhighlight(TableView& table, TableViewCell& cell) {
    auto* item = panel_rows::rowOf<QNFarmUnlockItem>(cell);
    if (!item || table.getTag() != 1) return;
    item->unselect();
    info_->setVisible(false);
}

}  // namespace tovin
