// Requests about the connection and the account: logins, keep-alive, resuming a game and logout.
#pragma once

#include "Network/Subcommands.h"
#include "Network/Wire/Message.h"

namespace tovin {

class SystemMessageFactory {
public:
    static MessagePtr loginGuestMessage(const std::string& guestId);
    static MessagePtr loginFacebookMessage(const std::string& token);
    static MessagePtr loginGoogleMessage(const std::string& token, const std::string& id);
    static MessagePtr loginAppotaMessage(const std::string& token);
    static MessagePtr loginMessage(const std::string& userName, const std::string& password);
    static MessagePtr registerMessage(const std::string& userName, const std::string& password,
                                      const std::string& email);
    static MessagePtr forgotPasswordMessage(const std::string& userName, const std::string& email);
    static MessagePtr logoutMessage();

    static MessagePtr pingMessage();
    static MessagePtr sendClientInfo();
    // Null when there is no reconnect key.
    static MessagePtr reconnectMesage(bool observer);
    static MessagePtr checkReconnectMesage();
    // Makes it the current game at once, whether or not the message is sent.
    static MessagePtr setGameTypeMessage(int gameId);
    static MessagePtr setLocalLanguageMessage(int language);

    // The server needs neither.
    static MessagePtr connectMesage() { return nullptr; }
    static MessagePtr setClientInfoMessage() { return nullptr; }
};

}  // namespace tovin
