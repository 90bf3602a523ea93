// Requests about a player's account.
#pragma once

#include "Network/Subcommands.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Declares static builders and no fields, so no instance is needed.
class ProfileMessageFactory {
public:
    static MessagePtr getProfileMessage(int userId);
    static MessagePtr getKenMessage();
    static MessagePtr sendKenMessage(int receiverId, int amount, const std::string& note);
    // Takes the whole set of fields at once, so a caller that changes one of them must supply the
    // others too.
    static MessagePtr updateProfileMessage(const std::string& fullname, int gender, const std::string& birthday,
                                           const std::string& phone, int avatar);
    static MessagePtr updateEmailMessage(const std::string& password, const std::string& email);
    static MessagePtr changePasswordMessage(const std::string& oldPassword, const std::string& newPassword);
    // Expects text that is already base64: the builder passes it on unchanged.
    static MessagePtr uploadAvatarMessage(const std::string& base64Picture);
};

}  // namespace tovin
