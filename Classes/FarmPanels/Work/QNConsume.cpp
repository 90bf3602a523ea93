/*
 * Keeps two lists, the spare horses and the chosen ones, and moves a horse from one to the other
 * on each accepted tap, after which both rows and the totals are brought up to date. Both rows
 * share one data source and delegate, told apart by the table's tag. Done checks the fame, sends
 * the chosen horses and remembers their ids in fed_. The reply then settles the attack team, reads
 * the spare horses again and refreshes the main horse before the totals are worked out from it.
 */
#include "FarmPanels/Work/QNConsume.h"

#include <algorithm>
#include <ranges>

#include "Engine/Scene/Action.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNSettingFarm.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/MessageCommand.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Subcommands.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kRowTag = 1;
constexpr Color kBrown{133, 70, 44};
constexpr const char* kPickSound = "farm/sound/mp3/pick_item.mp3";

bool holds(const List<GameHorseProfile>& horses, std::int64_t horseId) {
    return std::ranges::any_of(horses, [&](const auto& horse) { return horse->horseId == horseId; });
}

}  // namespace

QNConsume::QNConsume(std::int64_t mainHorseId) : mainHorseId_(mainHorseId) {}

// Walks the stored keys backwards and skips a key that yields no horse, so the result holds no
// null entries and its readers can use each horse directly.
List<GameHorseProfile> QNConsume::newestFirst() {
    auto& horses = QNHorseManager::getInstance()->getUserHorses();
    List<GameHorseProfile> newest;
    for (const auto& key : std::views::reverse(horses.keys())) {
        if (auto horse = horses.find(key)) newest.push_back(horse);
    }
    return newest;
}

void QNConsume::onEnter() {
    DialogLayer::onEnter();
    add(ui::ninePatch("farm/bgpopup.png").size({600, 500}).anchor(0.5F, 0.5F).at(ui::kCenter));
    add(ui::label(ui::text("consume"), 32).color(ui::kTitleBrown).anchor(0.5F, 0.5F).at(480, 540));
    // Read before the grids exist, because they ask this dialog for their number of cells.
    readCandidates();
    mainHorseView_ = add(ui::make<QNHorseConsume>().anchor(0, 0).at(190, 335).scale(0.8F));
    // No level-up effect on opening; this also sets the level and exp base that calculaLevel()
    // counts from.
    refreshMainHorse(false);
    addTotals();

    candidateList_ = add(ui::place(KVGridView::create(this, {600, 300})).at(180, 75).tag(kCandidateListTag));
    candidateList_->setDirection(ScrollDirection::Horizontal);
    candidateList_->setDelegate(this);
    chosenList_ = add(ui::place(KVGridView::create(this, {480, 120})).at(352, 400).tag(kChosenListTag));
    chosenList_->setDirection(ScrollDirection::Horizontal);
    chosenList_->setDelegate(this);
    reloadLists();

    add(ui::button("farm/exit.png").anchor(0.5F, 0.5F).at(765, 555).scale(0.6F).z(3).onTap([this] {
        ui::playButtonSound();
        hide();
    }));
    doneButton_ = add(ui::button("farm/done.png")
                          .anchor(0.5F, 0.5F)
                          .at(700, 110)
                          .z(3)
                          .onTap(this, &QNConsume::doneTouchUpInsideAction));
    emptyLabel_ = add(ui::label(ui::text("emptyconsume"), 25)
                          .color(kBrown)
                          .centeredIn(560, 80)
                          .evenLines()
                          .anchor(0.5F, 0.5F)
                          .at(480, 225));
    emptyLabel_->setVisible(candidates_.empty());
}

void QNConsume::addTotals() {
    // Places an icon and its number 25 to the right of it, and returns the label so that
    // calculaLevel() can rewrite it. The fame icon at 385 thus has its text starting at 410.
    const auto total = [&](const char* picture, float scale, float x, const char* start) {
        add(ui::picture(picture).anchor(0.5F, 0.5F).at(x, 365).scale(scale));
        return add(ui::label(start, 24).color(ui::kBodyNavy).anchor(0, 0.5F).at(x + 25, 365));
    };
    fameLabel_ = total("farm/star.png", 0.6F, 385, "-0");
    levelLabel_ = total("UI/horselvl.png", 0.6F, 510, "+0");
    expLabel_ = total("UI/horsepower.png", 0.8F, 635, "+0");
}

// Needs onEnter() to have built the candidate row. The row is emptied here and filled again when
// the MyHorses message arrives; the dialog meanwhile grows a little past full size and settles
// back.
void QNConsume::show() {
    candidates_.clear();
    candidateList_->reloadData();
    setScale(0);
    runAction(act::sequence(act::scaleTo(0.3F, 1.05F), act::scaleTo(0.1F, 1)));
}

void QNConsume::readCandidates() {
    candidates_.clear();
    for (const auto& horse : newestFirst()) {
        // A negative equipIndex marks a horse that is not equipped. Horses already chosen are left
        // out as well, so none stands in both rows after a reading.
        const bool spare = horse->equipIndex < 0 && horse->horseId != mainHorseId_;
        if (spare && !holds(chosen_, horse->horseId)) candidates_.push_back(horse);
    }
}

void QNConsume::reloadLists() {
    candidateList_->reloadData();
    chosenList_->reloadData();
}

void QNConsume::refreshMainHorse(bool levelledUp) {
    const auto main = QNHorseManager::getInstance()->getUserHorse(mainHorseId_);
    // A main horse that has gone keeps the dialog as it was.
    if (!main) return;
    mainHorseView_->setHorse(*main);
    if (levelledUp) mainHorseView_->consume();
    mainLevel_ = main->level;
    mainBaseExp_ = main->expLevelStart;
}

// The chosen row has its four cells even when nothing is chosen, so that the empty slots are drawn
// too.
int QNConsume::numberOfCells(TableView& table) {
    return table.getTag() == kChosenListTag ? kMostChosen : static_cast<int>(candidates_.size());
}

Size QNConsume::cellSize(TableView& table, int /*index*/) {
    return table.getTag() == kChosenListTag ? Size{100, 120} : Size{220, 300};
}

Ref<TableViewCell> QNConsume::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    const bool chosenRow = table.getTag() == kChosenListTag;
    // A list fills cells once before it knows which list it is: such a cell may hold the other kind of row.
    const bool fits = cell && (chosenRow ? cell->getChildByTag<QNHorseConsumeSelect>(kRowTag) != nullptr
                                         : cell->getChildByTag<QNHorseConsume>(kRowTag) != nullptr);
    if (!fits) {
        cell = makeRef<TableViewCell>();
        if (chosenRow) {
            cell->add(ui::make<QNHorseConsumeSelect>().tag(kRowTag).at(0, 10));
        } else {
            cell->add(ui::make<QNHorseConsume>().tag(kRowTag).at(10, 45));
        }
    }
    if (chosenRow) {
        auto* slot = cell->getChildByTag<QNHorseConsumeSelect>(kRowTag);
        if (!slot) return cell;
        // With two horses chosen, cells 0 and 1 show them and cells 2 and 3 are emptied. A reused
        // cell has to be cleared explicitly, or it would keep its former horse.
        if (index < std::ssize(chosen_)) {
            slot->setHorse(static_cast<int>(chosen_[index]->horseId), chosen_[index]->metaId);
        } else {
            slot->setHorse(-1, 0);
        }
    } else if (auto* row = cell->getChildByTag<QNHorseConsume>(kRowTag)) {
        row->setHorseConsume(*candidates_[index]);
    }
    return cell;
}

// Moves the tapped horse to the other list. The index is checked against the list as it is now,
// and a fifth horse is refused without a sound.
void QNConsume::tableCellTouched(TableView& table, TableViewCell& cell) {
    const int index = cell.getIdx();
    if (table.getTag() == kCandidateListTag) {
        if (index < 0 || index >= std::ssize(candidates_) || std::ssize(chosen_) >= kMostChosen) return;
        QNSetting::getInstance()->playEffect(kPickSound);
        // Added to the new list before it is erased from the old one, since the erase shifts the
        // entries and the index would then name another horse.
        chosen_.push_back(candidates_[index]);
        candidates_.erase(candidates_.begin() + index);
    } else {
        if (index < 0 || index >= std::ssize(chosen_)) return;
        QNSetting::getInstance()->playEffect(kPickSound);
        // The horse goes to the end of the row; it takes its newest-first place again at the next
        // readCandidates().
        candidates_.push_back(chosen_[index]);
        chosen_.erase(chosen_.begin() + index);
    }
    reloadLists();
    calculaLevel();
}

// Starts from zero on each call, so it can be repeated after a tap or a reply without counting a
// horse twice. Three chosen horses that cost 2 fame each show -6. A horse without meta data adds
// nothing.
void QNConsume::calculaLevel() {
    gainExp_ = 0;
    fameCost_ = 0;
    for (const auto& horse : chosen_) {
        const auto meta = QNHorseManager::getInstance()->getHorseMeta(horse->metaId);
        if (!meta) continue;
        gainExp_ += meta->getConsumedExp();
        fameCost_ += meta->getConsumedTime();
    }
    // The lower bound of 0 keeps the label from promising a negative number of levels.
    gainLevels_ = std::max(0, QNSettingFarm::levelFormExp(mainBaseExp_ + gainExp_) - mainLevel_);
    levelLabel_->setString("+" + std::to_string(gainLevels_));
    expLabel_->setString("+" + std::to_string(std::max<std::int64_t>(gainExp_, 0)));
    fameLabel_->setString("-" + std::to_string(std::max(fameCost_, 0)));
}

void QNConsume::doneTouchUpInsideAction() {
    ui::playButtonSound();
    // Compares with the cost that calculaLevel() last stored. Having exactly enough fame passes;
    // too little leaves the choice untouched, so the player can take horses out again.
    if (QNProfileManager::getInstance()->getMyProfile()->getFamePoint() < fameCost_) {
        QNSetting::getInstance()->postToast(ui::text("notfamepoint"));
        return;
    }
    sendRequest(GameHorseMessageFactory::combineHorseMessage(mainHorseId_, chosen_));
    // The ids are copied after the request is built and before the choice is cleared, because the
    // reply needs them once chosen_ is empty.
    fed_.clear();
    for (const auto& horse : chosen_) fed_.push_back(horse->horseId);
    chosen_.clear();
    chosenList_->reloadData();
}

void QNConsume::onProcessReceive(const SceneEvent& event) {
    // A fresh list of horses refills the candidates; the chosen ones stay chosen, and
    // readCandidates() leaves them out.
    if (event.is(MessageCommand::GameHall, HallSubcommand::MyHorses)) {
        readCandidates();
        reloadLists();
        dismissWaiting();
        return;
    }
    if (!event.is(MessageCommand::GameHall, HallSubcommand::CombineHorse)) return;
    const auto* done = event.getObject<QNBool>();
    // A reply without a value counts as a failure.
    const bool success = done && done->getValue();
    if (success) {
        // A horse that was fed cannot attack any more.
        auto* farm = QNFarmManager::getInstance();
        for (const auto horseId : fed_) {
            // A horse leaves the attack team just when it is gone from the player's horses, so one
            // that is still owned keeps its place.
            if (!QNHorseManager::getInstance()->getUserHorse(horseId)) farm->removeAttackHorse(horseId);
        }
    }
    fed_.clear();
    // This runs after a failure too: the choice was cleared on sending, so horses still owned and
    // spare turn up among the candidates again.
    readCandidates();
    reloadLists();
    // Comes before calculaLevel(), which counts from the level and exp base stored here. The
    // effect plays just on success.
    refreshMainHorse(success);
    calculaLevel();
}

}  // namespace tovin
