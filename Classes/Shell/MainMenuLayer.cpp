/*
 * Builds the lobby on entry, keeps its widgets up to date and restarts the client when the reload
 * file asks for it. onEnter creates the widgets in an order that later steps rely on, then sends
 * requests and starts two downloads. Network answers reach onProcessReceive, which mostly has the
 * widget concerned read its manager again, while the downloads end in onHttpRequestCompleted. Two
 * flags steer this: wheelOpen_ holds back balance changes, and reloading_ marks a logout that the
 * lobby itself began.
 */
#include "Shell/MainMenuLayer.h"

#include "Animation/MapObjects.h"
#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVControlLabelStroke.h"
#include "CustomControl/QNListChat.h"
#include "Network/LuckyBall/LuckyBallManager.h"
#include "Network/LuckySpin/LSSpin.h"
#include "Network/Manager/QNChatManager.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNHorseManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Market/MarketSubcommand.h"
#include "Network/Market/QNMarketManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Network/Request/GameHallMessageFactory.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Network/Subcommands.h"
#include "Screen/Routes.h"
#include "Shell/KVAvatarProfile.h"
#include "Shell/LoadingScene.h"
#include "Shell/Login.h"
#include "Support/Endpoints.h"
#include "Support/HttpDowndload.h"
#include "Support/PlatformHelper.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kInviteEventId = 1;
constexpr float kLogoutPatienceSeconds = 3;

// Index of the last global chat line for the current game: 5 messages give 4, and an empty history
// gives -1. It depends on the game ID, which askForRooms sets before addChats takes the first
// value.
int newestChatLine() {
    const int gameId = QNSetting::getInstance()->getGameID();
    return static_cast<int>(QNChatManager::getInstance()->getGlobalChatMessages(gameId).size()) - 1;
}

bool isProfile(const SceneEvent& event) {
    // The game profile is known by its subcommand under either command.
    return event.is(MessageCommand::Profile, ProfileSubcommand::Profile) ||
           event.is(MessageCommand::Profile, HallSubcommand::GameProfile) ||
           event.is(MessageCommand::GameHall, HallSubcommand::GameProfile);
}

bool isProfileChange(const SceneEvent& event) {
    using enum ProfileSubcommand;
    return std::ranges::any_of(std::array{UpdateProfile, ChangePassword, UpdateEmail, UploadAvatar, KenChanged},
                               [&](ProfileSubcommand change) { return event.is(MessageCommand::Profile, change); });
}

}  // namespace

MainMenuLayer::MainMenuLayer() {
    // Asked for only while no tournament keys are held, so a lobby entered again with keys at hand
    // sends nothing.
    if (LuckyBallManager::getInstance()->getAllKeysTournament().empty()) start_up::askForLuckyBall();
}

// Defined here because the header only declares some of the widget classes that the Ref members
// point to, while this file includes them in full.
MainMenuLayer::~MainMenuLayer() = default;

void MainMenuLayer::onEnter() {
    MainLayer::onEnter();
    // Made without a parent and kept alive by the Ref until addBuilding hangs it on the inventory
    // building. It must exist before addFair, which asks it for its parent. On a map without an
    // inventory it stays off the screen, yet the calls that show or hide it still work.
    giftIcon_ = ui::picture("market/gifticon.png").at(200, 100).hidden().node();
    giftIcon_->runAction(ui::pulse(1.2F, 0.8F, 0.5F));
    refreshGiftIcon();

    std::string mapPath =
        QNFileCacheManager::getInstance()->getPathMainTMXFromID(QNSetting::getInstance()->getMainID());
    Ref<TileMap> map = TileMap::create(mapPath);
    if (!map || !map->hasObjectGroup("button")) {
        // A broken download must not leave the lobby without its buttons.
        mapPath = QNFileCacheManager::getInstance()->getPathMainTMXFromID(0);
        // The path changes along with the map, because the building pictures and decorations are
        // looked up from it.
        map = TileMap::create(mapPath);
    }
    // Should map 0 fail to load as well, the scenery and buildings are left out and the fixed
    // controls still appear.
    if (map) addFair(map, mapPath);
    addBottomControls();
    // At z 2 this decoration lies above the captions at 1, whereas addFair puts the map at -2 and
    // its first decoration at -1.
    if (map) addChild(makeDecoration(*map, "deco2", mapPath), 2);
    addCornerButtons();

    // Has to run before addChats, since it sets the game ID by which the chat history is counted.
    // showDailyNews in turn needs the event animation that addBottomControls made.
    askForRooms();
    PlatformHelper::getInstance()->updateKEN();
    showDailyNews();
    addSideButtons();
    addChats();

    sendRequest(FriendMessageFactory::syncFriendListOnlineStatusMessage());
    // The horse list is kept by its manager, so it is requested only while that is empty.
    if (QNHorseManager::getInstance()->getHorseMetas().empty()) {
        sendRequest(GameHorseMessageFactory::getHorseInShopListMesage());
    }
    // Both files report to the same method, which tells them apart by the tag given here.
    for (const remote_config::File file : {remote_config::kMaps, remote_config::kReload}) {
        HttpDowndload::download(resourceURL(file.path), this, &MainMenuLayer::onHttpRequestCompleted, file.tag);
    }
}

void MainMenuLayer::addBottomControls() {
    add(ui::button("UI/social.png")
            .pressed("UI/social_tap.png")
            .anchor(0, 0)
            .at(10, -10)
            .onTap(this, &MainMenuLayer::socialTouchUpInsideAction));
    add(ui::button("UI/setting.png")
            .pressed("UI/setting_tap.png")
            .anchor(1, 0)
            .at(ui::kWidth - 10, 0)
            .onTap(this, &MainMenuLayer::settingTouchUpInsideAction));
    player_ = add(ui::make<KVAvatarProfile>().anchor(0.5, 0).at(ui::kCenter.x, 10));
    refreshPlayer();
    eventAnimation_ = add(ui::animation("GameAnimation/newanim.json", "GameAnimation/newanim.atlas")
                              .at(220, 45)
                              .z(2)
                              .looping("animation")
                              .hidden());
}

void MainMenuLayer::addCornerButtons() {
    kenButton_ = add(ui::button("UI/Ken_add_big.png").at(900, 590).onTap(this, &MainMenuLayer::kenTouchUpInsideAction));
    add(ui::button("UI/contact.png")
            .scale(0.7F)
            .noZoom()
            .at(900, 480)
            .onTap(this, &MainMenuLayer::feedbackTouchUpInsideAction));
}

// These are tabs, of which only one end reaches into the screen.
void MainMenuLayer::addSideButtons() {
    spinButton_ = add(ui::button("UI/red_tap.png")
                          .with(ui::picture("luckywheel/turnleft.png").at(200, 38))
                          .anchor(0, 0.5)
                          .at(-135, 250)
                          .z(5)
                          .onTap(this, &MainMenuLayer::openSpinTouchUpInsideAction));
    freeSpins_ = add(ui::label("0", 40).anchor(0, 0.5).at(10, 255).z(5));
    refreshFreeSpins();
    // Shown when the stored number is above the client version: with version 71, a 72 shows the
    // button and a 71 hides it. Both the button and the counter must exist by now, as
    // showSpinButton switches them together.
    showSpinButton(QNSetting::getInstance()->getDisableDoiThuong() > remote_config::kClientVersion);

    rankingButton_ = add(ui::button("UI/red_tap.png")
                             .title(ui::label(ui::text("rank"), 40))
                             .titleAnchor(1.1F, 0.35F)
                             .with(ui::picture("ranking/goldcup.png").at(0, 45))
                             .anchor(1, 0.5)
                             .at(1078, 300)
                             .z(5)
                             .onTap(this, &MainMenuLayer::openRankingTouchUpInsideAction));
    add(ui::button("UI/red_tap.png")
            .anchor(0, 0.5)
            .at(-135, 350)
            .z(5)
            .hidden()
            .onTap(this, &MainMenuLayer::openAuctionTouchUpInsideAction));
}

void MainMenuLayer::addChats() {
    chatButton_ = add(ui::button("UI/Messagebtn.png")
                          .anchor(0, 0.5)
                          .at(0, 600)
                          .onTap(this, &MainMenuLayer::chatboxTouchUpInsideAction));
    globalChat_ = add(ui::place(QNListChat::create()).at(0, 150).z(5));
    globalChat_->setDelegate(this);
    globalChat_->hideChat();
    showChat(0, 530);
    // The button pulses on entry whatever the history holds. The line count stored next is the
    // baseline from which refreshGlobalChat notices a change.
    newChat();
    lastChatSeen_ = newestChatLine();
}

void MainMenuLayer::askForRooms() {
    // Both lists are emptied before new ones are requested, so that no channels or rooms of an
    // earlier visit remain while the answers are under way.
    QNGameHallManager::getInstance()->clearChannelList();
    QNGameHallManager::getInstance()->clearRoomList();
    QNSetting::getInstance()->setGameID(GameId::ClassicRace);
    start_up::chooseRace();
    sendRequest(GameHallMessageFactory::getChannelList());
    sendRequest(GameHallMessageFactory::getAllRoomListMessage(1, 0));
}

void MainMenuLayer::showDailyNews() {
    const int userId = QNProfileManager::getInstance()->getMyProfile()->getUserId();
    // A day is new only to the first who asks, so it is asked once for the badge and the task.
    const bool newDay = QNSetting::getInstance()->isNewDay(userId);
    eventAnimation_->setVisible(QNSetting::getInstance()->getNewEvent(userId) || newDay);

    const List<QNGameEvent>& events = QNGameHallManager::getInstance()->getEventList();
    // The task opens only on a new day and only if the invite event is in the list already held at
    // this moment.
    if (newDay && std::ranges::count(events, kInviteEventId, &QNGameEvent::getEventId) > 0) {
        routes::openDailyInviteTask(*this);
    }
}

// The first matching branch wins. A profile change that comes while the wheel is open matches none
// and is dropped here; onSpinClose makes up for it by reading the profile again.
void MainMenuLayer::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::GameHall, MarketSubcommand::ListGifts)) {
        refreshGiftIcon();
    } else if (isProfile(event)) {
        refreshPlayer();
    } else if (isProfileChange(event) && !wheelOpen_) {
        // While the wheel turns, a new balance would give its result away.
        QNSetting::getInstance()->playEffectKEN();
        refreshPlayer();
    } else if (event.is(MessageCommand::LuckySpin)) {
        refreshFreeSpins();
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::GlobalMessage) ||
               event.is(MessageCommand::Chat, ChatSubcommand::GlobalHistory)) {
        refreshGlobalChat();
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::UserMessage)) {
        onPrivateMessage();
    } else if (event.is(MessageCommand::System, SystemSubcommand::Logout)) {
        // Any logout answer arrives here, but reload does nothing unless logOutToReload has set
        // its flag.
        reload();
    }
}

void MainMenuLayer::refreshPlayer() {
    player_->setProfile(QNProfileManager::getInstance()->getMyProfile().get());
}

void MainMenuLayer::refreshFreeSpins() {
    freeSpins_->setString(std::to_string(LSSpin::getInstance()->getFreeSpin()));
}

void MainMenuLayer::refreshGiftIcon() {
    // This only ever turns the icon on. It is hidden again when the player opens the inventory,
    // and stays so until another gift list arrives that is not empty.
    if (!QNMarketManager::getInstance()->getHorseAsGiftList().empty()) giftIcon_->setVisible(true);
}

void MainMenuLayer::refreshGlobalChat() {
    globalChat_->updateChatList();
    // The new index is stored and compared with the old one in a single step. Going from 3 to 4
    // starts the pulse, an unchanged 4 does not, and a history that became shorter counts as a
    // change too.
    if (const int newest = newestChatLine(); std::exchange(lastChatSeen_, newest) != newest) newChat();
}

void MainMenuLayer::showSpinButton(bool shown) {
    spinButton_->setVisible(shown);
    freeSpins_->setVisible(shown);
}

// Maps are merely stored: the lobby on screen keeps its own, and the next onEnter picks up the new
// ID.
void MainMenuLayer::onHttpRequestCompleted(const HttpResponse& response) {
    if (!remote_config::arrived(response)) return;
    if (response.tag == remote_config::kMaps.tag) {
        remote_config::applyMaps(response.body);
    } else if (isRunning() && remote_config::applyReloadStamp(response.body)) {
        logOutToReload();
    }
}

// The logout's answer ends the connection, and would take a login sent behind it along. So the loading waits for it.
void MainMenuLayer::logOutToReload() {
    // Set before the request goes out, so that the answer finds the flag whenever it comes.
    reloading_ = true;
    QNSetting::getInstance()->setLogout(false);
    sendRequest(SystemMessageFactory::logoutMessage());
    showWaiting();
    // Stands in for an answer that never arrives. Whichever comes first, the answer or these three
    // seconds, does the reload.
    runAction(act::after(kLogoutPatienceSeconds, [this] { reload(); }));
}

void MainMenuLayer::reload() {
    // Reading and clearing the flag together makes the reload happen once: the later of answer and
    // timer finds it false and returns.
    if (!std::exchange(reloading_, false)) return;
    // The cached pictures are dropped first, so that the scenes that follow read theirs anew
    // instead of reusing old ones.
    TextureCache::getInstance()->removeAll();
    MainScene::show<LoadingScene>()->showToast(ui::text("reload"));
}

void MainMenuLayer::newChat() {
    ui::startPulse(*chatButton_);
}

void MainMenuLayer::stopNewChat() {
    ui::stopPulse(*chatButton_);
}

// The chat button gives way to whatever has opened. It returns only through onClose, so code that
// calls onOpen itself, as the chat and wheel buttons do, relies on a later close.
void MainMenuLayer::onOpen() {
    MainLayer::onOpen();
    chatButton_->setVisible(false);
}

void MainMenuLayer::onClose() {
    MainLayer::onClose();
    chatButton_->setVisible(true);
}

void MainMenuLayer::onChangeLang() {
    // The captions from the map are relabelled from captions_; the ranking title is not among them
    // and is set separately.
    reloadLb();
    rankingButton_->setTitle(ui::text("rank"));
}

// Undoes what openSpinTouchUpInsideAction did. The flag is cleared so that profile changes show at
// once again, and refreshPlayer brings in the balance held back while the wheel was open. The spin
// button returns without a look at its switch, since it had to be visible to be tapped.
void MainMenuLayer::onSpinClose() {
    wheelOpen_ = false;
    showSpinButton(true);
    onClose();
    kenButton_->setVisible(true);
    QNSetting::getInstance()->playEffectKEN();
    refreshPlayer();
}

void MainMenuLayer::didPickImage(const std::string& path) {
    // The avatar widget deals with the picture; the lobby only passes on the picker's result.
    player_->didPickImage(path);
}

void MainMenuLayer::didNotPickImage() {
    player_->didNotPickImage();
}

}  // namespace tovin
