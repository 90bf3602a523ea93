/*
 * Fills the two pickers from constant tables and starts the game that is tapped. A table entry
 * joins a picture and a title key to a static handler, and onEnter makes a button of it. The race
 * and table handlers go through choose, which changes the current game and opens its room list;
 * the lucky ball instead picks a screen by the number of its tournaments. For the table games, the
 * server's configuration decides which buttons are visible and where the counting game stands.
 */
#include "Rooms/GamePicker.h"

#include <array>
#include <cstdlib>

#include "Network/LuckyBall/LuckyBallManager.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Rooms/RoomWidgets.h"
#include "Screen/Routes.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr Color kTitleColor{70, 24, 13};

// The action is a plain function pointer, which a constexpr table can hold; this is why the
// handlers are static and need no dialog instance.
struct RaceMode {
    void (*action)();
    const char* titleKey;
    const char* picture;
    Point place;
    float titleAnchorY;
};

constexpr std::array<RaceMode, 3> kRaceModes{{
    {HorseGame::classicTouchUpInsideAction, "classic", "UI/classic.png", {480, 200}, 3.1F},
    {HorseGame::crazyTouchUpInsideAction, "crazy", "UI/crazy.png", {672, 425}, 3.6F},
    {HorseGame::VIPTouchUpInsideAction, "degree", "UI/Bilnaire.png", {290, 400}, 2.8F},
}};

// The fields of the game-card configuration.
enum class Flag : std::size_t { NgauRua, NgauCai, TienLen, MauBinh, Loto, LuckyBall };

struct TableGame {
    void (*action)();
    const char* titleKey;
    const char* picture;
    Flag flag;
    Point place;
    float titleSize;
    // The title stands at the bottom of a box this high, centred on the picture.
    float titleBoxHeight;
};

// Seven games share six flags: both Tien Len entries depend on the same field. The first and last
// entries also share the place {480, 180}, which MiniGame::onEnter sorts out. Keep the array's
// size equal to the number of rows, since a missing row would be filled with a null action and
// picture.
constexpr std::array<TableGame, 7> kTableGames{{
    {MiniGame::ruaTouchUpInsideAction, "rua", "UI/ngaurua.png", Flag::NgauRua, {480, 180}, 30, 250},
    {MiniGame::caiTouchUpInsideAction, "cai", "UI/ngaucai.png", Flag::NgauCai, {800, 150}, 30, 200},
    {MiniGame::tienlenTouchUpInsideAction, "tlmn", "card/tienlenicon.png", Flag::TienLen, {480, 450}, 25, 200},
    {MiniGame::maubinhTouchUpInsideAction, "maubinh", "card/mauthauicon.png", Flag::MauBinh, {800, 430}, 25, 170},
    {MiniGame::lotoTouchUpInsideAction, "loto", "loto/logo2.png", Flag::Loto, {160, 450}, 25, 210},
    {MiniGame::luckyballTouchUpInsideAction, "luckyball", "luckyball/gl4.png", Flag::LuckyBall, {160, 170}, 25, 210},
    {MiniGame::tienlendlTouchUpInsideAction, "tldl", "card/demlaicon.png", Flag::TienLen, {480, 180}, 25, 240},
}};

// The counting game takes Ngau Rua's place only when that is free.
constexpr Point kCountingBesideNgauRua{640, 310};

// A game that the configuration does not reach is offered.
bool isOffered(Flag flag) {
    // The enum's order is the order of the comma-separated fields. With "1,0", NgauRua at index 0
    // is offered, NgauCai at index 1 is not, and Loto at index 4 lies past the end and is offered.
    // A field that does not start with a number reads as 0 and hides its game.
    const auto fields = split(QNSetting::getInstance()->getConfigGameCard(), ",", true);
    const auto index = static_cast<std::size_t>(flag);
    return index >= fields.size() || std::strtol(fields[index].c_str(), nullptr, 10) != 0;
}

}  // namespace

GamePicker::GamePicker() {
    setFill(kBlack.withAlpha(185));
}

bool GamePicker::onTouchBegan(Touch& /*touch*/) {
    if (!isVisible()) return false;
    removeFromParent();
    return true;
}

ui::Builder<Label> GamePicker::title(const std::string& key, float size) {
    return ui::label(ui::text(key), size).color(kTitleColor);
}

// The old channels and rooms are cleared before the new request, so that the list screen does not
// start from the previous game's rooms. The game id is stored before that screen is opened.
void GamePicker::choose(int gameId) {
    ui::playButtonSound();
    QNGameHallManager::getInstance()->clearChannelList();
    QNGameHallManager::getInstance()->clearRoomList();
    QNSetting::getInstance()->setGameID(gameId);
    rooms::requestRoomLists(gameId);
    routes::showRoomList(gameId);
}

void HorseGame::onEnter() {
    GamePicker::onEnter();
    for (const RaceMode& mode : kRaceModes) {
        add(ui::button(mode.picture)
                .title(title(mode.titleKey, 30))
                .titleAnchor(0.5F, mode.titleAnchorY)
                .at(mode.place)
                .onTap(mode.action));
    }
    // The horse list is requested only while none is held, so reopening the dialog after a reply
    // costs no further request.
    if (QNHorseManager::getInstance()->getHorseMetas().empty()) {
        sendRequest(GameHorseMessageFactory::getHorseInShopListMesage());
    }
}

void MiniGame::onEnter() {
    GamePicker::onEnter();
    // With game cards switched off the dialog stays empty, but a touch or the back key still
    // closes it.
    if (!QNSetting::getInstance()->getGamecard()) return;
    for (const TableGame& game : kTableGames) {
        // The handler's address identifies the counting game. If Ngau Rua is offered too, the
        // button moves from {480, 180} to {640, 310} so that the two do not overlap.
        const bool displaced = game.action == tienlendlTouchUpInsideAction && isOffered(Flag::NgauRua);
        add(ui::button(game.picture)
                .title(
                    title(game.titleKey, game.titleSize).box(220, game.titleBoxHeight, HAlign::Center, VAlign::Bottom))
                .at(displaced ? kCountingBesideNgauRua : game.place)
                .visible(isOffered(game.flag))
                .onTap(game.action));
    }
}

// Leaves the current game id and the room lists alone, unlike choose. No tournament gives a toast,
// a single one opens its matches directly, and two or more open the screen to choose from.
void MiniGame::luckyballTouchUpInsideAction() {
    ui::playButtonSound();
    const std::vector<int> tournaments = LuckyBallManager::getInstance()->getAllKeysTournament();
    if (tournaments.empty()) {
        QNSetting::getInstance()->postToast(ui::text("warningball"));
    } else if (tournaments.size() == 1) {
        routes::showLuckyBallMatches(tournaments.front());
    } else {
        routes::showLuckyBall();
    }
}

}  // namespace tovin
