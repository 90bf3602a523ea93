// How the whole client talks to the game server: it owns the connection, and what the login handed out.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Network/MessageCommand.h"
#include "Network/Wire/Message.h"

namespace tovin {

class GlobalService;

class QNSystemManager {
public:
    using Outlet = std::function<void(MessagePtr)>;

    // Connects on first use, and again after disconnectServer().
    static QNSystemManager* getInstance();
    // For the end of the program: joins the socket thread. Only connectServer() opens a connection after this.
    static void shutdown();
    // While an outlet is set it receives every request, and no connection is opened. An empty one restores the server.
    static void divertRequests(Outlet outlet);

    QNSystemManager();
    QNSystemManager(const QNSystemManager&) = delete;
    QNSystemManager& operator=(const QNSystemManager&) = delete;
    ~QNSystemManager();

    void connectServer();
    void disconnectServer();
    void reconnectServer();
    // Null is ignored. A request made while the connection is down is dropped.
    void sendMessage(MessagePtr message);

    int getGameId() const { return gameId_; }
    void setGameId(int gameId);
    // There is none before a login or after a logout.
    const std::optional<std::string>& getReconnectKey() const { return reconnectKey_; }
    void setReconnectKey(std::optional<std::string> key) { reconnectKey_ = std::move(key); }
    int getProviderID() const { return providerId_; }
    void setProviderID(int providerId) { providerId_ = providerId; }
    const std::string& getRefcode() const { return refcode_; }
    void setRefcode(std::string refcode) { refcode_ = std::move(refcode); }

private:
    int gameId_ = GameId::ClassicRace;
    std::unique_ptr<GlobalService> service_;
    std::optional<std::string> reconnectKey_;
    int providerId_ = 0;
    std::string refcode_;
    // A connection has been asked for and not given up; it need not be up.
    bool connected_ = false;
    bool shutDown_ = false;
    Outlet outlet_;
};

inline void sendRequest(MessagePtr message) {
    QNSystemManager::getInstance()->sendMessage(std::move(message));
}

}  // namespace tovin
