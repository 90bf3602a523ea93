#include "Social/RankingFarmLayer.h"

#include "Network/Farm/FarmMessageCode.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/Farm/QNFarmMessageFactory.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameProfileMessageFactory.h"
#include "Network/Subcommands.h"
#include "Social/ProfileHeader.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

constexpr int kRowTag = 123;
constexpr int kRows = 10;

const tovin::List<QNRankingProfile>& listOf(int tag) {
    switch (tag) {
        case 1: return QNFarmManager::getInstance()->getTopBattlePointList();
        case 2: return QNFarmManager::getInstance()->getTopEventList();
        default: return QNGameHallManager::getInstance()->getTopFamePointList();
    }
}

// The score that each list shows, with its picture.
void showFarmScore(KVRankingPlayerItem& row, int tag) {
    switch (tag) {
        case 1: return row.setTopDefen();
        case 2: return row.setTopEventFarm();
        default: return row.setTopBattle();
    }
}

}  // namespace

void RankingFarmLayer::onEnter() {
    DialogLayer::onEnter();
    add(ui::picture("farm/bgpopup.png").at(ui::kCenter).z(1));
    title_ = add(ui::bitmapLabel("", "fonts/bluefont.fnt", 800).anchor(0.6F, 0).at(480, 520).z(2));
    add(ui::picture("ranking/dottedline.png").at(480, 165).z(1));
    for (int tag = 1; tag <= 3; ++tag) grids_[tag - 1] = add(ui::place(rankingGrid(this, tag)).at(160, 170).z(2));
    addTabs();
    add(ui::button("farm/exit.png").at(830, 570).z(3).onTap([this] {
        ui::playButtonSound();
        removeFromParent();
    }));
    for (auto& row : ownRows_) {
        row = add(ui::make<KVRankingPlayerItem>().at(160, 40).z(2).hidden());
        row->setIndex(0);
    }
    setStatus(Defence);
    tabs_[Event - 1]->setVisible(false);

    sendRequest(QNFarmMessageFactory::getTopBattlePointListMessage(0, kRows));
    sendRequest(GameProfileMessageFactory::getTopFamePointPlayerListMessage(0, kRows));
    sendRequest(QNFarmMessageFactory::getTopEventListMessage(0, kRows));
    showWaiting();
}

void RankingFarmLayer::onExit() {
    QNLog::writeLog("killed select room layer\n");
    DialogLayer::onExit();
}

void RankingFarmLayer::addTabs() {
    const struct {
        const char* on;
        const char* off;
        float y;
    } tabs[] = {
        {"farm/attack_select.png", "farm/attack.png", 300},
        {"farm/icondefen_select.png", "farm/icondefen.png", 425},
        {"farm/eventicon_select.png", "farm/eventicon.png", 175},
    };
    for (int index = 0; index < 3; ++index) {
        tabs_[index] = add(ProfileHeader::toggle(tabs[index].on, tabs[index].off).at(60, tabs[index].y).z(2));
        tabs_[index]->addHandler(ControlEvent::TouchUpInside, [this, index] {
            ui::playButtonSound();
            setStatus(index + 1);
        });
    }
}

void RankingFarmLayer::setStatus(int state) {
    state_ = state;
    for (int index = 0; index < 3; ++index) {
        tabs_[index]->setIsChecked(index + 1 == state);
        tabs_[index]->setZOrder(index + 1 == state ? 2 : 0);
    }
    auto* farm = QNFarmManager::getInstance();
    switch (state) {
        case Attack: title_->setString(ui::text("topattack")); break;
        case Defence: title_->setString(ui::text("topdefen")); break;
        default: title_->setString(langeString(farm->getEventNameVi(), farm->getEventNameEn())); break;
    }
    grids_[AttackList]->setVisible(state == Attack);
    grids_[DefenceList]->setVisible(state == Defence);
    grids_[EventList]->setVisible(state == Event);
    showOwnRows();
}

void RankingFarmLayer::showOwnRows() {
    ownRows_[AttackList]->setVisible(state_ == Attack && ownRowReady_[AttackList]);
    ownRows_[DefenceList]->setVisible(state_ == Defence && ownRowReady_[DefenceList]);
    ownRows_[EventList]->setVisible(state_ == Event && ownRowReady_[EventList]);
}

void RankingFarmLayer::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::GameHall, FarmMessageCode::GET_TOP_BATTLE_POINT_LIST)) {
        grids_[DefenceList]->reloadData();
        fillOwnRow(DefenceList);
    } else if (event.is(MessageCommand::GameHall, FarmMessageCode::GET_TOP_EVENT_LIST)) {
        grids_[EventList]->reloadData();
        if (listOf(2).size() <= 1) return;
        fillOwnRow(EventList);
        if (!tabs_[Event - 1]->isVisible()) {
            tabs_[Event - 1]->setVisible(true);
            tabs_[Event - 1]->setIsChecked(false);
            tabs_[Event - 1]->setZOrder(0);
        }
    } else if (event.is(MessageCommand::GameHall, HallSubcommand::TopFamePoints)) {
        grids_[AttackList]->reloadData();
        fillOwnRow(AttackList);
        dismissWaiting();
    }
}

void RankingFarmLayer::fillOwnRow(List list) {
    const auto& entries = listOf(list + 1);
    if (entries.empty()) return;
    const auto& mine = entries.back();
    ownRowReady_[list] = mine->getRank() != -1;
    if (ownRowReady_[list]) {
        ownRows_[list]->setProfile(mine.get());
        showFarmScore(*ownRows_[list], list + 1);
    }
    showOwnRows();
}

int RankingFarmLayer::numberOfCells(TableView& table) {
    return std::max(static_cast<int>(listOf(table.getTag()).size()) - 1, 0);
}

Ref<TableViewCell> RankingFarmLayer::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        cell->add(ui::make<KVRankingPlayerItem>().tag(kRowTag))->setTopFarm();
    }
    auto* row = cell->getChildByTag<KVRankingPlayerItem>(kRowTag);
    row->setIndex(index + 1);
    row->setProfile(listOf(table.getTag()).at(index).get());
    showFarmScore(*row, table.getTag());
    return cell;
}

}  // namespace tovin
