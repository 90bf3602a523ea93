#include "Network/Reply/QNProfileMessageHandler.h"

#include "Network/Manager/QNProfileManager.h"
#include "Network/QNSceneCallback.h"
#include "Network/Subcommands.h"

namespace tovin {
namespace {

void readProfile(GamePlayerProfile& profile, Message& message) {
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
    message.readInt();
}

Ref<QNBaseModel> process(Message& message) {
    const auto me = QNProfileManager::getInstance()->getMyProfile();
    using enum ProfileSubcommand;
    switch (static_cast<ProfileSubcommand>(message.getSubcommand())) {
        case Profile: readProfile(*me, message); return copyOf(me);
        case UploadAvatar:
            if (message.readBool()) me->setAvatar(message.readInt());
            return nullptr;
        case KenChanged: me->setKen(message.readLong()); return copyOf(me);
        default: return nullptr;
    }
}

}  // namespace

void QNProfileMessageHandler::handleMessage(Message& message) {
    postSceneEvent(MessageCommand::Profile, message.getSubcommand(), process(message));
}

}  // namespace tovin
