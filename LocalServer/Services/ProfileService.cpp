#include "LocalServer/Services/ProfileService.h"

#include "LocalServer/Records.h"
#include "LocalServer/Rooms/RoomDirectory.h"
#include "LocalServer/Services/GiftRules.h"

namespace tovin::server {
namespace {

// As many characters as the client's form takes.
constexpr std::size_t kMaxName = 40;
constexpr std::size_t kMaxDetail = 45;

constexpr Text kNameMissing{"Please enter a name.", "Vui lòng nhập tên.", "请输入名字。", "Bitte gib einen Namen ein."};
constexpr Text kEmailMissing{"Please enter an e-mail address.", "Vui lòng nhập địa chỉ e-mail.", "请输入电子邮箱。",
                             "Bitte gib eine E-Mail-Adresse ein."};
constexpr Text kGiftAmount{"A gift is at least 50,000 KEN, in hundreds.",
                           "Quà tặng tối thiểu 50.000 KEN, theo bội số 100.", "赠送至少50,000 KEN，且须为100的倍数。",
                           "Ein Geschenk beträgt mindestens 50.000 KEN, in Hunderterschritten."};
constexpr Text kGiftNotAFriend{"You can give KEN only to a friend or to a player at your table.",
                               "Bạn chỉ có thể tặng KEN cho bạn bè hoặc người chơi cùng bàn.",
                               "你只能把KEN送给好友或同桌的玩家。",
                               "KEN kannst du nur Freunden oder Mitspielern an deinem Tisch schenken."};
constexpr Text kGiftOverCap{"At a table you keep ten times the room's stake: that gift is too large.",
                            "Khi ở bàn chơi, bạn phải giữ lại gấp mười lần mức cược của phòng: món quà này quá lớn.",
                            "在牌桌上你需保留房间底注的十倍：这份礼物太多了。",
                            "Am Tisch behältst du das Zehnfache des Einsatzes: Dieses Geschenk ist zu groß."};
constexpr Text kNotAPicture{"An avatar must be a PNG or JPEG picture.", "Ảnh đại diện phải là ảnh PNG hoặc JPEG.",
                            "头像必须是PNG或JPEG图片。", "Ein Avatar muss ein PNG- oder JPEG-Bild sein."};

}  // namespace

ProfileService::ProfileService(Hub& hub) : Service(hub) {
    hub.router.add(Command::Profile, ProfileCode::Get, this, &ProfileService::sendProfile);
    hub.router.add(Command::Profile, ProfileCode::Ken, this, &ProfileService::sendKen);
    hub.router.add(Command::Profile, ProfileCode::Update, this, &ProfileService::update);
    hub.router.add(Command::Profile, ProfileCode::Email, this, &ProfileService::changeEmail);
    hub.router.add(Command::Profile, ProfileCode::Avatar, this, &ProfileService::uploadAvatar);
    hub.router.add(Command::Profile, ProfileCode::GiveKen, this, &ProfileService::giveKen);
    hub.router.add(Command::Hall, HallCode::GameProfile, this, &ProfileService::sendGameProfile);
}

// Always the asker's own, whichever user the request names: it is private, and the client stores it as its own.
void ProfileService::sendProfile(Client& client) {
    const auto account = hub_.accounts.get(client.userId());
    const std::string_view address;
    client.send(Command::Profile, ProfileCode::Get, account.id, account.name, account.gender, account.avatar,
                account.name, account.birthday, account.phone, address, account.email, account.ken, kSpareInt);
}

void ProfileService::sendGameProfile(Client& client) {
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
    if (account.name.empty()) return client.refuse(kNameMissing);
    account.gender = gender;
    account.birthday = tidy(birthday, kMaxDetail);
    account.phone = tidy(phone, kMaxDetail);
    hub_.accounts.saveProfile(account);

    client.send(Command::Profile, ProfileCode::Update, true);
    sendProfile(client);
}

// No account here has a password.
void ProfileService::changeEmail(Client& client, const std::string& /*password*/, const std::string& email) {
    auto account = hub_.accounts.get(client.userId());
    account.email = tidy(email, kMaxDetail);
    if (account.email.empty()) return client.refuse(kEmailMissing);
    hub_.accounts.saveProfile(account);
    client.send(Command::Profile, ProfileCode::Email, true);
}

void ProfileService::uploadAvatar(Client& client, const std::string& base64) {
    if (const auto avatar = hub_.avatars.upload(client.userId(), base64)) {
        return client.send(Command::Profile, ProfileCode::Avatar, true, *avatar);
    }
    client.refuse(kNotAPicture, Command::Profile, ProfileCode::Avatar);
}

void ProfileService::giveKen(Client& client, int receiverId, int amount) {
    const int giverId = client.userId();
    if (receiverId == giverId) return client.refuse(refusal::kBadRequest);
    if (!hub_.accounts.find(receiverId)) return client.refuse(refusal::kNoSuchPlayer);

    gift::Giving giving{amount, hub_.bank.balance(giverId), false, std::nullopt};
    const Room* room = rooms_ ? rooms_->roomOf(giverId) : nullptr;
    if (room && room->find(receiverId)) giving.sharedRoomStake = room->settings().stake;
    const auto friends = hub_.friends.of(giverId);
    giving.friends = std::ranges::find(friends, receiverId) != friends.end();
    if (const auto refusal = gift::check(giving)) {
        switch (*refusal) {
            case gift::Refusal::BadAmount: return client.refuse(kGiftAmount);
            case gift::Refusal::NotAFriend: return client.refuse(kGiftNotAFriend);
            case gift::Refusal::OverCap:
                return client.refuse(giving.sharedRoomStake ? kGiftOverCap : refusal::kNotEnoughKen);
        }
    }
    if (!hub_.bank.transfer(giverId, receiverId, amount, "gift")) client.refuse(refusal::kNotEnoughKen);
}

}  // namespace tovin::server
