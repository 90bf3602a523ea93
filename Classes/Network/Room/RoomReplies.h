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

// The body of an accepted join, up to the own KEN. The own profile itself goes into the room.
void readOwnJoin(Message& message, RoomState& state, JoinAs role);
// The seat and the KEN with which that body ends, into the own profile, which is returned.
Ref<GamePlayerProfile> readOwnSeatAndKen(Message& message);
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
