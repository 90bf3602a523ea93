// What the social screen does with the server's answers, and logging in again with another account.
#include "Engine/Services/UserDefault.h"
#include "Network/Auction/AuctionMessageFactory.h"
#include "Network/LuckyBall/LuckyBallMessageFactory.h"
#include "Network/LuckySpin/LuckySpinMessageFactory.h"
#include "Network/Model/GameModel/QNPlayerProfile.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/FriendMessageFactory.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Request/GameItemMessageFactory.h"
#include "Network/Request/GameProfileMessageFactory.h"
#include "Network/Request/ProfileMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Network/Subcommands.h"
#include "Network/TopUp/TopUpMessageFactories.h"
#include "Screen/Routes.h"
#include "Social/SocialScene.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr int kSpinId = 3;
constexpr int kAndroidStore = 2;

// Any of these answers may alter who is in the friend list or how a friend is shown, so the caller
// reloads the whole list rather than one row. Find is left out: its results belong to a search and
// don't touch the list. A number without an enumerator ends in default.
bool changesFriends(int subcommand) {
    using enum FriendSubcommand;
    switch (static_cast<FriendSubcommand>(subcommand)) {
        case InviteByName:
        case InviteById:
        case DeleteRequest:
        case Accept:
        case Deny:
        case Delete:
        case FriendList:
        case OnlineStatus:
        case AddByName:
        case AddById: return true;
        default: return false;
    }
}

bool isLogin(int subcommand) {
    using enum SystemSubcommand;
    switch (static_cast<SystemSubcommand>(subcommand)) {
        case Login:
        case LoginGuest:
        case LoginFacebook:
        case LoginGoogle: return true;
        default: return false;
    }
}

}  // namespace

void SocialLayer::onProcessReceive(const SceneEvent& event) {
    // These first branches serve the screen at all times. The tables are reloaded even while their
    // tab is hidden, so their rows are current when it is opened.
    if (event.is(MessageCommand::Friend) && changesFriends(event.getSubcommand())) {
        reloadFriends();
    } else if (event.is(MessageCommand::Event, EventSubcommand::EventList)) {
        eventTable_->reloadData();
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::MessList)) {
        messageTable_->reloadData();
    } else if (event.is(MessageCommand::Chat, ChatSubcommand::UserMessage)) {
        onPrivateMessage();
    } else if (event.is(MessageCommand::Profile, ProfileSubcommand::KenChanged)) {
        header_.refreshKen();
    } else if (!relogging_) {
        // The answers to the lobby's own start-up requests may come in after the player has come here.
        return;
    } else if (event.is(MessageCommand::Profile, ProfileSubcommand::Profile)) {
        // From here on the branches belong to a change of account, which relogin starts by setting
        // relogging_.
        QNLog::writeLog("Did Get Profile loginscene");
        if (const auto* profile = event.getObject<QNPlayerProfile>())
            QNLog::writeLog("%s", profile->getUsername().c_str());
        routes::showMainMenu();
    } else if (event.is(MessageCommand::System) && isLogin(event.getSubcommand())) {
        // A login answer that carries no profile is passed over, and the layer goes on waiting.
        if (const auto* profile = event.getObject<QNPlayerProfile>()) onLoggedIn(profile->getUserId());
    } else if (event.is(MessageCommand::System, SystemSubcommand::Logout)) {
        onLoggedOut();
    }
}

// Starts a change of account in two steps. It signs out of the service the player came in with,
// asks the server to log out, and keeps the wanted login in nextLoginAction_ until that is
// answered. For example, a Google player calling relogin(kFacebook) goes through logoutGoogle and
// the logout request now; loginFB follows from onLoggedOut.
void SocialLayer::relogin(int action) {
    showWaiting();
    ui::playButtonSound();
    auto* platform = PlatformHelper::getInstance();
    switch (UserDefault::getInt("sharelogin")) {
        // A stored 1 is signed out in the same way as kGoogle.
        case 1:
        case kGoogle: platform->logoutGoogle(); break;
        case kFacebook: platform->logoutFB(); break;
        default: break;
    }
    QNSetting::getInstance()->setLogout(false);
    sendRequest(SystemMessageFactory::logoutMessage());
    nextLoginAction_ = action;
    relogging_ = true;
}

// Runs when the server has confirmed the logout, and opens the login that relogin put aside. An
// action that is neither Facebook nor Google opens none.
void SocialLayer::onLoggedOut() {
    auto* platform = PlatformHelper::getInstance();
    if (nextLoginAction_ == kFacebook) {
        // Registered before the login starts, so that its result has somewhere to go.
        platform->facebookCallback = this;
        platform->loginFB();
    } else if (nextLoginAction_ == kGoogle) {
        platform->googlePlusCallback = this;
        platform->loginGoogle();
    }
    // Cleared so that another logout answer doesn't open a second login.
    nextLoginAction_ = 0;
}

// Asks anew for what belongs to the player, as the data held so far is the previous account's. An
// id of zero or less counts as a failed login and goes to the login screen before any request is
// sent. Only the first two requests name the user; the rest carry no user id.
void SocialLayer::onLoggedIn(int userId) {
    if (userId <= 0) {
        routes::showLogin();
        return;
    }
    sendRequest(ProfileMessageFactory::getProfileMessage(userId));
    sendRequest(GameProfileMessageFactory::getGamePlayerProfileMesage(userId));
    sendRequest(GameHorseMessageFactory::getMyHorseListMessage());
    sendRequest(GameItemMessageFactory::getMyItemListMessage());
    sendRequest(SystemMessageFactory::checkReconnectMesage());
    sendRequest(LuckySpinMessageFactory::getLuckySpinMessage(kSpinId));
    sendRequest(FriendMessageFactory::getFriendListMessage(0, 500));
    sendRequest(LuckyBallMessageFactory::getTournamentList(0, 100, 0, 0, true, true));
    sendRequest(LuckyBallMessageFactory::getBetList(0, 500, 0, 0));
    sendRequest(AuctionMessageFactory::getMyNewPrizeListMessage());
    sendRequest(AndroidIABMessageFactory::getIABItemListMessage(kAndroidStore));
    PlatformHelper::getInstance()->syncPurchases(userId);
    // The screen changes only after the requests are out; their answers are not waited for.
    routes::showMainMenu();
}

// Each Facebook result below ends here, success or failure alike, so the platform helper doesn't
// keep pointing at this layer once it has its answer. The pointer is cleared whoever set it, and a
// later login has to register again.
void SocialLayer::clearFacebookCallback() {
    PlatformHelper::getInstance()->facebookCallback = nullptr;
}

// Kept apart from the Facebook one, so that the end of one service's login leaves the other's
// callback standing.
void SocialLayer::clearGoogleCallback() {
    PlatformHelper::getInstance()->googlePlusCallback = nullptr;
}

void SocialLayer::didAuthenticateWithFB(const std::string& /*token*/) {
    clearFacebookCallback();
}
void SocialLayer::didNotAuthenticateWithFB() {
    clearFacebookCallback();
}
void SocialLayer::didGetFriendList(const std::string& /*list*/) {
    clearFacebookCallback();
}
void SocialLayer::didNotGetFriendList() {
    clearFacebookCallback();
}
void SocialLayer::didInviteFriend() {
    clearFacebookCallback();
}
void SocialLayer::didNotInviteFriend() {
    clearFacebookCallback();
}
void SocialLayer::didAuthenticateWithGP(const std::string& /*token*/, const std::string& /*id*/) {
    clearGoogleCallback();
}
void SocialLayer::didNotAuthenticateWithGP() {
    clearGoogleCallback();
}

}  // namespace tovin
