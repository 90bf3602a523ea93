/*
 * Maintains the lobby's lists as plain sequences that are searched one by one. Rooms are
 * identified by group, channel and room id, channels by group and channel id, and an addition
 * first removes the entry it replaces.
 */
#include "Network/Manager/QNGameHallManager.h"

#include <algorithm>

namespace tovin {
namespace {

// Serves rooms and channels alike, as both have these two fields. A channel id means nothing
// without its group.
auto inChannel(int groupId, int channelId) {
    return [=](const auto& entry) { return entry->groupId == groupId && entry->channelId == channelId; };
}

void removeLast(List<QNGameEvent>& events, int eventId) {
    const auto found =
        std::find_if(events.rbegin(), events.rend(), [=](const auto& event) { return event->getEventId() == eventId; });
    // The base of a reverse iterator lies one past its element, hence the extra step. In 4, 6, 4
    // the last 4 has index 2: found.base() would be the end, while next(found).base() is index 2.
    if (found != events.rend()) events.erase(std::next(found).base());
}

}  // namespace

void QNGameHallManager::addRoom(Ref<GameRoom> room) {
    if (!room) return;
    // Has to come before the push, or it would erase the new room as well. A room that is replaced
    // therefore moves to the end.
    removeRoom(room->groupId, room->channelId, room->roomId);
    roomList_.push_back(std::move(room));
}

void QNGameHallManager::removeRoom(int groupId, int channelId, int roomId) {
    std::erase_if(roomList_, [=](const auto& room) { return room->hasIdentity(groupId, channelId, roomId); });
}

Ref<GameRoom> QNGameHallManager::getRoom(int groupId, int channelId, int roomId) const {
    for (const auto& room : roomList_) {
        if (room->hasIdentity(groupId, channelId, roomId)) return room;
    }
    return nullptr;
}

List<GameRoom> QNGameHallManager::getRoomList(int groupId, int channelId) const {
    List<GameRoom> rooms;
    std::ranges::copy_if(roomList_, std::back_inserter(rooms), inChannel(groupId, channelId));
    return copyOf(rooms);
}

List<GameRoom> QNGameHallManager::getRoomList(int groupId) const {
    List<GameRoom> rooms;
    std::ranges::copy_if(roomList_, std::back_inserter(rooms),
                         [=](const auto& room) { return room->groupId == groupId; });
    // The list is new but the rooms are shared: erasing from it leaves the cache alone, while
    // changing a room changes the cached one.
    return rooms;
}

void QNGameHallManager::addChannel(Ref<GameChannel> channel) {
    if (!channel) return;
    removeChannel(channel->groupId, channel->channelId);
    channelList_.push_back(std::move(channel));
}

void QNGameHallManager::removeChannel(int groupId, int channelId) {
    // Rooms of the channel stay in roomList_, also when addChannel replaces the channel.
    std::erase_if(channelList_, inChannel(groupId, channelId));
}

Ref<GameChannel> QNGameHallManager::getChannel(int groupId, int channelId) const {
    const auto found = std::find_if(channelList_.rbegin(), channelList_.rend(), inChannel(groupId, channelId));
    return found == channelList_.rend() ? nullptr : *found;
}

void QNGameHallManager::removeEventList(int eventId) {
    removeLast(eventList_, eventId);
}

void QNGameHallManager::removeMessList(int eventId) {
    removeLast(messList_, eventId);
}

}  // namespace tovin
