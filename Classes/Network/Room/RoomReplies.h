// The replies, and pieces of replies, that read alike in the race room and at the tables.
//
// A `process...` function reads a body, brings the room up to date and returns the result for the scene event.
#pragma once

#include "Network/Model/ValueBoxes.h"
#include "Network/Room/RoomState.h"

namespace tovin {

enum class JoinAs { Player, Watcher };

// Kicks, ready flags, room settings, chat and invitations. Any other subcommand is left unread and has no result.
Ref<QNBaseModel> processCommonRoomReply(Message& message, RoomState& state);

// The seat and the KEN with which the body of an accepted join ends.
struct OwnSeat {
    int seat = 0;
    Ken ken = 0;
};

// The body of an accepted join, up to the own KEN.
struct OwnJoin {
    Ref<GameRoom> room;
    bool ready = false;
    bool owner = false;
    OwnSeat own;
};

// Joins are read whole before anything is applied, so that one cut short leaves the room as it was.
OwnJoin readOwnJoin(Message& message);
OwnSeat readOwnSeat(Message& message);
// The room and the own profile, which itself goes into the room.
void applyOwnJoin(const OwnJoin& join, RoomState& state, JoinAs role);
// The own profile takes them, and is returned.
Ref<GamePlayerProfile> takeOwnSeat(const OwnSeat& own);
// When the user is the own player, the own profile takes the seat.
void noteOwnSeat(int userId, int seat);
void setRoomPlaying(const RoomState& state, bool playing);

Ref<QNInteger> processOwnerChange(Message& message, RoomState& state);
Ref<QNInteger> processSeatChange(Message& message, RoomState& state, bool ownProfileFollows);
Ref<GamePlayerProfile> processInvitation(Message& message);
// Ends the game, and lists the stored profiles that it ranked.
List<GamePlayerProfile> processGameResults(Message& message, RoomState& state);
// A user id and that user's new KEN.
Ref<QNInteger> processKen(Message& message, RoomState& state);
// Whether a bet on the dice side game was accepted.
Ref<QNBool> processSideBetAnswer(Message& message);

}  // namespace tovin
