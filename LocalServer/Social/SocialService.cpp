#include "LocalServer/Social/SocialService.h"

namespace tovin::server {
namespace {

constexpr int kInvitationsSent = 40005;
// Seldom, since every push takes a turn in the queue of whichever dialog is open.
constexpr int kFewestSeconds = 120;
constexpr int kMostSeconds = 240;

}  // namespace

SocialService::SocialService(Hub& hub, RoomService& rooms) : Service(hub), rooms_(rooms), random_(hub.random.fork()) {
    hub.router.add(Command::Hall, kInvitationsSent, this, &SocialService::acknowledgeInvitations);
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
