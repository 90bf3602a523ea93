/*
 * Lists the workshop weapons in a sideways grid and turns touches on it into calls to one
 * listener, in two modes that attacker_ switches. On the own farm a press selects a weapon and
 * hangs an icon under the finger, and the release reports where it was dropped. In an attack a tap
 * toggles a lasting choice, and the listener uses it elsewhere. Both paths share the selected id
 * and type, where zero means nothing chosen. fillItems must run before reloadList, since the grid
 * reads its rows straight from items_.
 */
#include "FarmPanels/Battle/QNUseRecips.h"

#include <algorithm>

#include "Engine/Scene/Action.h"
#include "FarmPanels/Battle/TutorialHand.h"
#include "FarmPanels/Shop/QNFarmInventItem.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

// Finds the weapon picture again inside a cell that the grid hands back for reuse.
constexpr int kRowTag = 1;
constexpr Size kSize{300, 100};
// Slide and bounce together move the tray by its own width: opening goes from -300 to 20 and
// settles at 0, closing goes from 0 to -320 and settles at -300.
constexpr float kSlide = 320;
constexpr float kBounce = 20;
// Light on the dark strip.
constexpr Color kCream{255, 246, 220};
// An icon stands by its lower left corner; its picture's middle is this far in.
constexpr Point kIconMiddle{35, 35};
// The closed tray lies 300 to the left of the window: its button stands whole just inside the window's edge.
constexpr Point kToggleAt{kSize.width + 4, 35};

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// In an attack, clouds and shields are no use; on the own farm healing is not.
bool leftOut(int metaType, bool attacker) {
    if (attacker) return metaType == FarmMetaType::Cloud || metaType == FarmMetaType::Shield;
    return metaType == FarmMetaType::Healing;
}

// A weapon as the tray and its drag show it.
Ref<QNFarmInventItem> weaponIcon(const QNFarmItemProduct& item, int count) {
    auto icon = makeRef<QNFarmInventItem>();
    icon->setTouchEnabled(false);
    icon->setItem(item.getMetaId(), item.getMetaType(), count);
    return icon;
}

}  // namespace

QNUseRecips::QNUseRecips(bool attacker) : attacker_(attacker) {
    setContentSize(kSize);
    setTouchEnabled(true);
    add(ui::ninePatch("UI/chatbox.png").anchor(0, 0).at(0, 0).size({310, 70}));
    fillItems();
    list_ = add(ui::place(KVGridView::create(this, kSize)).at(0, 0).tag(kListTag));
    list_->setDirection(ScrollDirection::Horizontal);
    list_->setIsZoonOnTouch(false);
    list_->setDelegate(this);
    // The tray hands its touches to the list itself.
    list_->setTouchMode(TouchMode::None);
    emptyNote_ = add(ui::label(ui::text("emptyweapons"), 18)
                         .color(kCream)
                         .centeredIn(270, 60)
                         .evenLines()
                         .anchor(0.5F, 0.5F)
                         .at(145, 35));
    // Runs only once the note exists, because reloadList also shows or hides it.
    reloadList();
    toggleButton_ = add(ui::button("farm/btnvukhi.png")
                            .anchor(0, 0.5F)
                            .at(kToggleAt)
                            .onTap(this, &QNUseRecips::exitTouchUpInsideAction));
}

void QNUseRecips::fillItems() {
    items_ = farm().getFarmProductionItems(0);
    std::erase_if(items_, [&](const auto& item) { return leftOut(item->getMetaType(), attacker_); });
    // The highest id comes first, so ids 3, 9, 5 are listed as 9, 5, 3; equal ids keep the order
    // the manager gave them.
    std::ranges::stable_sort(items_, std::greater{}, [](const auto& item) { return item->getMetaId(); });
}

void QNUseRecips::reloadList() {
    list_->reloadData();
    emptyNote_->setVisible(items_.empty());
}

Ref<TableViewCell> QNUseRecips::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        // Its picture in the middle of the 60 wide row, over the strip.
        cell->add(ui::make<QNFarmInventItem>().at(-5, 0).tag(kRowTag));
    }
    auto* row = cell->getChildByTag<QNFarmInventItem>(kRowTag);
    if (!row || index < 0 || index >= std::ssize(items_)) return cell;
    const auto& item = *items_[index];
    row->setTouchEnabled(false);
    row->setItem(item.getMetaId(), item.getMetaType(), item.getNum());
    // At home a weapon is dragged out; in an attack it is tapped.
    if (attacker_) {
        // A reused row may still carry this child from the time the tray was in the other mode.
        row->removeChildByTag(QNFarmInventItem::kRecipTag);
    } else {
        row->setRecip();
    }
    // Set on every pass, chosen or not, because a reused cell keeps the look of the weapon it
    // showed before.
    row->select(attacker_ && item.getMetaId() == selectedMetaId_);
    row->setAlpha(255);
    return cell;
}

void QNUseRecips::renderRows() {
    for (int index = 0; index < std::ssize(items_); ++index) list_->updateCellAtIndex(index);
}

void QNUseRecips::show() {
    // The moves are relative, so running them on a tray that is already open would push it a
    // further 300 to the right.
    if (open_) return;
    fillItems();
    reloadList();
    open_ = true;
    runAction(act::sequence(act::moveBy(0.2F, {kSlide, 0}), act::moveBy(0.1F, {-kBounce, 0})));
    toggleButton_->setVisible(false);
}

void QNUseRecips::close() {
    if (!open_) return;
    open_ = false;
    runAction(act::sequence(act::moveBy(0.2F, {-kSlide, 0}), act::moveBy(0.1F, {kBounce, 0})));
    toggleButton_->setVisible(true);
}

void QNUseRecips::exitTouchUpInsideAction() {
    if (open_) return close();
    show();
}

const char* QNUseRecips::hintKey() const {
    return attacker_ ? "KEY_SELECT_USE_ATTACK" : "KEY_SELECT_PUT_DEFEN";
}

void QNUseRecips::finishHint() {
    farm_hint::learnt(*this, hintKey());
}

void QNUseRecips::reload(bool attacker) {
    attacker_ = attacker;
    fillItems();
    // The list may have shrunk: every row is built again.
    reloadList();
    // A choice outlives the reload only while at least one of that weapon is still held. With zero
    // ids the manager is not asked at all.
    const auto held = selectedMetaId_ != 0 && selectedMetaType_ != 0
                          ? farm().getFarmProductionItem(selectedMetaType_, selectedMetaId_)
                          : nullptr;
    if (!held || held->getNum() < 1) clearSelection();
    // Each mode has its own flag, so learning to drag at home does not silence the hint for
    // tapping in an attack. An empty tray gets no hand, as there would be nothing to point at.
    if (!QNSettingFarm::getInstance()->isFlag(hintKey()) && !items_.empty()) {
        farm_hint::pointAt(*this, {50, 50}, 0.5F);
        show();
    }
}

// Both id and type must match, and a weapon not listed is ignored. Going from 3 to 2 only
// refreshes the row; going from 1 to 0 also drops the selection and tells the listener. The
// emptied row stays, refusing presses and taps, until the list is next filled.
void QNUseRecips::reduceRecips(long long metaId, int metaType) {
    const auto found = std::ranges::find_if(
        items_, [&](const auto& item) { return item->getMetaId() == metaId && item->getMetaType() == metaType; });
    if (found == items_.end()) return;
    (*found)->setNum((*found)->getNum() - 1);
    list_->updateCellAtIndex(static_cast<int>(found - items_.begin()));
    if ((*found)->getNum() >= 1) return;
    clearSelection();
    if (listenerRecips_) listenerRecips_->onSelectWea(0, 0, false);
}

// The farm display calls this when a horse is picked, so that a weapon and a horse are not chosen
// together.
void QNUseRecips::unselect() {
    clearSelection();
    if (listenerRecips_) listenerRecips_->onSelectWea(0, 0, false);
    renderRows();
}

// Neither redraws the rows nor tells the listener; a caller that needs either does it itself.
void QNUseRecips::clearSelection() {
    selectedMetaId_ = 0;
    selectedMetaType_ = 0;
}

void QNUseRecips::removeDragIcon() {
    if (dragIcon_) dragIcon_->removeFromParent();
    dragIcon_ = nullptr;
}

// Pressing a weapon on the own farm picks it up.
void QNUseRecips::tableCellHighlight(TableView& /*table*/, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (attacker_ || index < 0 || index >= std::ssize(items_) || items_[index]->getNum() < 1) return;
    const auto& item = *items_[index];
    if (item.getMetaId() == selectedMetaId_) return clearSelection();
    selectedMetaId_ = item.getMetaId();
    selectedMetaType_ = item.getMetaType();
    // The icon hangs on the tray's parent, so it can follow the finger out over the farm. A touch
    // at (200, 150) there puts its corner at (165, 115), which brings the picture's middle under
    // the finger.
    if (Node* parent = getParent()) {
        auto icon = weaponIcon(item, 1);
        icon->setPosition(parent->convertToNodeSpace(touchPoint_) - kIconMiddle);
        parent->addChild(icon, 10);
        dragIcon_ = icon;
    }
    if (listenerRecips_) listenerRecips_->onSelectWea(selectedMetaId_, selectedMetaType_, true);
}

// Tapping a weapon in an attack chooses it, and tapping it again lets it go.
void QNUseRecips::tableCellTouched(TableView& /*table*/, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (!attacker_ || index < 0 || index >= std::ssize(items_) || items_[index]->getNum() < 1) return;
    const auto& item = *items_[index];
    if (item.getMetaId() == selectedMetaId_) {
        clearSelection();
        if (listenerRecips_) listenerRecips_->onSelectWea(0, 0, false);
    } else {
        selectedMetaId_ = item.getMetaId();
        selectedMetaType_ = item.getMetaType();
        if (listenerRecips_) listenerRecips_->onSelectWea(selectedMetaId_, selectedMetaType_, true);
    }
    renderRows();
    finishHint();
}

bool QNUseRecips::canTake(const Touch& touch) const {
    const Point local = convertToNodeSpace(touch.getLocation());
    const bool inside = local.x >= 0 && local.y >= 0 && local.x < kSize.width && local.y < kSize.height;
    return inside && isShown() && isEnabled();
}

bool QNUseRecips::onTouchBegan(Touch& touch) {
    // Stored before the list sees the touch, because tableCellHighlight places the drag icon by
    // it. The old selection is cleared early for the same reason: later, it would wipe out the new
    // one. In an attack it is kept, since a second tap has to recognise it.
    touchPoint_ = touch.getLocation();
    if (!attacker_) clearSelection();
    removeDragIcon();
    pressed_ = nullptr;
    if (!canTake(touch)) {
        close();
        return false;
    }
    if (toggleButton_->isShown() && toggleButton_->onTouchBegan(touch)) {
        pressed_ = toggleButton_.get();
    } else if (list_->onTouchBegan(touch)) {
        pressed_ = list_.get();
    }
    // The tray keeps a touch inside its bounds even when neither the button nor the list wanted
    // it.
    return true;
}

void QNUseRecips::onTouchMoved(Touch& touch) {
    if (pressed_) pressed_->onTouchMoved(touch);
    if (dragIcon_ && dragIcon_->getParent()) {
        dragIcon_->setPosition(dragIcon_->getParent()->convertToNodeSpace(touch.getLocation()) - kIconMiddle);
    }
}

// The listener first hears that the hold is over, with the ids still set, and only then, on the
// own farm, where the weapon was dropped. Clearing the selection before these calls would send
// zeros.
void QNUseRecips::onTouchEnded(Touch& touch) {
    removeDragIcon();
    if (listenerRecips_) listenerRecips_->onSelectWea(selectedMetaId_, selectedMetaType_, false);
    // In an attack a weapon is used on the farm, never on the tray: a tap on the tray is a choice.
    if (!attacker_ && selectedMetaId_ > 0 && selectedMetaType_ > 0) {
        if (listenerRecips_) listenerRecips_->onEventWeaspon(selectedMetaId_, selectedMetaType_, touch);
        clearSelection();
        finishHint();
    }
    // The child hears the release last, so a choice that tableCellTouched makes in an attack is
    // reported after the false above. The pointer is emptied before the call, so nothing that runs
    // inside it finds a stale pressed child.
    if (Node* pressed = std::exchange(pressed_, nullptr)) pressed->onTouchEnded(touch);
}

void QNUseRecips::onTouchCancelled(Touch& touch) {
    if (Node* pressed = std::exchange(pressed_, nullptr)) pressed->onTouchCancelled(touch);
    clearSelection();
}

}  // namespace tovin
