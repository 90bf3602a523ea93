// The reasons for refusing a request about a room.
#pragma once

#include "LocalServer/Core/Refusals.h"

namespace tovin::server::refusal {

// The texts go by position: English, Vietnamese, Chinese, German.
constexpr Text kNoSuchRoom{"That room has closed.", "Phòng này đã đóng.", "该房间已关闭。",
                           "Dieser Raum wurde geschlossen."};
// Computer players do not count towards a full room, as they give way to people. `takeSeat` and
// `answerSeatOffer` also answer with this while a game is running, because `hasSeatForPerson` is
// false then.
constexpr Text kRoomFull{"That room is full.", "Phòng đã đầy.", "房间已满。", "Dieser Raum ist voll."};
constexpr Text kWrongPassword{"The password is wrong.", "Sai mật khẩu.", "密码错误。", "Das Passwort ist falsch."};
constexpr Text kNotInRoom{"You are not in that room.", "Bạn không ở trong phòng này.", "你不在该房间里。",
                          "Du bist nicht in diesem Raum."};
// `checkOwner` gives this only between games; during one, the owner and everybody else get
// `kGameRunning`.
constexpr Text kOwnerOnly{"Only the room's owner can do that.", "Chỉ chủ phòng mới làm được việc này.",
                          "只有房主才能这样做。", "Das darf nur, wem der Raum gehört."};
constexpr Text kGameRunning{"Not while a game is running.", "Không thể làm khi đang chơi.", "游戏进行中无法操作。",
                            "Nicht während eines Spiels."};
// Also the answer when an owner tries to start alone, since `isReadyToStart` asks for at least two
// seated players.
constexpr Text kNotAllReady{"Not everybody is ready yet.", "Chưa đủ người sẵn sàng.", "还有玩家没有准备好。",
                            "Es sind noch nicht alle bereit."};
constexpr Text kNotYourTurn{"It is not your turn.", "Chưa đến lượt bạn.", "还没轮到你。", "Du bist nicht am Zug."};
constexpr Text kPlayerBusy{"That player is in another room.", "Người chơi này đang ở phòng khác.",
                           "该玩家在其他房间里。", "Dieser Spieler ist in einem anderen Raum."};
constexpr Text kInvitationDeclined{"Your invitation was declined.", "Lời mời của bạn bị từ chối.", "你的邀请被拒绝了。",
                                   "Deine Einladung wurde abgelehnt."};
constexpr Text kInvitationLapsed{"That invitation has lapsed.", "Lời mời đã hết hạn.", "该邀请已失效。",
                                 "Diese Einladung gilt nicht mehr."};

}  // namespace tovin::server::refusal
