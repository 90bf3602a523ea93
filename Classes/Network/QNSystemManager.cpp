/*
 * Holds the connection to the game server and sends each request either to it or to the outlet
 * that replaces it. getInstance() connects on demand, depending on connected_, shutDown_ and
 * outlet_, so merely asking for the manager can open a connection.
 */
#include "Network/QNSystemManager.h"

#include "Engine/Base/Immortal.h"
#include "Network/GlobalService.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Subcommands.h"
#include "Support/QNLog.h"

namespace tovin {

QNSystemManager::QNSystemManager() = default;

QNSystemManager::~QNSystemManager() = default;

QNSystemManager* QNSystemManager::getInstance() {
    auto* manager = immortal<QNSystemManager>();
    if (!manager->connected_ && !manager->shutDown_ && !manager->outlet_) manager->connectServer();
    return manager;
}

void QNSystemManager::shutdown() {
    // Fetched without getInstance(), which could open a connection just to close it.
    auto* manager = immortal<QNSystemManager>();
    manager->shutDown_ = true;
    manager->connected_ = false;
    manager->service_.reset();
}

void QNSystemManager::divertRequests(Outlet outlet) {
    immortal<QNSystemManager>()->outlet_ = std::move(outlet);
}

void QNSystemManager::connectServer() {
    // Set first, so that a getInstance() on the way does not connect again.
    connected_ = true;
    shutDown_ = false;
    // The old service is destroyed before a new one is built, so the two never exist side by side.
    service_.reset();
    if (!outlet_) service_ = std::make_unique<GlobalService>();
}

void QNSystemManager::disconnectServer() {
    if (service_) service_->disconnect();
    connected_ = false;
}

void QNSystemManager::reconnectServer() {
    connected_ = true;
    if (service_) service_->reconnect();
}

void QNSystemManager::sendMessage(MessagePtr message) {
    if (!message) return;
    // The room list order is told before the message is moved away, and only if the request has
    // somewhere to go.
    if ((outlet_ || service_) && message->getCommand() == Code(MessageCommand::GameHall).value &&
        message->getSubcommand() == Code(HallSubcommand::AllRooms).value) {
        QNGameHallManager::getInstance()->roomListOrder().asked();
    }
    if (outlet_) {
        outlet_(std::move(message));
    } else if (service_) {
        service_->sendMessage(std::move(message));
    }
}

void QNSystemManager::setGameId(int gameId) {
    QNLog::writeLog("game id = %d --> %d", gameId_, gameId);
    gameId_ = gameId;
}

}  // namespace tovin
