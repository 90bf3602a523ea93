#include "Social/RankingScene.h"

#include "Engine/Services/UserDefault.h"
#include "Network/LuckyBall/LuckyBallMessageFactory.h"
#include "Network/LuckyBall/LuckyBallSubcommand.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHallMessageFactory.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Request/GameProfileMessageFactory.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Support/PlatformHelper.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

using ui::kHeight;
using ui::kWidth;

constexpr int kRowTag = 123;
constexpr int kRows = 10;
constexpr int kFacebookLogin = 2;
// The period tabs stand below the header's KEN coin, and the lists of players end under them.
constexpr float kPeriodRow = 458;
constexpr Point kGridCorner{285, 110};
constexpr float kPlayerGridHeight = kPeriodRow - kGridCorner.y;

// The tiles, in the order of the states from Ngau Cai on.
struct Game {
    const char* key;
    const char* picture;
    Point corner;
    int gameId;
    // Which list kind a players' list of this game is.
    int kind;
};
constexpr Game kGameTiles[] = {
    {"cai", "ranking/caocai.png", {750, 150}, GameId::NgauCai, 3},
    {"rua", "ranking/caorua.png", {920, 150}, GameId::NgauRua, 2},
    {"tlmn", "ranking/tienlenicon.png", {520, 330}, GameId::TienLen, 4},
    {"maubinh", "card/mauthauiconrank.png", {720, 330}, GameId::MauBinh, 5},
    {"loto", "loto/iconrank.png", {920, 330}, GameId::Loto, 6},
    {"luckyball", "luckyball/gl4rank.png", {520, 150}, 0, 7},
};
constexpr int kRidersKind = 1;
// The game-card flags name the tiles in this order.
constexpr int kFlagOrder[] = {1, 0, 2, 3, 4, 5};

List<QNRankingProfile>& listOf(int tag) {
    auto* hall = QNGameHallManager::getInstance();
    switch (tag) {
        case 1: return hall->getTopKenList();
        case 2: return hall->getTopHorseList();
        default: return hall->getTopPlayerList();
    }
}

ui::Builder<Button> tile(const Game& game, const std::string& key) {
    auto button = ui::button(game.picture).anchor(1, 0);
    const Size size = button.node()->getContentSize();
    button.with(ui::label(ui::text(key), 26).outline(ui::kTitleBrown, 2).at(size.width / 2, 22));
    return button;
}

Ref<KVControlCheckBox> periodTab() {
    return ProfileHeader::toggle("UI/newredminibtn_tap.png", "UI/newredminibtn.png").node();
}

// The word beside a period tab, which takes touches as the tab does.
ui::Builder<Button> periodWord(const std::string& key) {
    const auto word = ui::label(ui::text(key), 28).color(ui::kTitleBrown);
    const Size size = word.node()->getContentSize();
    return ui::button("UI/transparent.png").size({size.width + 10, 56}).title(word).anchor(0, 0).noZoom();
}

}  // namespace

void RankingScene::onEnter() {
    MainScene::onEnter();
    setSceneID(SceneId::Shopping);
    addChild(makeRef<RankingLayer>());
}

void RankingScene::keyBackClicked() {
    routes::showMainMenu();
}

void RankingLayer::onEnter() {
    MainLayer::onEnter();
    addFrame();
    addTabs();
    addGames();
    addGrids();
    header_.addTo(*this);
    showChat(0, 40);
    applyGameCardFlags();
    setStatus(Riders);
    selectPeriod(Period::Week);
    sendRequest(GameHallMessageFactory::getTopKenListMessage(1, kRows));
    sendRequest(GameHorseMessageFactory::getTopHorseListMessage(0, kRows));
    askForPlayers(Riders, Period::Week);
}

void RankingLayer::onExit() {
    QNLog::writeLog("killed select room layer\n");
    MainLayer::onExit();
}

void RankingLayer::addFrame() {
    ProfileHeader::addBackdrop(*this);
    add(ui::picture("ranking/rank.png").anchor(0, 1).at(0, kHeight).z(5));
    add(ui::picture("ranking/dottedline.png").at(625, 100));
    add(ui::closeButton().anchor(1, 1).at(kWidth, kHeight).z(5).onTap(this, &RankingLayer::closeTouchUpInsideAction));
    add(ui::button("UI/SS.png").anchor(0, 1).at(250, 600).z(5).onTap(this, &RankingLayer::shareTouchUpInsideAction));
}

void RankingLayer::addTabs() {
    const struct {
        const char* key;
        const char* icon;
        float y;
        std::function<void()> action;
    } tabs[] = {
        {"topken", "ranking/ken1.png", 425, [this] { setStatus(Ken); }},
        {"tophorse", "ranking/tophorse.png", 300, [this] { setStatus(Horses); }},
        {"topplayer", "ranking/topplayer.png", 175, [this] { chooseGame(Riders); }},
        {"topmini", "ranking/minigame.png", 50, [this] { setStatus(Games); }},
    };
    for (int index = 0; const auto& [key, icon, y, action] : tabs) {
        categories_[index] = add(ui::place(ProfileHeader::tab(key, icon)).at(70, y));
        categories_[index]->addHandler(ControlEvent::TouchUpInside, [action] {
            ui::playButtonSound();
            action();
        });
        ++index;
    }
    const char* keys[] = {"week", "month", "topall"};
    for (int index = 0; index < 3; ++index) {
        const auto choose = [this, index] {
            ui::playButtonSound();
            choosePeriod(static_cast<Period>(index));
        };
        const Point place{400 + 150.0F * index, kPeriodRow};
        periods_[index] = add(ui::place(periodTab()).at(place).z(2));
        periods_[index]->addHandler(ControlEvent::TouchUpInside, choose);
        periodWords_[index] = add(periodWord(keys[index]).at(place + Point{62, 2}).z(2).onTap([this, index, choose] {
            periods_[index]->setIsChecked(!periods_[index]->getIsChecked());
            choose();
        }));
    }
}

void RankingLayer::addGames() {
    for (int index = 0; index < kGames; ++index) {
        const Game& game = kGameTiles[index];
        const int state = NgauCai + index;
        tiles_[index] = add(tile(game, game.key).at(game.corner).z(2).onTap([this, state] {
            ui::playButtonSound();
            chooseGame(state);
        }));
        backButtons_[index] = add(tile(game, "back").scale(0.6F).at(kWidth, 0).z(6).onTap([this] {
            ui::playButtonSound();
            setStatus(Games);
        }));
    }
}

void RankingLayer::addGrids() {
    for (int tag = 1; tag <= 3; ++tag) {
        const float height = tag == 3 ? kPlayerGridHeight : 370;
        grids_[tag - 1] = add(ui::place(rankingGrid(this, tag, height)).at(kGridCorner).z(2));
    }
    ownRows_[HorseGrid] = makeRef<KVRankingHorseItem>();
    ownRows_[KenGrid] = makeRef<KVRankingKenItem>();
    ownRows_[PlayerGrid] = makeRef<KVRankingPlayerItem>();
    emptyNotice_ = add(ui::label(ui::text("norank"), 30)
                           .color(ui::kBodyNavy)
                           .box(600, 120, HAlign::Center, VAlign::Center)
                           .at(285 + 340, 110 + 185)
                           .z(3)
                           .hidden());
    for (const auto& row : ownRows_) {
        row->setIndex(0);
        add(ui::place(row).at(285, -20).z(2).hidden());
    }
}

void RankingLayer::setStatus(int state) {
    state_ = state;
    const int category = state == Riders ? 2 : state == Ken ? 0 : state == Horses ? 1 : 3;
    for (int index = 0; index < 4; ++index) {
        categories_[index]->setIsChecked(index == category);
        categories_[index]->setZOrder(index == category ? 2 : 1);
    }
    const bool players = state == Riders || state >= NgauCai;
    grids_[KenGrid]->setVisible(state == Ken);
    grids_[HorseGrid]->setVisible(state == Horses);
    grids_[PlayerGrid]->setVisible(players);
    for (int index = 0; index < kGames; ++index) {
        tiles_[index]->setVisible(state == Games);
        backButtons_[index]->setVisible(state == NgauCai + index);
    }
    for (int index = 0; index < 3; ++index) {
        periods_[index]->setVisible(players);
        periodWords_[index]->setVisible(players);
    }
    showOwnRows();
    showEmptyNotice();
    applyGameCardFlags();
}

// An own row shows only once it holds a ranked entry.
void RankingLayer::showOwnRows() {
    const bool players = state_ == Riders || state_ >= NgauCai;
    ownRows_[KenGrid]->setVisible(state_ == Ken && ownRowReady_[KenGrid]);
    ownRows_[HorseGrid]->setVisible(state_ == Horses && ownRowReady_[HorseGrid]);
    ownRows_[PlayerGrid]->setVisible(players && ownRowReady_[PlayerGrid]);
}

void RankingLayer::showEmptyNotice() {
    const bool players = state_ == Riders || state_ >= NgauCai;
    const int grid = state_ == Ken ? KenGrid : state_ == Horses ? HorseGrid : PlayerGrid;
    const bool listed = state_ == Ken || state_ == Horses || players;
    emptyNotice_->setVisible(listed && answered_[grid] && numberOfCells(*grids_[grid]) == 0);
}

void RankingLayer::applyGameCardFlags() {
    const auto flags = split(QNSetting::getInstance()->getConfigGameCard(), ",", true);
    for (std::size_t place = 0; place < flags.size() && place < std::size(kFlagOrder); ++place) {
        if (flags[place] == "0") tiles_[kFlagOrder[place]]->setVisible(false);
    }
}

void RankingLayer::chooseGame(int state) {
    setStatus(state);
    const int kind = state == Riders ? kRidersKind : kGameTiles[state - NgauCai].kind;
    if (loadedKind_ == kind) return;
    askForPlayers(state, Period::Week);
    selectPeriod(Period::Week);
}

void RankingLayer::choosePeriod(Period period) {
    const int game = categories_[2]->getIsChecked() ? Riders : visibleGame();
    if (game != 0) askForPlayers(game, period);
    selectPeriod(period);
}

void RankingLayer::selectPeriod(Period period) {
    for (int index = 0; index < 3; ++index) {
        const bool chosen = index == static_cast<int>(period);
        periods_[index]->setIsChecked(chosen);
        periods_[index]->setZOrder(chosen ? 5 : 2);
    }
}

// The state whose back button shows, or 0.
int RankingLayer::visibleGame() const {
    for (int index = 0; index < kGames; ++index) {
        if (backButtons_[index]->isVisible()) return NgauCai + index;
    }
    return 0;
}

void RankingLayer::askForPlayers(int state, Period period) {
    showWaiting();
    answered_[PlayerGrid] = false;
    showEmptyNotice();
    if (state == LuckyBall) {
        switch (period) {
            case Period::Week: return sendRequest(LuckyBallMessageFactory::getTopListWeek(1, kRows));
            case Period::Month: return sendRequest(LuckyBallMessageFactory::getTopListMonth(1, kRows));
            case Period::AllTime: return sendRequest(LuckyBallMessageFactory::getTopListAll(1, kRows));
        }
    }
    const int gameId = state == Riders ? GameId::ClassicRace : kGameTiles[state - NgauCai].gameId;
    switch (period) {
        case Period::Week: return sendRequest(GameHallMessageFactory::getTopPlayerWeekListMessage(0, kRows, gameId));
        case Period::Month: return sendRequest(GameHallMessageFactory::getTopPlayerMonthMessage(0, kRows, gameId));
        case Period::AllTime: return sendRequest(GameProfileMessageFactory::getTopPlayerListMessage(0, kRows, gameId));
    }
}

void RankingLayer::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        header_.refreshKen();
    } else if (event.is(MessageCommand::GameHall, HallSubcommand::TopKen)) {
        grids_[KenGrid]->reloadData();
        answered_[KenGrid] = true;
        fillOwnRow(KenGrid, Ken);
    } else if (event.is(MessageCommand::GameHall, HallSubcommand::TopHorses)) {
        grids_[HorseGrid]->reloadData();
        answered_[HorseGrid] = true;
        QNLog::writeLog("count n top horse = %d\n", static_cast<int>(listOf(2).size()));
        fillOwnRow(HorseGrid, Horses);
    } else if (event.is(MessageCommand::GameHall, HallSubcommand::TopPlayersOfWeek) ||
               event.is(MessageCommand::GameHall, HallSubcommand::TopPlayersOfMonth) ||
               event.is(MessageCommand::GameHall, HallSubcommand::TopPlayers)) {
        onPlayers(true);
    } else if (event.is(MessageCommand::LuckyBall) &&
               event.getSubcommand() >= static_cast<int>(LuckyBallSubcommand::TopOfAllTime) &&
               event.getSubcommand() <= static_cast<int>(LuckyBallSubcommand::TopOfWeek)) {
        onPlayers(false);
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::UserMessage)) {
        onPrivateMessage();
    }
}

void RankingLayer::onPlayers(bool replaceGrid) {
    if (categories_[2]->getIsChecked()) {
        loadedKind_ = kRidersKind;
    } else if (const int game = visibleGame()) {
        loadedKind_ = kGameTiles[game - NgauCai].kind;
    }
    if (replaceGrid) {
        const bool shown = grids_[PlayerGrid]->isVisible();
        grids_[PlayerGrid]->removeFromParent();
        grids_[PlayerGrid] =
            add(ui::place(rankingGrid(this, 3, kPlayerGridHeight)).at(kGridCorner).z(2).visible(shown));
    } else {
        grids_[PlayerGrid]->reloadData();
    }
    answered_[PlayerGrid] = true;
    fillOwnRow(PlayerGrid, Riders);
    dismissWaiting();
}

void RankingLayer::fillOwnRow(Grid grid, State /*shownIn*/) {
    const auto& list = listOf(grid + 1);
    showEmptyNotice();
    if (list.empty()) return;
    const auto& mine = list.back();
    ownRowReady_[grid] = mine->getRank() != -1;
    if (ownRowReady_[grid]) ownRows_[grid]->setProfile(mine.get());
    showOwnRows();
}

int RankingLayer::numberOfCells(TableView& table) {
    const auto count = static_cast<int>(listOf(table.getTag()).size());
    return std::max(count - 1, 0);
}

Ref<TableViewCell> RankingLayer::cellAtIndex(TableView& table, int index) {
    Ref<TableViewCell> cell = table.dequeueCell();
    if (!cell) {
        cell = makeRef<TableViewCell>();
        Ref<KVRankingItem> row;
        switch (table.getTag()) {
            case 1: row = makeRef<KVRankingKenItem>(); break;
            case 2: row = makeRef<KVRankingHorseItem>(); break;
            default: row = makeRef<KVRankingPlayerItem>(); break;
        }
        cell->add(ui::place(row).tag(kRowTag));
    }
    auto* row = cell->getChildByTag<KVRankingItem>(kRowTag);
    const auto& entry = listOf(table.getTag()).at(index);
    auto* player = dynamic_cast<KVRankingPlayerItem*>(row);
    if (player && backButtons_[LuckyBall - NgauCai]->isVisible()) {
        player->setProfileBall(entry.get(), index + 1);
    } else {
        row->setIndex(index + 1);
        row->setProfile(entry.get());
    }
    return cell;
}

void RankingLayer::shareTouchUpInsideAction() {
    const int login = UserDefault::getInt("sharelogin");
    PlatformHelper::getInstance()->shareSS(QNFileCacheManager::getInstance()->saveScreenshot(),
                                           login == kFacebookLogin);
}

void RankingLayer::closeTouchUpInsideAction() {
    ui::playButtonSound();
    routes::showMainMenu();
}

}  // namespace tovin
