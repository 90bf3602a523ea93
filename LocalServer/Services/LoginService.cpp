/*
 * Signs clients in and out and puts a returning client back where it was. The four accepted kinds
 * of login differ only in their reply code and secret, and meet in logIn, which finds or creates
 * the account, signs the client in and gives it a reconnect key. After a broken line, reconnect
 * uses that key to restore the user, game and language. Changes that other services must know of
 * go out through hub_.clients.listeners(). All requests here are open to anyone, since they come
 * before or around a login.
 */
#include "LocalServer/Services/LoginService.h"

#include "LocalServer/Newcomers.h"

namespace tovin::server {
namespace {

// The client picks its payment configuration by this number; 0 gives the ordinary one.
constexpr int kProviderId = 0;
constexpr std::string_view kNoReferralCode;

constexpr Text kLoginRefused{"The login was refused.", "Đăng nhập không thành công.", "登录失败。",
                             "Die Anmeldung wurde abgelehnt."};

// Sends the readable reason first and then an answer under the code of the login that was tried,
// so the client can match it to its request.
void refuseLogin(Client& client, SystemCode reply) {
    client.refuse(kLoginRefused);
    // Only the user id 0 sends a loading screen on to the login screen.
    client.send(Command::System, reply, 0, "", "", kProviderId, kNoReferralCode);
}

}  // namespace

LoginService::LoginService(Hub& hub) : Service(hub) {
    // Takes either an object with a method or a single lambda, and adds Access::Anyone to each
    // registration.
    const auto open = [&](SystemCode code, auto... handler) {
        hub.router.add(Command::System, code, handler..., Access::Anyone);
    };
    open(SystemCode::GuestLogin, this, &LoginService::logInGuest);
    open(SystemCode::FacebookLogin, this, &LoginService::logInFacebook);
    open(SystemCode::GoogleLogin, this, &LoginService::logInGoogle);
    open(SystemCode::PartnerLogin, this, &LoginService::logInPartner);
    open(SystemCode::PasswordLogin, [](Client& client, Message&) { refuseLogin(client, SystemCode::PasswordLogin); });
    open(SystemCode::Logout, this, &LoginService::logOut);
    open(SystemCode::CheckReconnect, this, &LoginService::checkReconnect);
    open(SystemCode::Reconnect, this, &LoginService::reconnect);
    open(SystemCode::GameType, this, &LoginService::chooseGame);
    open(SystemCode::Language, this, &LoginService::chooseLanguage);
    open(SystemCode::Ping, [](Client& client, Message&) { client.send(Command::System, SystemCode::Ping); });
    open(SystemCode::ClientInfo, [](Client&, Message&) {});
}

void LoginService::logInGuest(Client& client, const std::string& deviceId) {
    logIn(client, SystemCode::GuestLogin, LoginKind::Guest, deviceId);
}

void LoginService::logInFacebook(Client& client, const std::string& token) {
    logIn(client, SystemCode::FacebookLogin, LoginKind::Facebook, token);
}

// The token names the account. The id is no secret: the client logs it.
void LoginService::logInGoogle(Client& client, const std::string& token, const std::string& id) {
    // An empty id turns the secret into an empty one, which logIn refuses. The id has no other
    // use.
    logIn(client, SystemCode::GoogleLogin, LoginKind::Google, id.empty() ? "" : token);
}

void LoginService::logInPartner(Client& client, const std::string& token) {
    logIn(client, SystemCode::PartnerLogin, LoginKind::Partner, token);
}

// The path shared by the accepted logins. The secret is the lookup key within its kind, so the
// same text under two kinds can lead to two accounts.
void LoginService::logIn(Client& client, SystemCode reply, LoginKind kind, std::string_view secret) {
    if (secret.empty()) return refuseLogin(client, reply);

    const auto known = hub_.accounts.findByLogin(kind, secret);
    // An unknown secret is no error: it enrols a new player, and the login goes on with the new
    // id.
    const int userId = known ? *known : enrolPlayer(hub_, kind, secret);
    hub_.clients.signIn(client, userId);
    // A repeated login keeps its key, so the line may break before the second answer arrives.
    if (client.reconnectKey.empty()) client.reconnectKey = hub_.accounts.issueReconnectKey(userId);
    // Comes once the user and the key are set. A later reconnect looks the visit up by that key
    // and takes its user, game and language from it.
    hub_.rememberVisit(client);
    client.send(Command::System, reply, userId, hub_.accounts.get(userId).name, client.reconnectKey, kProviderId,
                kNoReferralCode);
}

void LoginService::logOut(Client& client) {
    // Comes before signOut, while client.userId() still names the player. With the key revoked, a
    // deliberate logout cannot be undone by a reconnect.
    hub_.accounts.revokeReconnectKey(client.userId());
    hub_.clients.signOut(client, Departure::LoggedOut);
    client.send(Command::System, SystemCode::Logout);
}

void LoginService::checkReconnect(Client& client) {
    // A client that is not signed in has no user to look up, so it is told that there is no game.
    const auto game = client.isSignedIn() ? hub_.clients.interruptedGame(client.userId()) : InterruptedGame::None;
    // The first message says whether a game was interrupted. Only if one was does the offer
    // follow, with the key to send back and whether the player was just watching.
    client.send(Command::System, SystemCode::CheckReconnect, game != InterruptedGame::None);
    if (game == InterruptedGame::None) return;
    client.send(Command::System, SystemCode::Reconnect, client.reconnectKey, game == InterruptedGame::AsWatcher);
}

// Never answered in kind: the client would take that for an offer and ask the player again.
void LoginService::reconnect(Client& client, bool resume, const std::string& key) {
    const auto visit = hub_.accounts.findVisit(key);
    if (!visit) {
        // An unknown key leaves nothing to restore, so the client is signed out and told that it
        // is dismissed.
        hub_.clients.signOut(client, Departure::ConnectionLost);
        return client.send(Command::System, SystemCode::Dismissed);
    }

    // A client that already is this user, as after an offer from checkReconnect, keeps its state
    // and skips to the listeners.
    if (client.userId() != visit->userId) {
        // Game and language are put back before signIn, so the client already carries them while
        // it is being signed in.
        client.gameId = visit->gameId;
        client.language = visit->language;
        hub_.clients.signIn(client, visit->userId);
        client.reconnectKey = key;
        // A game may have been settled while the line was down.
        client.send(Command::Profile, ProfileCode::Ken, hub_.bank.balance(visit->userId));
    }
    // Reached by both paths. The listeners also hear of a player who declined, with resume as
    // false.
    for (auto* listener : hub_.clients.listeners()) listener->userReconnected(client, resume);
}

void LoginService::chooseGame(Client& client, int gameId) {
    hub_.enterGame(client, gameId);
}

void LoginService::chooseLanguage(Client& client, int code) {
    const auto language = static_cast<Language>(code);
    // The code comes from the client, and the cast accepts numbers outside the enum. The check
    // relies on English being the first language and German the last, so a language added at
    // either end must move the bound.
    if (language < Language::English || language > Language::German) return client.refuse(refusal::kBadRequest);
    if (language == client.language) return;
    client.language = language;
    // Stored at once, so that a reconnect brings back the new language and not the one from the
    // login.
    hub_.rememberVisit(client);
    // Without a catalogue or a login the client has nothing in the old language to replace.
    if (!client.holdsCatalogues && !client.isSignedIn()) return;
    for (auto* listener : hub_.clients.listeners()) listener->languageChanged(client);
}

}  // namespace tovin::server
