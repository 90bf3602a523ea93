/*
 * Reads a player's record from a message and copies such records into existing profiles.
 * readPlayerRecord and copyRecordFields branch on the same PlayerRecord form, so a field added to
 * a form needs a matching change in both. readRoomPlayer builds on the full form and adds the
 * observer flag, which is derived from the subcommand and not read from the record.
 */
#include "Network/Room/PlayerRecord.h"

#include "Network/RoomSubcommand.h"

namespace tovin {

Ref<GamePlayerProfile> readPlayerRecord(Message& message, PlayerRecord form) {
    auto player = makeRef<GamePlayerProfile>();
    player->setUserId(message.readInt());
    player->setUsername(message.readStringUTF());
    player->setAvatar(message.readInt());
    // Reads past a field that is not kept; without this the next readInt would take its value as
    // the level.
    message.readInt();
    player->level = message.readInt();
    player->winCount = message.readLong();
    player->loseCount = message.readLong();
    if (form == PlayerRecord::Full) {
        player->ready = message.readBool();
        player->setAuthor(message.readBool());
        message.readBool();
    }
    // Holds for SideGame and Full: seat and KEN end the record, after the flags that only Full
    // has.
    if (form != PlayerRecord::SideGameUpdate) {
        player->setSeatNumber(message.readInt());
        player->setKen(message.readLong());
    }
    return player;
}

Ref<GamePlayerProfile> readRoomPlayer(Message& message) {
    using enum RoomSubcommand;
    const auto subcommand = static_cast<RoomSubcommand>(message.getSubcommand());
    auto player = readPlayerRecord(message, PlayerRecord::Full);
    player->observer = subcommand == ADD_OBSERVERS_IN_ROOM || subcommand == UPDATE_OBSERVER_IN_ROOM;
    return player;
}

// The user id is not copied, so the caller must pick the profile that belongs to the record.
void copyRecordFields(const GamePlayerProfile& record, PlayerRecord form, GamePlayerProfile& profile) {
    profile.setUsername(record.getUsername());
    profile.setAvatar(record.getAvatar());
    profile.level = record.level;
    profile.winCount = record.winCount;
    profile.loseCount = record.loseCount;
    if (form == PlayerRecord::Full) {
        profile.ready = record.ready;
        profile.setAuthor(record.getAuthor());
    }
    if (form != PlayerRecord::SideGameUpdate) {
        profile.setSeatNumber(record.getSeatNumber());
        profile.setKen(record.getKen());
        profile.observer = record.observer;
    }
}

}  // namespace tovin
