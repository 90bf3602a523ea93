/*
 * Writes accounts and horses into messages, field by field. The order of the writes is the order
 * on the wire, so spare fields must stay in place or all that follows them shifts.
 */
#include "LocalServer/Records.h"

namespace tovin::server {

void writeRoomPlayer(Message& message, const Account& account, const Seating& seating) {
    writeBadge(message, account);
    message.write(kSpareInt, account.level(), account.wins, account.losses);
    message.write(seating.ready, seating.owner, /*spare*/ false, seating.seat, account.ken);
}

void writeBadge(Message& message, const Account& account) {
    message.write(account.id, account.name, account.avatar);
}

void writeGameProfile(Message& message, const Account& account, int gameId) {
    const int level = account.level();
    const auto levelStart = experienceAtLevel(level);
    const int famePoints = 0;
    // Unlike a horse's, this experience counts from the level's start.
    message.write(gameId, account.experience - levelStart, level, account.wins, account.losses);
    // With a level from 100 to 250 and 130 experience, this record carries 30, 100 and 250: both
    // bounds are totals.
    message.write(levelStart, experienceAtLevel(level + 1), famePoints);
}

void writeHorse(Message& message, const Horse& horse) {
    const int level = horse.level();
    const auto levelStart = experienceAtLevel(level);
    message.write(horse.id, horse.owner, horse.name, horse.breed, kSpareLong, horse.slot, horse.experience, level);
    message.write(kSpareLong, kSpareLong, kSpareLong, kSpareLong);
    // The same numbers give a horse 130, 100 and 150: total experience, the level's start, and the
    // level's length.
    message.write(levelStart, experienceAtLevel(level + 1) - levelStart);
}

}  // namespace tovin::server
