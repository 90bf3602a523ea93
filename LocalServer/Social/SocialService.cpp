#include "LocalServer/Social/SocialService.h"

#include "LocalServer/Records.h"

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
    if (amount <= 0 || receiverId == giverId) return client.refuse(refusal::kBadRequest);
    if (!hub_.accounts.find(receiverId)) return client.refuse(refusal::kNoSuchPlayer);
    if (!hub_.bank.transfer(giverId, receiverId, amount, "gift")) return client.refuse(refusal::kNotEnoughKen);
    const Room* giversRoom = rooms_.rooms().roomOf(giverId);
    const Room* receiversRoom = rooms_.rooms().roomOf(receiverId);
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
