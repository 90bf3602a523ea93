/*
 * Runs the sliding farm shop, whose tabs each pair a list of metas with the grid that shows it. A
 * grid's tag is its tab index plus one, and the table callbacks turn it back into the index to
 * reach metas_. Pressing an unlocked row other than a seed keeps its meta in selectedMeta_;
 * touching an unlocked seed or tool row opens the chooser. farmLevel_ decides the locks, so it is
 * read before rows are filled. show() and hide() slide the panel and shift the shop button within
 * it, which keeps the button in view either way.
 */
#include "FarmPanels/Shop/QNFarmShop.h"

#include <algorithm>

#include "Animation/QNAnimationBase.h"
#include "Engine/Scene/Action.h"
#include "FarmPanels/FarmUI.h"
#include "FarmPanels/Shop/PanelRows.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kHandTag = 99;
constexpr float kHiddenX = -500;
// Right of the lists, so that the last row's picture is not under the cart.
constexpr float kButtonShownX = 300;
// The button is a child of the panel, so the two places add up: hidden it stands at -500 + 500 =
// 0, shown at 0 + 300 = 300.
constexpr float kButtonHiddenX = 500;
constexpr float kTabX = 290;
// The tutorial step in which show() adds the hand and hide() ends the step.
constexpr int kBuyHorseStep = 11;
// The least gap between the chooser and the panel's top or bottom.
constexpr float kChooserMargin = 20;
// The title's place, and the part of the plank behind it that the title may take.
constexpr float kTitleX = 150;
constexpr float kPlankLeft = 88;
constexpr float kPlankRight = 310;

struct Tab {
    float y;
    const char* picked;
    const char* plain;
};

// In the order of TabIndex, as addTabs() reads it by tab index. The list of actions there keeps
// the same order.
constexpr Tab kTabLooks[QNFarmShop::kTabs] = {
    {430, "farm/button_horse_select.png", "farm/button_horse.png"},
    {330, "farm/button_barn_select.png", "farm/button_barn.png"},
    {230, "farm/button_deco_select.png", "farm/button_deco.png"},
    {130, "farm/button_habiliment_select.png", "farm/button_habiliment.png"},
};

QNFarmManager& farm() {
    return *QNFarmManager::getInstance();
}

// The tools are gathered into a list of the common type, so that all tabs can be counted and
// filled alike.
List<QNFarmMeta> metasOf(int tab) {
    using enum QNFarmShop::TabIndex;
    switch (tab) {
        case kHorseTab: return farm().getShopHorseMetaList();
        case kItemTab: return farm().getShopMetaList();
        case kDecoTab: return farm().getShopDecoMetaList();
        default: {
            List<QNFarmMeta> tools;
            for (auto& meta : farm().getConsumableItemMetaList(FarmMetaType::Any)) tools.push_back(meta);
            return tools;
        }
    }
}

}  // namespace

QNFarmShop::QNFarmShop() {
    setTag(kTag);
    setContentSize(kSize);
    setPosition({kHiddenX, 0});
    setTouchMode(TouchMode::Single);
    userId_ = QNFarmManager::myUserId();
    // The level and the metas come before addLists(), whose reloadData() makes the grids ask for
    // counts and rows that depend on both.
    readFarmLevel();
    for (int tab = 0; tab < kTabs; ++tab) metas_[tab] = metasOf(tab);
    addFrame();
    addLists();
    addTabs();
    shopButton_ = add(ui::button("farm/button_shop.png")
                          .anchor(0, 0)
                          .at(kButtonHiddenX, 0)
                          .z(3)
                          .onTap(this, &QNFarmShop::shopTouchUpInsideAction));
    // As on the tabs and lists, the panel passes touches on; a button that also listened for
    // itself could answer one tap twice.
    shopButton_->setTouchMode(TouchMode::None);
}

void QNFarmShop::readFarmLevel() {
    const auto profile = farm().getMyFarmProfile();
    // Without a profile the locks are judged against level 0.
    farmLevel_ = profile ? profile->getFarmLevel() : 0;
}

void QNFarmShop::addFrame() {
    add(ui::ninePatch("farm/bgshop.png").size({360, 600}).anchor(0, 0.5F).at(-40, 320));
    add(ui::picture("farm/bgtitle.png").anchor(1, 1).at(330, 620).z(1));
    auto title = add(ui::bitmapLabel(ui::text("key_shop"), "fonts/bluefont.fnt").anchor(0.5F, 0.5F).z(2));
    // Left of the plank's middle, where the shop's left edge leaves it most in sight; a longer title moves right
    // just enough to stay on the plank, and one longer than the plank is made smaller.
    const float width = title->getContentSize().width;
    const float room = kPlankRight - kPlankLeft;
    if (width > room) title->setScale(room / width);
    // The room is 222. A title 100 wide may have its middle from 138 to 260, so 150 stands; one
    // 160 wide may have it from 168, so it moves there; one 300 wide is scaled to 0.74 and both
    // limits meet at 199. Taking the smaller width keeps the lower limit from passing the upper.
    const float half = std::min(width, room) / 2;
    title->setPosition({std::clamp(kTitleX, kPlankLeft + half, kPlankRight - half), 575});
}

// Check boxes stand by their lower left corner, so each is lowered by half its height to stand left-middle.
void QNFarmShop::addTabs() {
    const std::array<void (QNFarmShop::*)(), kTabs> actions{
        &QNFarmShop::tabHorseTouchUpInsideAction, &QNFarmShop::tabItemTouchUpInsideAction,
        &QNFarmShop::tabDecoTouchUpInsideAction, &QNFarmShop::tabHabilimentTouchUpInsideAction};
    for (int tab = 0; tab < kTabs; ++tab) {
        // The horse tab starts in front and checked, to match the one list that addLists() leaves
        // visible.
        auto box = add(ui::checkBox(kTabLooks[tab].picked, kTabLooks[tab].plain).z(tab == kHorseTab ? 1 : -1));
        panel_rows::standBy(*box, {kTabX, kTabLooks[tab].y}, {0, 0.5F});
        box->setIsChecked(tab == kHorseTab);
        box->setTouchMode(TouchMode::None);
        // The member pointer is copied into the handler, because the array it comes from ends with
        // this method.
        box->addHandler(ControlEvent::TouchUpInside, [this, action = actions[tab]] { (this->*action)(); });
        tabs_[tab] = std::move(box);
    }
}

void QNFarmShop::addLists() {
    for (int tab = 0; tab < kTabs; ++tab) {
        auto list = KVGridView::create(this, {310, 510});
        list->setDirection(ScrollDirection::Vertical);
        list->setVerticalFillOrder(tab == kHorseTab ? FillOrder::BottomUp : FillOrder::TopDown);
        list->setIsZoonOnTouch(false);
        list->setDelegate(this);
        list->setTag(tab + 1);
        list->setTouchMode(TouchMode::None);
        list->setVisible(tab == kHorseTab);
        // Comes after the tag is set, as the callbacks find the tab through it.
        list->reloadData();
        lists_[tab] = add(ui::place(list).at(0, 20).z(1));
    }
}

// Removing the old hand first keeps it to one hand at a time.
void QNFarmShop::addHand(Point at) {
    removeChildByTag(kHandTag);
    auto hand = add(ui::animation("farm/tuto/hand.json", "farm/tuto/hand.atlas")
                        .looping("anim")
                        .anchor(0.5F, 0.5F)
                        .at(at)
                        .scale(0.5F)
                        .tag(kHandTag)
                        .z(10));
}

// shown_ changes at once, not when the slide ends, so a tap during the slide already hides the
// panel again. Moves still running are stopped, or an earlier hide() would go on pulling against
// this one. The panel runs on to x 40 and settles at 0.
void QNFarmShop::show() {
    shown_ = true;
    stopAllActions();
    shopButton_->stopAllActions();
    runAction(act::sequence(act::moveTo(0.3F, {40, 0}), act::moveTo(0.1F, {0, 0})));
    shopButton_->runAction(act::moveTo(0.1F, {kButtonShownX, 0}));
    if (QNSettingFarm::getInstance()->peekIdTuto() == kBuyHorseStep) addHand({230, 430});
}

void QNFarmShop::hide() {
    if (!shown_) return;
    // Only the step is asked for here, not whether a horse was bought: closing the shop is what
    // ends it.
    if (QNSettingFarm::getInstance()->peekIdTuto() == kBuyHorseStep) {
        removeChildByTag(kHandTag);
        // The display moves the tutorial on to its end page.
        if (auto* hud = dynamic_cast<FarmUI*>(getParent())) {
            hud->finishTuto(kBuyHorseStep);
        } else {
            QNSettingFarm::getInstance()->checkFlag("key_hero", true);
        }
    }
    shown_ = false;
    stopAllActions();
    shopButton_->stopAllActions();
    runAction(act::sequence(act::moveTo(0.1F, {20, 0}), act::moveTo(0.3F, {kHiddenX, 0})));
    shopButton_->runAction(act::moveTo(0.5F, {kButtonHiddenX, 0}));
}

void QNFarmShop::setTab(int tab) {
    if (tab >= 0 && tab < kTabs) chooseTab(tab);
}

// Indexes tabs_ without a check, so the tab must be 0 to 3. setTab() turns other numbers away and
// the tab actions pass constants. The lists keep their rows and scroll place, since only their
// visibility changes.
void QNFarmShop::chooseTab(int tab) {
    ui::playButtonSound();
    for (int other = 0; other < kTabs; ++other) {
        tabs_[other]->setIsChecked(other == tab);
        tabs_[other]->setZOrder(other == tab ? 1 : -1);
        lists_[other]->setVisible(other == tab);
    }
    tabs_[tab]->runAction(act::sequence(act::scaleTo(0.1F, 0.9F), act::scaleTo(0.1F, 1.1F), act::scaleTo(0.1F, 1)));
}

void QNFarmShop::shopTouchUpInsideAction() {
    ui::playButtonSound();
    if (shown_) {
        // With the farm display as parent, opening goes through it; under any other parent the
        // panel shows itself. Closing takes the direct way in both cases.
        hide();
    } else if (auto* hud = dynamic_cast<FarmUI*>(getParent())) {
        hud->showShop();
    } else {
        show();
    }
}

void QNFarmShop::loadData() {
    // The level is read first, because rows take their locks from it as they are filled again.
    readFarmLevel();
    for (int tab = 0; tab < kTabs; ++tab) loadList(tab);
}

// The metas are replaced before the grid reloads, or it would count and fill from the old list.
// Called for one tab, this leaves the farm level as last read.
void QNFarmShop::loadList(int tab) {
    metas_[tab] = metasOf(tab);
    lists_[tab]->reloadData();
}

void QNFarmShop::animShop() {
    shopButton_->runAction(act::sequence(act::delay(2), act::scaleTo(0.2F, 1, 1.1F), act::scaleTo(0.2F, 1.1F, 0.9F),
                                         act::scaleTo(0.2F, 1, 1)));
}

void QNFarmShop::showTutoWeapon() {
    addHand({230, 230});
    if (auto* hand = getChildByTag(kHandTag)) {
        // Fading only makes the hand unseen; it stays a child under its tag until it is next
        // removed.
        hand->runAction(act::sequence(act::delay(4), act::fadeOut(0.3F)));
    }
}

// Tags 1 to 4 give tabs 0 to 3. The callers check the range, so a table with any other tag has no
// rows.
int QNFarmShop::tabOf(const TableView& table) {
    return table.getTag() - 1;
}

QNFarmShopItem* QNFarmShop::rowOf(TableViewCell& cell) {
    return panel_rows::rowOf<QNFarmShopItem>(cell);
}

int QNFarmShop::numberOfCells(TableView& table) {
    const int tab = tabOf(table);
    return tab >= 0 && tab < kTabs ? static_cast<int>(metas_[tab].size()) : 0;
}

Size QNFarmShop::cellSize(TableView& /*table*/, int /*index*/) {
    return QNFarmShopItem::kSize;
}

Ref<TableViewCell> QNFarmShop::cellAtIndex(TableView& table, int index) {
    auto cell = panel_rows::reuseCell<QNFarmShopItem>(table);
    const int tab = tabOf(table);
    QNFarmShopItem* row = rowOf(*cell);
    if (!row || tab < 0 || tab >= kTabs || index < 0 || index >= std::ssize(metas_[tab])) return cell;
    const auto& meta = metas_[tab][index];
    // Locks are judged again at every filling, and before setItem(), which reads the lock to
    // choose picture and text.
    meta->setFlagLock(farmLevel_);
    // The second argument marks what is sold through the chooser and so gets no drag hint; the
    // third is the number in store, which takes the price's place from 1 up. Only decorations pass
    // such a number.
    switch (tab) {
        case kItemTab: row->setItem(meta, meta->getMetaType() == FarmMetaType::Seed, 0); break;
        case kDecoTab: row->setItem(meta, false, farm().countDecoHide(userId_, meta->getMetaId())); break;
        case kToolTab: row->setItem(meta, true, 0); break;
        default: row->setItem(meta, false, 0);
    }
    return cell;
}

void QNFarmShop::tableCellHighlight(TableView& /*table*/, TableViewCell& cell) {
    QNFarmShopItem* row = rowOf(cell);
    if (!row || !row->getMeta() || row->getMeta()->getMetaType() == FarmMetaType::Seed) return;
    if (!row->getMeta()->getIsUnlock()) return;
    row->select();
    // Unhighlighting leaves this set, so the chosen thing outlives the press on its row.
    selectedMeta_ = row->getMeta();
    QNSetting::getInstance()->playEffect("farm/sound/mp3/pick_item.mp3");
}

void QNFarmShop::tableCellUnhighlight(TableView& /*table*/, TableViewCell& cell) {
    if (QNFarmShopItem* row = rowOf(cell)) row->unselect();
}

void QNFarmShop::tableCellTouched(TableView& table, TableViewCell& cell) {
    QNFarmShopItem* row = rowOf(cell);
    const int tab = tabOf(table);
    if (!row || !row->getMeta() || (tab != kItemTab && tab != kToolTab)) return;
    const auto& meta = row->getMeta();
    meta->setFlagLock(farmLevel_);
    if (!meta->getIsUnlock()) return;
    // On this tab a tap is for seeds alone; a building's row does nothing when tapped.
    if (tab == kItemTab && meta->getMetaType() != FarmMetaType::Seed) return;
    openSeedChooser(table, *row);
}

void QNFarmShop::openSeedChooser(TableView& table, QNFarmShopItem& row) {
    // The old chooser is taken away first, so at most one is open.
    if (seed_) seed_->removeFromParent();
    seed_ = makeRef<QNControlSeed>();
    const auto* cell = row.getParent();
    // Beside its row, but whole on the screen when the row is the last one showing.
    const float top = getContentSize().height - QNControlSeed::kSize.height - kChooserMargin;
    // The row's place plus the scroll offset is where it shows. With a chooser 200 high, top is
    // 640 - 200 - 20 = 420: a row showing at 450 asks for 480 and is held at 420, and one at -20
    // asks for 10 and is raised to 20.
    const float y = std::clamp(cell->getPosition().y + table.getContentOffset().y + 30, kChooserMargin, top);
    // Controls stand by their lower left corner: this puts its lower right corner at x 250.
    seed_->setPosition({250 - QNControlSeed::kSize.width, y});
    seed_->setItem(row.getMeta());
    seed_->setTouchMode(TouchMode::None);
    // Order 2 lies over the lists at 1 and under the shop button at 3.
    addChild(seed_, 2);
}

}  // namespace tovin
