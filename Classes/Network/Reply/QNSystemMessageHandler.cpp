/*
 * Handles the replies that open, resume and end a session, then posts a scene event for each. A
 * login fills the own profile and the system manager, which also holds the reconnect key that
 * later replies renew. A logout or a disconnection drops that key and clears the auction and lucky
 * ball data. Replies that were cut short change nothing and arrive at the scene with a null model,
 * as do those that have no result to show.
 */
#include "Network/Reply/QNSystemMessageHandler.h"

#include "Network/Auction/QNAuctionManager.h"
#include "Network/LuckyBall/LuckyBallManager.h"
#include "Network/Manager/QNChatManager.h"
#include "Network/Manager/QNItemManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Model/GameModel/QNErrorMessage.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Network/QNSystemManager.h"
#include "Network/Subcommands.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

// Later replies add to these rather than replace them, so another account would inherit them.
void forgetPreviousAccount() {
    QNItemManager::getInstance()->clearPossessions();
    QNChatManager::getInstance()->clearAllChatMessages();
}

// Read whole before anything is applied: one that is cut short would log in a user 0 with no name.
Ref<QNBaseModel> processLogin(Message& message) {
    const int userId = message.readInt();
    std::string userName = message.readStringUTF();
    std::string reconnectKey = message.readStringUTF();
    const int providerId = message.readInt();
    std::string refcode = message.readStringUTF();
    if (message.isCutOff()) return nullptr;

    auto* system = QNSystemManager::getInstance();
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    // The comparison must come before the new id is stored, or it would always find them equal.
    // With user 7 stored, a login as 7 keeps items and chat, while a login as 9 clears them.
    if (userId != me->getUserId()) forgetPreviousAccount();
    me->setUserId(userId);
    me->setUsername(std::move(userName));
    system->setReconnectKey(std::move(reconnectKey));
    system->setProviderID(providerId);
    system->setRefcode(std::move(refcode));
    QNLog::writeLog("did login %d with provider = %d and rc = %s", userId, system->getProviderID(),
                    system->getRefcode().c_str());
    return copyOf(me);
}

void processGameType(Message& message) {
    // A false flag leaves the current game id unchanged.
    if (!message.readBool()) return;
    const int gameId = message.readInt();
    if (!message.isCutOff()) QNSystemManager::getInstance()->setGameId(gameId);
}

// Items and chat lines are not cleared here. That waits for a login under another id, so a player
// who comes back still has them.
void processLogout() {
    auto* system = QNSystemManager::getInstance();
    // The key goes before the connection does, so whatever runs during the disconnect finds no key
    // to resume with.
    system->setReconnectKey(std::nullopt);
    system->disconnectServer();
    QNAuctionManager::getInstance()->clearAll();
    LuckyBallManager::getInstance()->clearAll();
}

// These three are read whole before anything is applied, as the login is: a key cut short would never resume a game.
Ref<QNBaseModel> processNewReconnectKey(Message& message) {
    std::string key = message.readStringUTF();
    if (message.isCutOff()) return nullptr;
    // The key is passed on here before the next line moves it into the box; in the other order an
    // emptied string would be stored.
    QNSystemManager::getInstance()->setReconnectKey(key);
    return makeRef<QNString>(std::move(key));
}

Ref<QNBaseModel> processReconnectOffer(Message& message) {
    std::string key = message.readStringUTF();
    const bool observer = message.readBool();
    if (message.isCutOff()) return nullptr;
    QNSystemManager::getInstance()->setReconnectKey(std::move(key));
    QNLog::writeLog("reconnect offered, observer = %d", observer);
    return makeRef<QNBool>(observer);
}

Ref<QNBaseModel> processCheckReconnect(Message& message) {
    const bool resumed = message.readBool();
    // Null stands for an answer that could not be read, which a scene can thus tell from a plain
    // false.
    return message.isCutOff() ? nullptr : makeRef<QNBool>(resumed);
}

Ref<QNBaseModel> process(Message& message) {
    using enum SystemSubcommand;
    switch (static_cast<SystemSubcommand>(message.getSubcommand())) {
        // All ways of logging in are answered with the same fields, so one function reads them.
        case Login:
        case LoginGuest:
        case LoginFacebook:
        case LoginGoogle:
        case LoginAppota: return processLogin(message);
        case Error: return QNErrorMessage::parseQNErrorMessage(message);
        case GameType: processGameType(message); return nullptr;
        case Logout:
        // A disconnection reported by the server is treated like a logout, including the loss of
        // the reconnect key.
        case Disconnected: processLogout(); return nullptr;
        case Reconnect: return processReconnectOffer(message);
        case CheckReconnect: return processCheckReconnect(message);
        case NewReconnectKey: return processNewReconnectKey(message);
        default: return nullptr;
    }
}

}  // namespace

void QNSystemMessageHandler::handleMessage(Message& message) {
    postSceneEvent(MessageCommand::System, message.getSubcommand(), process(message));
}

}  // namespace tovin
