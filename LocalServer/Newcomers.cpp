#include "LocalServer/Newcomers.h"

namespace tovin::server {
namespace {

constexpr std::size_t kStartingFriends = 5;

// Their pictures are numbered in this order. Seats show at most ten bytes of a name.
constexpr int kFirstComputerAvatar = 101;
constexpr std::string_view kComputerNames[] = {
    "Mai",  "Felix", "Linh", "Oscar", "Mei",   "Jonas", "Hana",  "Minh", "Clara", "Wei",   "Poppy", "Tuan",
    "Lena", "Hugo",  "Thao", "Leo",   "Greta", "Bao",   "Daisy", "Emil", "Yun",   "Henry", "Nora",  "Khoa",
};

void giveEquippedHorse(Hub& hub, int userId, const Breed& breed) {
    hub.horses.equip(userId, hub.horses.add(userId, breed).id);
}

int enrolComputerPlayer(Hub& hub, std::size_t index) {
    // Not the server's seed: the cast is the same everywhere, and a first start draws no more than a later one.
    Random random(index);
    const int userId = hub.accounts.create(LoginKind::Computer, kComputerNames[index]);

    auto account = hub.accounts.get(userId);
    account.name = kComputerNames[index];
    account.avatar = kFirstComputerAvatar + static_cast<int>(index);
    hub.accounts.saveProfile(account);
    hub.accounts.addExperience(userId, random.between(200, 9'000));
    hub.bank.transfer(kHouse, userId, Ken{10'000} * random.between(40, 300), "welcome");

    // One breed each, so that a rival's horses are told apart at a glance. The first four are the newcomers'.
    const auto rarer = breeds().subspan(kTeamSize);
    for (int horse = 0; horse < kTeamSize; ++horse) giveEquippedHorse(hub, userId, rarer[index % rarer.size()]);
    return userId;
}

}  // namespace

int enrolPlayer(Hub& hub, LoginKind kind, std::string_view secret) {
    int userId = 0;
    hub.database.atomically([&] {
        userId = hub.accounts.create(kind, secret);
        hub.bank.transfer(kHouse, userId, kStartingKen, "welcome");
        for (const Breed& breed : breeds().first(kTeamSize)) giveEquippedHorse(hub, userId, breed);
        for (const int friendId : std::span(hub.computerPlayers).first(kStartingFriends)) {
            hub.friends.add(userId, friendId);
        }
    });
    return userId;
}

std::vector<int> enrolComputerPlayers(Hub& hub) {
    std::vector<int> userIds;
    hub.database.atomically([&] {
        for (std::size_t index = 0; index < std::size(kComputerNames); ++index) {
            const auto known = hub.accounts.findByLogin(LoginKind::Computer, kComputerNames[index]);
            userIds.push_back(known ? *known : enrolComputerPlayer(hub, index));
        }
    });
    return userIds;
}

}  // namespace tovin::server
