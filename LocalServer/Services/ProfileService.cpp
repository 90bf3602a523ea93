/*
 * Shows and changes the signed-in player's own profile. No request here is open to anyone, and
 * each handler takes the account from client.userId(), never from the request. A change loads the
 * account, edits that copy and saves it whole, so a refusal on the way leaves the stored one as it
 * was. Typed text passes through tidy with a limit before it is stored.
 */
#include "LocalServer/Services/ProfileService.h"

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

// As many characters as the client's form takes.
constexpr std::size_t kMaxName = 40;
// The shared limit for birthday, phone and e-mail address.
constexpr std::size_t kMaxDetail = 45;

constexpr Text kNameMissing{"Please enter a name.", "Vui lòng nhập tên.", "请输入名字。", "Bitte gib einen Namen ein."};
constexpr Text kEmailMissing{"Please enter an e-mail address.", "Vui lòng nhập địa chỉ e-mail.", "请输入电子邮箱。",
                             "Bitte gib eine E-Mail-Adresse ein."};
constexpr Text kNotAPicture{"An avatar must be a PNG or JPEG picture.", "Ảnh đại diện phải là ảnh PNG hoặc JPEG.",
                            "头像必须是PNG或JPEG图片。", "Ein Avatar muss ein PNG- oder JPEG-Bild sein."};

}  // namespace

ProfileService::ProfileService(Hub& hub) : Service(hub) {
    hub.router.add(Command::Profile, ProfileCode::Get, this, &ProfileService::sendProfile);
    hub.router.add(Command::Profile, ProfileCode::Ken, this, &ProfileService::sendKen);
    hub.router.add(Command::Profile, ProfileCode::Update, this, &ProfileService::update);
    hub.router.add(Command::Profile, ProfileCode::Email, this, &ProfileService::changeEmail);
    hub.router.add(Command::Profile, ProfileCode::Avatar, this, &ProfileService::uploadAvatar);
    hub.router.add(Command::Hall, HallCode::GameProfile, this, &ProfileService::sendGameProfile);
}

// Always the asker's own, whichever user the request names: it is private, and the client stores it as its own.
void ProfileService::sendProfile(Client& client) {
    const auto account = hub_.accounts.get(client.userId());
    // Accounts hold no postal address, but the reply has a field for one, so an empty text keeps
    // the later fields in their places.
    const std::string_view address;
    client.send(Command::Profile, ProfileCode::Get, account.id, account.name, account.gender, account.avatar,
                account.name, account.birthday, account.phone, address, account.email, account.ken, kSpareInt);
}

void ProfileService::sendGameProfile(Client& client) {
    // The hub builds and sends this one, and it needs only the user id.
    hub_.sendGameProfile(client.userId());
}

void ProfileService::sendKen(Client& client) {
    client.send(Command::Profile, ProfileCode::Ken, hub_.bank.balance(client.userId()));
}

// The avatar number that ends the request is not read: only an upload changes the picture.
void ProfileService::update(Client& client, const std::string& name, int gender, const std::string& birthday,
                            const std::string& phone) {
    auto account = hub_.accounts.get(client.userId());
    account.name = tidy(name, kMaxName);
    // Checked after tidy, because a typed name may have nothing left once it is tidied. Nothing
    // has been saved yet, so the old name stays.
    if (account.name.empty()) return client.refuse(kNameMissing);
    account.gender = gender;
    account.birthday = tidy(birthday, kMaxDetail);
    account.phone = tidy(phone, kMaxDetail);
    hub_.accounts.saveProfile(account);

    client.send(Command::Profile, ProfileCode::Update, true);
    // The client gets the whole profile after the confirmation, because tidy may have changed what
    // the player typed.
    sendProfile(client);
}

// No account here has a password.
void ProfileService::changeEmail(Client& client, const std::string& /*password*/, const std::string& email) {
    auto account = hub_.accounts.get(client.userId());
    account.email = tidy(email, kMaxDetail);
    // As with the name, an address that tidy leaves empty is refused and the old one stays.
    if (account.email.empty()) return client.refuse(kEmailMissing);
    hub_.accounts.saveProfile(account);
    client.send(Command::Profile, ProfileCode::Email, true);
}

void ProfileService::uploadAvatar(Client& client, const std::string& base64) {
    // The upload yields a value only for a picture it accepts, and that value goes back to the
    // client. Otherwise the refusal names the same command and code, so it also serves as the
    // answer to this request.
    if (const auto avatar = hub_.avatars.upload(client.userId(), base64)) {
        return client.send(Command::Profile, ProfileCode::Avatar, true, *avatar);
    }
    client.refuse(kNotAPicture, Command::Profile, ProfileCode::Avatar);
}

}  // namespace tovin::server
