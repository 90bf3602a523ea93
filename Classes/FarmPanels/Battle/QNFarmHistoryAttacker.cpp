/*
 * Shows the attacks on the player's farm as a scrolling list of reused rows. show() first draws
 * the battles that the farm manager already holds and then asks for the current history;
 * reloaddata() has to run again to bring the answer in, since the panel keeps its own list. The
 * grid calls cellAtIndex(), which hands a battle to the row, and the row rebuilds its icons from
 * the battle's record text. A tap on a row's attack button only posts the battle as a scene event,
 * so no battle is started here.
 */
#include "FarmPanels/Battle/QNFarmHistoryAttacker.h"

#include "Engine/Scene/Action.h"
#include "FarmPanels/Battle/BattleIcons.h"
#include "FarmPanels/Battle/BattleRecord.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/MessageCommand.h"
#include "Network/QNSceneCallback.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kRowTag = 1;
constexpr int kMostNameBytes = 20;
constexpr float kRewardStep = 60;
constexpr float kRewardLine = 239;

}  // namespace

QNFarmBattleItem::QNFarmBattleItem() {
    setContentSize({580, 190});
    setTouchEnabled(false);
    add(ui::ninePatch("farm/itemattacker.png").anchor(0, 0).at(0, 0).size({580, 190}));
    add(ui::bitmapLabel(ui::text("attacker"), "fonts/bluefont.fnt").anchor(0.5F, 0.5F).at(145, 172).scale(0.6F));
    add(ui::bitmapLabel(ui::text("damage"), "fonts/bluefont.fnt").anchor(0.5F, 0.5F).at(420, 172).scale(0.6F));
    avatar_ = add(ui::make<QNAvatarFriend>().anchor(0, 0).at(14, 62).scale(0.8F));
    add(ui::picture("UI/playerlvl_big.png").anchor(0.5F, 0.5F).at(115, 140).z(1));
    level_ = add(ui::label("", 30).color(ui::kTitleBrown).anchor(0.5F, 0.5F).at(115, 140).scale(0.6F).z(2));
    // Clear of the level badge's right edge (145).
    name_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt").anchor(0, 0.5F).at(152, 140).scale(0.6F));
    horsesNode_ = add(ui::make<Node>().at(110, 40).scale(0.5F).z(1));
    // The farm's thumbnails are larger than a reward's place: the rows show them smaller.
    horseRewardsNode_ = add(ui::make<Node>().at(310, 0).scale(0.8F).z(1));
    otherRewardsNode_ = add(ui::make<Node>().at(310, 120).scale(0.8F).z(1));
    revengeButton_ = add(ui::button("farm/attack.png")
                             .anchor(1, 0.5F)
                             .at(575, 95)
                             .z(2)
                             .onTap(this, &QNFarmBattleItem::attackTouchUpInsideAction));
}

void QNFarmBattleItem::setItem(const Ref<QNFarmBattle>& battle) {
    // A null battle leaves the row as it was, still showing the battle before.
    if (!battle) return;
    battle_ = battle;
    // Rows are reused while the list scrolls, so the icons of the former battle go first;
    // otherwise the new ones would pile up on them.
    for (Node* node : {horsesNode_.get(), horseRewardsNode_.get(), otherRewardsNode_.get()}) node->removeAllChildren();
    avatar_->setUserInfo(battle->getAvatar(), "");
    name_->setString(subString(battle->getUsername(), kMostNameBytes));
    level_->setString(std::to_string(battle->getUserLevel()));
    // Set both ways, because a reused row may have had the other answer.
    revengeButton_->setVisible(battle->getRevenge() == 1);

    for (const auto& entry : battle_record::entries(battle->getAttackerLost(), battle_record::kLostHorseFields)) {
        const auto meta = QNHorseManager::getInstance()->getHorseMeta(entry.number(1));
        // An unknown kind gives 0, and the share below is then 0 instead of a division by zero; 45
        // of 180 gives 0.25.
        const int full = meta ? meta->getDefHP() : 0;
        auto cell = horsesNode_->add(
            ui::make<QNFarmBattleHorsesItem>().anchor(0, 0).at(120.0F * static_cast<float>(entry.position), -35));
        cell->setItem(entry.number(1), full > 0 ? static_cast<float>(entry.number(3)) / static_cast<float>(full) : 0,
                      true);
    }
    for (const auto& entry :
         battle_record::entries(battle->getAttackerWeaponLost(), battle_record::kLostWeaponFields)) {
        // These share the horses' node and its 0.5 scale, so a step of 60 is 30 in the row; y 90
        // sets them above the horses.
        auto icon = horsesNode_->add(
            ui::make<QNFarmRewardItem>().anchor(0, 0).at(60.0F * static_cast<float>(entry.position), 90).scale(1.2F));
        icon->setItem(entry.number(1), entry.number(0), entry.number(2));
    }
    Point nextHorse{0, 70};
    float nextOther = 0;
    for (const auto& entry : battle_record::entries(battle->getReward(), battle_record::kRewardFields)) {
        const int type = entry.number(0);
        // Built without a parent, since the type decides which node takes the icon and where it
        // stands.
        auto icon = ui::make<QNFarmRewardItem>().anchor(0, 0).node();
        icon->setItem(entry.number(1), type, entry.number(3));
        if (type == FarmMetaType::Horse) {
            icon->setPosition(nextHorse);
            horseRewardsNode_->addChild(icon);
            nextHorse.x += kRewardStep;
            // Four horses fit on a line: after the fourth, x is 240, just over 239, so the fifth
            // goes to x 0 and y 10.
            if (nextHorse.x > kRewardLine) nextHorse = {0, nextHorse.y - kRewardStep};
        } else {
            // Other rewards stay on a single line at x 0, 60, 120 and so on.
            icon->setPosition({nextOther, 0});
            otherRewardsNode_->addChild(icon);
            nextOther += kRewardStep;
        }
    }
}

void QNFarmBattleItem::attackTouchUpInsideAction() {
    ui::playButtonSound();
    if (battle_) postSceneEvent(MessageCommand::GameHall, static_cast<int>(FarmLocalEvent::RevengeAsked), battle_);
}

QNFarmHistoryAttacker::QNFarmHistoryAttacker() {
    setContentSize({600, 450});
    setTag(kTag);
    setTouchEnabled(true);
    add(ui::ninePatch("farm/bgpopup.png").anchor(0, 0).at(0, 0).size({600, 450}));
    // The title stands inside the frame's top edge, and the rows scroll between it and the bottom edge.
    add(ui::bitmapLabel(ui::text("attackreport"), "fonts/bluefont.fnt").anchor(0.5F, 0.5F).at(300, 402).z(2));
    // If the grid asks for its rows during construction, numberOfCells() answers 0, as battles_ is
    // still empty.
    list_ = add(ui::place(KVGridView::create(this, {640, 360})).at(-20, 20).tag(kListTag));
    list_->setDirection(ScrollDirection::Vertical);
    list_->setVerticalFillOrder(FillOrder::TopDown);
    list_->setIsZoonOnTouch(false);
    list_->setDelegate(this);
    emptyNote_ = add(ui::label(ui::text("emptyhistory"), 26)
                         .color(ui::kBodyNavy)
                         .centeredIn(480, 120)
                         .evenLines()
                         .anchor(0.5F, 0.5F)
                         .at(300, 215)
                         .hidden());
    add(ui::button("farm/exit.png")
            .anchor(0.5F, 0.5F)
            .at(585, 435)
            .scale(0.6F)
            .z(3)
            .onTap(this, &QNFarmHistoryAttacker::exitTouchUpInsideAction));
}

void QNFarmHistoryAttacker::show() {
    open_ = true;
    // Ends a slide that hide() may have begun; it would go on carrying the panel off from the
    // position set below.
    stopAllActions();
    setVisible(true);
    setPosition({160, 120});
    setScale(0);
    runAction(act::sequence(act::scaleTo(0.3F, 1.05F), act::scaleTo(0.1F, 1)));
    reloaddata();
    QNFarmManager::getInstance()->pullFarmBattleHistory(QNFarmManager::myUserId());
}

void QNFarmHistoryAttacker::hide() {
    // open_ starts as true, so the first hide() works without a show(); a repeated one is ignored
    // and does not restart the slide.
    if (!open_) return;
    open_ = false;
    stopAllActions();
    // From x 160 the panel swings back to 120 and then leaves to the right. It is neither removed
    // nor made invisible, which is why show() has to set its position again.
    runAction(act::sequence(act::moveTo(0.1F, {120, 120}), act::moveTo(0.3F, {1500, 120})));
}

void QNFarmHistoryAttacker::reloaddata() {
    // The list is replaced before the reload, because the grid reads the count and the rows from
    // battles_.
    battles_ = QNFarmManager::getInstance()->getFarmBattles();
    list_->reloadData();
    emptyNote_->setVisible(battles_.empty());
}

void QNFarmHistoryAttacker::exitTouchUpInsideAction() {
    ui::playButtonSound();
    hide();
}

Ref<TableViewCell> QNFarmHistoryAttacker::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    // Only a cell that holds a battle row can be reused; any other is replaced, so the lookup by
    // tag below finds a row.
    if (!cell || !cell->getChildByTag<QNFarmBattleItem>(kRowTag)) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<QNFarmBattleItem>().tag(kRowTag).at(30, 15));
    }
    // An index outside the list leaves the cell's content alone instead of reading beyond
    // battles_.
    if (index >= 0 && index < std::ssize(battles_))
        cell->getChildByTag<QNFarmBattleItem>(kRowTag)->setItem(battles_[index]);
    return cell;
}

}  // namespace tovin
