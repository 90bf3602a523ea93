#include "Network/RoomRoster.h"

#include "Network/MessageCommand.h"
#include "Network/MiniGames/Bingo/BingoGameRoomManager.h"
#include "Network/MiniGames/MauBinh/MBGameRoomManager.h"
#include "Network/MiniGames/NgauCai/QNNCGameRoomManager.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomManager.h"
#include "Network/MiniGames/TLMN/TLMNGameRoomManager.h"
#include "Network/Race/QNGameRoomManager.h"

namespace tovin {

RoomRoster* rosterOfGame(int gameId) {
    switch (gameId) {
        case GameId::ClassicRace:
        case GameId::CrazyRace:
        case GameId::VipRace: return QNGameRoomManager::getInstance();
        case GameId::NgauRua: return QNNRGameRoomManager::getInstance();
        case GameId::NgauCai: return QNNCGameRoomManager::getInstance();
        case GameId::TienLen:
        case GameId::TienLenCounting: return TLMNGameRoomManager::getInstance();
        case GameId::MauBinh: return MBGameRoomManager::getInstance();
        case GameId::Loto: return BingoGameRoomManager::getInstance();
        default: return nullptr;
    }
}

}  // namespace tovin
