// The records that several replies share, each written in wire order.
#pragma once

#include <iterator>

#include "LocalServer/Store/Horses.h"
#include "Network/Wire/Message.h"

namespace tovin::server {

// For fields that the client reads and does not use.
constexpr int kSpareInt = 0;
constexpr std::int64_t kSpareLong = 0;

// A count, and then what `write(message, record)` makes of each record.
template <class Records, class Write>
void writeList(Message& message, const Records& records, Write write) {
    message.writeInt(static_cast<int>(std::size(records)));
    for (const auto& record : records) write(message, record);
}

// How a player sits in a room.
struct Seating {
    int seat = 0;
    bool ready = false;
    bool owner = false;
};

void writeRoomPlayer(Message& message, const Account& account, const Seating& seating);
// User id, name and avatar: a friend, and the start of chat lines, invitations and ranking rows.
void writeBadge(Message& message, const Account& account);
void writeGameProfile(Message& message, const Account& account, int gameId);
void writeHorse(Message& message, const Horse& horse);

}  // namespace tovin::server
