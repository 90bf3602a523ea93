#include "LocalServer/Social/SocialService.h"

#include "LocalServer/Records.h"
#include "LocalServer/Services/GiftRules.h"

namespace tovin::server {
namespace {

constexpr int kInvitationsSent = 40005;
// Seldom, since every push takes a turn in the queue of whichever dialog is open.
constexpr int kFewestSeconds = 120;
constexpr int kMostSeconds = 240;

constexpr std::int64_t kWelcomeId = 1;
constexpr Text kWelcome{
    "Welcome to the fair! Make friends from the suggestions, chat with them, and invite them to a race from their "
    "card.",
    "Chào mừng đến hội làng! Kết bạn từ danh sách gợi ý, trò chuyện và mời bạn bè đua ngựa ngay trên thẻ của họ.",
    "欢迎来到集市！从推荐中结交好友，和他们聊天，并在好友卡片上邀请他们赛马。",
    "Willkommen auf dem Jahrmarkt! Finde Freunde unter den Vorschlägen, schreib ihnen und lade sie über ihre Karte zu "
    "einem Rennen ein."};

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
}  // namespace

SocialService::SocialService(Hub& hub, RoomService& rooms) : Service(hub), rooms_(rooms), random_(hub.random.fork()) {
    hub.router.add(Command::Hall, kInvitationsSent, this, &SocialService::acknowledgeInvitations);
    hub.router.add(Command::Chat, ChatCode::Inbox, this, &SocialService::sendInbox);
    hub.router.add(Command::Profile, ProfileCode::GiveKen, this, &SocialService::giveKen);
}

// Both balances change on the seats of the rooms the two sit in, since a computer player never asks for its own. A
// computer player may sit in several rooms, so the giver's room is searched for the receiver.
void SocialService::giveKen(Client& client, int receiverId, int amount) {
    const int giverId = client.userId();
    if (receiverId == giverId) return client.refuse(refusal::kBadRequest);
    if (!hub_.accounts.find(receiverId)) return client.refuse(refusal::kNoSuchPlayer);

    const Room* giversRoom = rooms_.rooms().roomOf(giverId);
    const Room* receiversRoom = rooms_.rooms().roomOf(receiverId);
    gift::Giving giving{amount, hub_.bank.balance(giverId), false, std::nullopt};
    if (giversRoom && giversRoom->find(receiverId)) giving.sharedRoomStake = giversRoom->settings().stake;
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
    if (!hub_.bank.transfer(giverId, receiverId, amount, "gift")) return client.refuse(refusal::kNotEnoughKen);
    if (giversRoom) giversRoom->announceKen(giverId);
    if (receiversRoom) receiversRoom->announceKen(receiverId);
    if (giversRoom && giversRoom != receiversRoom && giversRoom->find(receiverId)) giversRoom->announceKen(receiverId);
}

// The game's team writes only this one.
void SocialService::sendInbox(Client& client) {
    Message reply(Command::Chat, ChatCode::Inbox);
    reply.writeInt(1);
    reply.write(kWelcomeId, kSpareLong, kSpareInt, kSpareInt, wallTimeIn<std::chrono::milliseconds>());
    reply.write(client.own(kWelcome));
    client.send(reply);
}

void SocialService::userArrived(Client& client) {
    planInvitation(client.userId());
}

void SocialService::userLeft(int userId, Departure /*departure*/) {
    invitations_.erase(userId);
}

// A player in a room is not asked; one elsewhere sees the invitation over whatever screen they are on.
void SocialService::planInvitation(int userId) {
    const auto wait = std::chrono::seconds(random_.between(kFewestSeconds, kMostSeconds));
    invitations_[userId] = hub_.timers.after(wait, [this, userId] {
        rooms_.inviteByComputer(userId);
        planInvitation(userId);
    });
}

// Nothing is given for them; the answer only tells the client that the note arrived.
void SocialService::acknowledgeInvitations(Client& client) {
    client.send(Command::Hall, kInvitationsSent);
}

}  // namespace tovin::server
