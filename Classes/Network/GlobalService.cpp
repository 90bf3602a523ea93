/*
 * Owns the server connection and spreads incoming messages over the features. A message that
 * reaches `receive` goes on to `dispatch`, which picks the handler by command; the room games
 * share one command and are told apart by the current game id. Requests, whether built here or
 * passed in, leave through `sendMessage` and so through the one TCPClient. The constructor creates
 * that client, and the other connection methods rely on it being there.
 */
#include "Network/GlobalService.h"

#include "Engine/Base/Log.h"
#include "Network/Auction/QNAuctionMessageHandler.h"
#include "Network/LuckyBall/LuckyBallMessageHandler.h"
#include "Network/LuckySpin/LuckySpinMessageHandler.h"
#include "Network/MiniGames/Bingo/BingoGameRoomMessageHandler.h"
#include "Network/MiniGames/MauBinh/MBGameRoomMessageHandler.h"
#include "Network/MiniGames/NgauCai/QNNCGameRoomMessageHandler.h"
#include "Network/MiniGames/NgauRua/QNNRGameRoomMessageHandler.h"
#include "Network/MiniGames/TLMN/TLMNGameRoomMessageHandler.h"
#include "Network/QNSystemManager.h"
#include "Network/Race/QNGameRoomMessageHandler.h"
#include "Network/Race/QNMiniGameRoomMessageHandler.h"
#include "Network/Reply/QNAdminMessageHandler.h"
#include "Network/Reply/QNChatMessageHandler.h"
#include "Network/Reply/QNEventMessageHandler.h"
#include "Network/Reply/QNFriendMessageHandler.h"
#include "Network/Reply/QNGameHallMessageHandler.h"
#include "Network/Reply/QNProfileMessageHandler.h"
#include "Network/Reply/QNSystemMessageHandler.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Network/TCPClient.h"
#include "Network/TopUp/TopUpMessageHandlers.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

// All room games share one command, so the current game decides who reads it.
void dispatchRoomMessage(Message& message) {
    // The id comes from QNSystemManager, not from the message, so it has to be up to date before a
    // room message is dispatched.
    const int gameId = QNSystemManager::getInstance()->getGameId();
    // Set before the switch, so that QNSetting already has this game when the handler runs. An id
    // without a case is stored too.
    QNSetting::getInstance()->setGameID(gameId);
    switch (gameId) {
        case GameId::ClassicRace:
        case GameId::CrazyRace:
        case GameId::VipRace: QNGameRoomMessageHandler::handleMessage(message); break;
        case GameId::MiniGameRoom: QNMiniGameRoomMessageHandler::handleMessage(message); break;
        case GameId::NgauRua: QNNRGameRoomMessageHandler::handleMessage(message); break;
        case GameId::NgauCai: QNNCGameRoomMessageHandler::handleMessage(message); break;
        case GameId::TienLen:
        case GameId::TienLenCounting: TLMNGameRoomMessageHandler::handleMessage(message); break;
        case GameId::MauBinh: MBGameRoomMessageHandler::handleMessage(message); break;
        case GameId::Loto: BingoGameRoomMessageHandler::handleMessage(message); break;
        // With an id that has no case, the room message is dropped.
        default: break;
    }
}

}  // namespace

GlobalService::GlobalService() {
    QNLog::writeLog("Globalservice started ");
    connect();
}

GlobalService::~GlobalService() {
    QNLog::writeLog("Globalservice stopped ");
    // The client still exists here, since members are destroyed only after this body has run.
    disconnect();
}

void GlobalService::dispatch(Message& message) {
    QNLog::writeLog("Received command %d, SubCommand %d", message.getCommand(), message.getSubcommand());
    // A list logs every record.
    const Log::Batch batch;
    // The cast does not check the number: a command without a case reaches the default and leaves
    // no trace but the log line above.
    switch (static_cast<MessageCommand>(message.getCommand())) {
        case MessageCommand::GameRoom: dispatchRoomMessage(message); break;
        case MessageCommand::System: QNSystemMessageHandler::handleMessage(message); break;
        case MessageCommand::GameHall: QNGameHallMessageHandler::handleMessage(message); break;
        case MessageCommand::Friend: QNFriendMessageHandler::handleMessage(message); break;
        case MessageCommand::Profile: QNProfileMessageHandler::handleMessage(message); break;
        case MessageCommand::Event: QNEventMessageHandler::handleMessage(message); break;
        case MessageCommand::Admin: QNAdminMessageHandler::handleMessage(message); break;
        case MessageCommand::Chat: QNChatMessageHandler::handleMessage(message); break;
        case MessageCommand::Auction: QNAuctionMessageHandler::handleMessage(message); break;
        case MessageCommand::LuckySpin: LuckySpinMessageHandler::handleMessage(message); break;
        case MessageCommand::LuckyBall: LuckyBallMessageHandler::handleMessage(message); break;
        case MessageCommand::AndroidIAB: QNAndroidIABMessageHandler::handleMessage(message); break;
        case MessageCommand::IOSIAP: QNIOSIAPMessageHandler::handleMessage(message); break;
        case MessageCommand::BaoKim: QNBaoKimMessageHandler::handleMessage(message); break;
        case MessageCommand::MW: QNMWMessageHandler::handleMessage(message); break;
        default: break;
    }
}

void GlobalService::connect() {
    // The new client is built before the assignment destroys an earlier one. It is stored before
    // it connects, so connection_ is already set if anything sends during connectSocket.
    connection_ = std::make_unique<TCPClient>(*this);
    connection_->connectSocket();
}

// Keeps the client that `connect` made, where another `connect` would replace it. `disconnect`
// leaves the object in place, so this can follow it.
void GlobalService::reconnect() {
    Log::writeLine("GlobalService");
    connection_->reconnectSocket();
}

void GlobalService::disconnect() {
    connection_->doDisconnect();
}

void GlobalService::sendMessage(MessagePtr message) {
    // Ownership passes to the client, and the pointer given to this method is empty afterwards.
    connection_->sendMessage(std::move(message));
}

void GlobalService::sendClientInfo() {
    sendMessage(SystemMessageFactory::sendClientInfo());
}

void GlobalService::registerUser(std::string_view name, std::string_view password, std::string_view email) {
    sendMessage(makeMessage(MessageCommand::System, SystemSubcommand::Register, name, password, email));
}

void GlobalService::login(std::string_view name, std::string_view password) {
    sendMessage(makeMessage(MessageCommand::System, SystemSubcommand::Login, name, MD5String(password)));
}

std::string GlobalService::MD5String(std::string_view bytes) {
    // The namespace has to be spelled out: the bare name would find this member first, and it
    // would call itself without end.
    return tovin::MD5String(bytes);
}

}  // namespace tovin
