/*
 * Builds the System messages for signing in and out, keeping the connection alive, resuming a game
 * and setting the game type and language. The five logins go through makeLogin, so they end with
 * the same client fields; the rest call makeMessage themselves. Several builders read shared
 * objects such as QNSystemManager, Endpoints and QNSetting at the moment of the call, so those
 * must hold their values before the message is built. setGameTypeMessage also writes to
 * QNSystemManager.
 */
#include "Network/Request/SystemMessageFactory.h"

#include "Network/QNSystemManager.h"
#include "Support/Endpoints.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// Goes into the logins, through makeLogin, and into registerMessage, so changing it affects all
// six messages.
constexpr int kClientKind = 2;
constexpr int kRecoveryKind = 1;

std::string deviceToken() {
    return PlatformHelper::getInstance()->getDevideToken();
}

// Puts the credentials first and the shared client fields after them. loginGoogleMessage, for
// instance, passes token, id, 2, the refcode and the device token. A field added here reaches all
// five logins at once.
template <class... Credentials>
MessagePtr makeLogin(SystemSubcommand kind, const Credentials&... credentials) {
    return makeMessage(MessageCommand::System, kind, credentials..., kClientKind, getRefcode(), deviceToken());
}

}  // namespace

MessagePtr SystemMessageFactory::loginGuestMessage(const std::string& guestId) {
    // The id is all it takes to enter the account, so it stays out of the log.
    QNLog::writeLog("get mess login guest");
    return makeLogin(SystemSubcommand::LoginGuest, guestId);
}

MessagePtr SystemMessageFactory::loginFacebookMessage(const std::string& token) {
    return makeLogin(SystemSubcommand::LoginFacebook, token);
}

MessagePtr SystemMessageFactory::loginGoogleMessage(const std::string& token, const std::string& id) {
    return makeLogin(SystemSubcommand::LoginGoogle, token, id);
}

MessagePtr SystemMessageFactory::loginAppotaMessage(const std::string& token) {
    return makeLogin(SystemSubcommand::LoginAppota, token);
}

MessagePtr SystemMessageFactory::loginMessage(const std::string& userName, const std::string& password) {
    return makeLogin(SystemSubcommand::Login, userName, password);
}

// Bypasses makeLogin: kClientKind comes last, and neither the refcode nor the device token is
// included.
MessagePtr SystemMessageFactory::registerMessage(const std::string& userName, const std::string& password,
                                                 const std::string& email) {
    return makeMessage(MessageCommand::System, SystemSubcommand::Register, userName, password, email, kClientKind);
}

MessagePtr SystemMessageFactory::forgotPasswordMessage(const std::string& userName, const std::string& email) {
    return makeMessage(MessageCommand::System, SystemSubcommand::ForgotPassword, kRecoveryKind, userName, email);
}

MessagePtr SystemMessageFactory::logoutMessage() {
    return makeMessage(MessageCommand::System, SystemSubcommand::Logout, deviceToken());
}

MessagePtr SystemMessageFactory::pingMessage() {
    return makeMessage(MessageCommand::System, SystemSubcommand::Ping, Endpoints::getInstance()->keepAliveConstant);
}

MessagePtr SystemMessageFactory::sendClientInfo() {
    const std::string info = QNSetting::getInstance()->getClientInfo();
    // The text is an argument to %s, so a percent sign in it is not taken for a format specifier.
    QNLog::writeLog("%s", info.c_str());
    return makeMessage(MessageCommand::System, SystemSubcommand::ClientInfo, info);
}

MessagePtr SystemMessageFactory::reconnectMesage(bool observer) {
    const auto& key = QNSystemManager::getInstance()->getReconnectKey();
    // This check has to come before *key, which needs a key to dereference.
    if (!key) return nullptr;
    return makeMessage(MessageCommand::System, SystemSubcommand::Reconnect, observer, *key);
}

MessagePtr SystemMessageFactory::checkReconnectMesage() {
    return makeMessage(MessageCommand::System, SystemSubcommand::CheckReconnect);
}

MessagePtr SystemMessageFactory::setGameTypeMessage(int gameId) {
    QNSystemManager::getInstance()->setGameId(gameId);
    return makeMessage(MessageCommand::System, SystemSubcommand::GameType, gameId);
}

MessagePtr SystemMessageFactory::setLocalLanguageMessage(int language) {
    return makeMessage(MessageCommand::System, SystemSubcommand::Language, language);
}

}  // namespace tovin
