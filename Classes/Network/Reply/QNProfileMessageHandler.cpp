/*
 * Applies profile replies to the stored own profile and posts a scene event. Full profiles and
 * changes of ken also send a copy of the profile along, while an avatar reply carries no model.
 * Values from a message that is cut short are not stored.
 */
#include "Network/Reply/QNProfileMessageHandler.h"

#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSceneCallback.h"
#include "Network/Subcommands.h"

namespace tovin {
namespace {

void readProfile(GamePlayerProfile& me, Message& message) {
    // Starting from a copy keeps the fields that this reply does not carry, such as the level.
    GamePlayerProfile profile = me;
    profile.setUserId(message.readInt());
    profile.setUsername(message.readStringUTF());
    profile.setGender(message.readInt());
    profile.setAvatar(message.readInt());
    profile.setFullname(message.readStringUTF());
    profile.setBirthday(message.readStringUTF());
    profile.setPhone(message.readStringUTF());
    profile.setAddress(message.readStringUTF());
    profile.setEmail(message.readStringUTF());
    profile.setKen(message.readLong());
    if (!message.isCutOff()) me = profile;
    // Read after the check, so a message that lacks only this last int still updates the profile.
    message.readInt();
}

void readAvatar(GamePlayerProfile& me, Message& message) {
    // With a false flag the avatar stays as it is and nothing more is read.
    if (!message.readBool()) return;
    const int avatar = message.readInt();
    if (!message.isCutOff()) me.setAvatar(avatar);
}

void readKen(GamePlayerProfile& me, Message& message) {
    const Ken ken = message.readLong();
    if (!message.isCutOff()) me.setKen(ken);
}

Ref<QNBaseModel> process(Message& message) {
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    using enum ProfileSubcommand;
    switch (static_cast<ProfileSubcommand>(message.getSubcommand())) {
        // The scene gets a copy, which later replies do not change under it.
        case Profile: readProfile(*me, message); return copyOf(me);
        case UploadAvatar: readAvatar(*me, message); return nullptr;
        case KenChanged: readKen(*me, message); return copyOf(me);
        default: return nullptr;
    }
}

}  // namespace

void QNProfileMessageHandler::handleMessage(Message& message) {
    postSceneEvent(MessageCommand::Profile, message.getSubcommand(), process(message));
}

}  // namespace tovin
