/*
 * Remembers the login kind and the last device serial in the user defaults, turns a server reply
 * into a user id, and sends the start-up requests. The pieces are used in order: the stored kind
 * picks a login, readLoginReply judges the answer, and a positive id lets the requests go out.
 * Nothing is kept here between calls; what lasts is in the user defaults and the managers.
 */
#include "Shell/Login.h"

#include "Engine/Services/UserDefault.h"
#include "Network/Auction/AuctionMessageFactory.h"
#include "Network/Farm/QNFarmManager.h"
#include "Network/LuckyBall/LuckyBallMessageFactory.h"
#include "Network/LuckySpin/LuckySpinMessageFactory.h"
#include "Network/Model/GameModel/QNPlayerProfile.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/ChatMessageFactory.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Request/GameItemMessageFactory.h"
#include "Network/Request/GameProfileMessageFactory.h"
#include "Network/Request/ProfileMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Network/Subcommands.h"
#include "Network/TopUp/TopUpMessageFactories.h"
#include "Shell/MainMenuScene.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kSpinId = 3;
constexpr int kAndroidPlatform = 2;

// A new way to log in must be added to this list, or readLoginReply will treat its reply as an
// unrelated event.
bool isLoginReply(const SceneEvent& event) {
    using enum SystemSubcommand;
    return std::ranges::any_of(std::array{Login, LoginGuest, LoginFacebook, LoginGoogle, LoginAppota},
                               [&](SystemSubcommand kind) { return event.is(MessageCommand::System, kind); });
}

}  // namespace

LoginKind storedLoginKind() {
    // The number is not checked against the enum, so callers need a default branch, as
    // LoadingLayer::autoLogin has.
    return static_cast<LoginKind>(UserDefault::getInt("sharelogin"));
}

void storeLoginKind(LoginKind kind) {
    // Stores the bare number, so the values of LoginKind must not be renumbered: an existing
    // installation would read its old number as another kind.
    UserDefault::setInt("sharelogin", static_cast<int>(kind));
}

std::string guestDeviceId() {
    std::string serial = PlatformHelper::getInstance()->getSerialNO();
    if (serial.empty()) return UserDefault::getString("deviceid");
    // Refreshed whenever the device gives a serial, so a later call without one can still find it.
    UserDefault::setString("deviceid", serial);
    return serial;
}

std::optional<int> readLoginReply(const SceneEvent& event) {
    // The object is asked for only when the event is a login reply. A reply without a profile
    // counts as no reply.
    const auto* profile = isLoginReply(event) ? event.getObject<QNPlayerProfile>() : nullptr;
    if (!profile) return std::nullopt;
    if (profile->getUserId() > 0) {
        QNLog::writeLog("Did Login\n");
        QNLog::writeLog("username :%s", profile->getUsername().c_str());
    }
    return profile->getUserId();
}

void start_up::chooseRace() {
    sendRequest(SystemMessageFactory::setGameTypeMessage(GameId::ClassicRace));
}

void start_up::askForProfile(int userId) {
    sendRequest(ProfileMessageFactory::getProfileMessage(userId));
    sendRequest(GameProfileMessageFactory::getGamePlayerProfileMesage(userId));
}

void start_up::askForPossessions() {
    sendRequest(GameHorseMessageFactory::getMyHorseListMessage());
    sendRequest(GameItemMessageFactory::getMyItemListMessage());
}

// Asks for the game that the system manager holds at this moment, not for a fixed one.
void start_up::askForChatHistory() {
    sendRequest(ChatMessageFactory::getGlobalChatMessageHistory(QNSystemManager::getInstance()->getGameId()));
}

void start_up::askForSideGamesAndFriends() {
    sendRequest(LuckySpinMessageFactory::getLuckySpinMessage(kSpinId));
    sendRequest(FriendMessageFactory::getFriendListMessage(0, 500));
    // The lucky ball has its own function so that it can also be asked for alone.
    askForLuckyBall();
}

void start_up::askForLuckyBall() {
    sendRequest(LuckyBallMessageFactory::getTournamentList(0, 100, 0, 0, true, true));
    sendRequest(LuckyBallMessageFactory::getBetList(0, 500, 0, 0));
}

// The id is needed only for matching the purchases; the other three steps do without it.
void start_up::askForPrizesFarmAndStore(int userId) {
    sendRequest(AuctionMessageFactory::getMyNewPrizeListMessage());
    QNFarmManager::getInstance()->pullFarmMeta();
    askForStore();
    PlatformHelper::getInstance()->syncPurchases(userId);
}

void start_up::askForStore() {
    sendRequest(AndroidIABMessageFactory::getIABItemListMessage(kAndroidPlatform));
}

void enterLobby() {
    const auto menu = MainScene::show<MainMenuScene>();
    if (!QNSetting::getInstance()->getUrlEvent().empty()) menu->setShowEvent();
}

}  // namespace tovin
