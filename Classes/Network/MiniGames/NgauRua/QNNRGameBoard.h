// A Ngau Rua table as the server describes it: every player has three dice and plays for the room's stake.
#pragma once

#include "Network/MiniGames/DiceBoard.h"

namespace tovin {

class QNNRPlayer : public Model<QNNRPlayer, DicePlayer> {
public:
    static Ref<QNNRPlayer> parsePlayer(Message& message);
};

class QNNRGameBoard : public DiceBoard<QNNRGameBoard, QNNRPlayer> {};

}  // namespace tovin
