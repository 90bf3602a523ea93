/*
 * Runs the login screen from the menu to the lobby. A successful login reply starts a repeated
 * request for the player's profile along with the other start-up requests. The profile ends the
 * repetition and decides the way on: with an e-mail address to the main menu, without one to the
 * form.
 */
#include "Shell/LoginLayerScene.h"

#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHorseMessageFactory.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Network/Subcommands.h"
#include "Shell/LoginLayer.h"
#include "Shell/LoginMenuLayer.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr float kProfilePollSeconds = 10;

}  // namespace

void LoginLayerScene::getProfile() {
    start_up::chooseRace();
    start_up::askForProfile(QNProfileManager::getInstance()->getMyProfile()->getUserId());
    // Each call schedules the next, so the requests go on every ten seconds until onProfile stops
    // the scene's actions.
    runAction(act::after(kProfilePollSeconds, [this] { getProfile(); }));
}

void LoginLayerScene::goMainMenu() {
    enterLobby();
}

void LoginLayerScene::onEnter() {
    MainScene::onEnter();
    setSceneID(SceneId::Login);
    // Forgets the last login on entry, so a launch after leaving here without a new one shows this
    // screen again.
    storeLoginKind(LoginKind::None);
    QNSetting::getInstance()->setLogout(true);
    addChild(makeRef<LoginMenuLayer>());
}

void LoginLayerScene::onProcessReceive(const SceneEvent& event) {
    MainScene::onProcessReceive(event);
    if (const auto userId = readLoginReply(event)) {
        if (*userId > 0) onLogin(*userId);
    } else if (event.is(MessageCommand::Profile, ProfileSubcommand::Profile)) {
        if (const auto* profile = event.getObject<QNPlayerProfile>()) onProfile(*profile);
    }
}

void LoginLayerScene::onLogin(int userId) {
    getProfile();
    sendRequest(GameHorseMessageFactory::getHorseInShopListMesage());
    start_up::askForPossessions();
    start_up::askForChatHistory();
    start_up::askForPrizesFarmAndStore(userId);
    sendRequest(SystemMessageFactory::checkReconnectMesage());
    start_up::askForSideGamesAndFriends();
}

void LoginLayerScene::onProfile(const QNPlayerProfile& profile) {
    dismissWaiting();
    // Ends the polling of getProfile, which would otherwise keep sending.
    stopAllActions();
    QNLog::writeLog("Did Get Profile loginscene");
    QNLog::writeLog("%s", profile.getUsername().c_str());
    if (!profile.getEmail().empty()) {
        QNLog::writeLog("goMainMenu show");
        goMainMenu();
    } else if (!std::exchange(formShown_, true)) {
        QNLog::writeLog("LoginLayer show");
        // The kind must be read before it is reset below. The form holds it and stores it again
        // when it is completed.
        addChild(makeRef<LoginLayer>(storedLoginKind()));
        // Whoever leaves the form unfinished starts here again.
        storeLoginKind(LoginKind::None);
    }
}

}  // namespace tovin
