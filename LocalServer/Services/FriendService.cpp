/*
 * Answers requests about friends and other players, and makes and ends friendships. The list
 * requests gather user ids and pass them to sendPlayers, which limits the rows and writes a badge
 * for each; online marks travel in a message of their own from sendOnline. add and remove change
 * the friendships in the hub first and then notify both sides.
 */
#include "LocalServer/Services/FriendService.h"

#include <algorithm>

#include "LocalServer/Records.h"

namespace tovin::server {
namespace {

// So many of the longest names still fit into one frame.
constexpr int kMaxRows = 500;
constexpr int kSearchRows = 20;

// Turns a number from a client into a length that a span accepts. Negative values become 0 before
// the cast, which would otherwise make them huge: of 8 entries, -5 gives 0 and 20 gives 8.
std::size_t atMost(int wanted, std::size_t available) {
    return std::min(static_cast<std::size_t>(std::max(wanted, 0)), available);
}

}  // namespace

FriendService::FriendService(Hub& hub) : Service(hub) {
    hub.router.add(Command::Friend, FriendCode::List, this, &FriendService::sendList);
    hub.router.add(Command::Friend, FriendCode::Online, this, &FriendService::sendOnline);
    hub.router.add(Command::Friend, FriendCode::Invitable, this, &FriendService::sendInvitable);
    hub.router.add(Command::Friend, FriendCode::Suggest, this, &FriendService::suggest);
    hub.router.add(Command::Friend, FriendCode::Search, this, &FriendService::search);
    hub.router.add(Command::Friend, FriendCode::Add, this, &FriendService::add);
    hub.router.add(Command::Friend, FriendCode::Remove, this, &FriendService::remove);
}

void FriendService::sendList(Client& client, int first, int count) {
    const auto friends = hub_.friends.of(client.userId());
    // A start beyond the end leaves an empty page: with 8 friends, first = 20 skips all 8.
    sendPlayers(client, FriendCode::List, std::span(friends).subspan(atMost(first, friends.size())), count);
    // The list holds no online marks, and a first menu opens too early to ask for them.
    sendOnline(client, friends);
}

void FriendService::sendOnline(Client& client, const std::vector<int>& userIds) {
    Message reply(Command::Friend, FriendCode::Online);
    writeList(reply, std::span(userIds).first(atMost(kMaxRows, userIds.size())),
              [&](Message& message, int userId) { message.write(userId, hub_.isOnline(userId)); });
    client.send(reply);
}

void FriendService::sendInvitable(Client& client, int count) {
    auto friends = hub_.friends.of(client.userId());
    // Leaves the friends whom an invitation can reach: online and not busy.
    std::erase_if(friends, [&](int userId) { return !hub_.isOnline(userId) || hub_.clients.isBusy(userId); });
    sendPlayers(client, FriendCode::Invitable, friends, count);
}

void FriendService::suggest(Client& client, int count) {
    std::vector<int> online;
    for (const auto& [userId, other] : hub_.clients.signedIn()) {
        if (other != &client) online.push_back(userId);
    }
    // Computer players follow the people, and sendPlayers cuts from the end, so people get the
    // rows first. With 3 people and a count of 10, at most 7 computer players are shown.
    online.insert(online.end(), hub_.computerPlayers.begin(), hub_.computerPlayers.end());
    const auto friends = hub_.friends.of(client.userId());
    // The binary search needs the friends in ascending order of id.
    std::erase_if(online, [&](int userId) { return std::ranges::binary_search(friends, userId); });
    sendPlayers(client, FriendCode::Suggest, online, count);
}

void FriendService::search(Client& client, const std::string& name) {
    auto found = hub_.accounts.search(name, kSearchRows);
    // The asker is taken out after the search has applied its limit, so 20 hits may become 19
    // rows.
    std::erase(found, client.userId());
    sendPlayers(client, FriendCode::Search, found, kSearchRows);
}

void FriendService::add(Client& client, int otherId) {
    // The account is looked up before anything is stored, so no friendship with an unknown id can
    // arise.
    if (otherId == client.userId() || !hub_.accounts.find(otherId)) return client.refuse(refusal::kNoSuchPlayer);
    // The client adds whoever a notice names, so a friend already is answered with an empty one.
    if (!hub_.friends.add(client.userId(), otherId)) return client.send(Command::Friend, FriendCode::Add, false);
    // Each side is told about the other, as the friendship holds for both.
    notify(client.userId(), FriendCode::Add, otherId);
    notify(otherId, FriendCode::Add, client.userId());
    // A notice holds no online mark, and a new friend would show as away until the list is asked for again.
    sendOnline(client, {otherId});
    // The other player has no client while signed out, and then needs no mark.
    if (Client* other = hub_.clients.find(otherId)) sendOnline(*other, {client.userId()});
}

void FriendService::remove(Client& client, int otherId) {
    // Ending a friendship that does not exist is refused before anyone is notified.
    if (!hub_.friends.remove(client.userId(), otherId)) return client.refuse(refusal::kNoSuchPlayer);
    notify(client.userId(), FriendCode::Remove, otherId);
    notify(otherId, FriendCode::Remove, client.userId());
}

void FriendService::sendPlayers(Client& client, FriendCode code, std::span<const int> userIds, int count) {
    Message reply(Command::Friend, code);
    // The smallest of the requested count, kMaxRows and the ids at hand wins; a negative count
    // gives an empty list.
    writeList(reply, userIds.first(atMost(std::min(count, kMaxRows), userIds.size())),
              [&](Message& message, int userId) { writeBadge(message, hub_.accounts.get(userId)); });
    client.send(reply);
}

void FriendService::notify(int userId, FriendCode code, int aboutId) {
    const auto notice = makeMessage(Command::Friend, code, true);
    writeBadge(*notice, hub_.accounts.get(aboutId));
    hub_.clients.send(userId, *notice);
}

}  // namespace tovin::server
