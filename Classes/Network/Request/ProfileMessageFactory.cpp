/*
 * Builds Profile messages for reading and changing an account. A ProfileSubcommand names the
 * request and the fields follow in the order given to makeMessage, so that order is part of the
 * request. The builders only return the message; they leave the local profile alone.
 */
#include "Network/Request/ProfileMessageFactory.h"

namespace tovin {

MessagePtr ProfileMessageFactory::getProfileMessage(int userId) {
    return makeMessage(MessageCommand::Profile, ProfileSubcommand::Profile, userId);
}

MessagePtr ProfileMessageFactory::getKenMessage() {
    return makeMessage(MessageCommand::Profile, ProfileSubcommand::KenChanged);
}

// receiverId comes before amount; both are ints, so swapping them compiles and names a different
// player and a different sum.
MessagePtr ProfileMessageFactory::sendKenMessage(int receiverId, int amount, const std::string& note) {
    return makeMessage(MessageCommand::Profile, ProfileSubcommand::SendKen, receiverId, amount, note);
}

MessagePtr ProfileMessageFactory::updateProfileMessage(const std::string& fullname, int gender,
                                                       const std::string& birthday, const std::string& phone,
                                                       int avatar) {
    return makeMessage(MessageCommand::Profile, ProfileSubcommand::UpdateProfile, fullname, gender, birthday, phone,
                       avatar);
}

// The password goes first and the email second; both are strings, so the compiler would not catch
// a swap.
MessagePtr ProfileMessageFactory::updateEmailMessage(const std::string& password, const std::string& email) {
    return makeMessage(MessageCommand::Profile, ProfileSubcommand::UpdateEmail, password, email);
}

MessagePtr ProfileMessageFactory::changePasswordMessage(const std::string& oldPassword,
                                                        const std::string& newPassword) {
    return makeMessage(MessageCommand::Profile, ProfileSubcommand::ChangePassword, oldPassword, newPassword);
}

MessagePtr ProfileMessageFactory::uploadAvatarMessage(const std::string& base64Picture) {
    return makeMessage(MessageCommand::Profile, ProfileSubcommand::UploadAvatar, base64Picture);
}

}  // namespace tovin
