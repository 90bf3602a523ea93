// The owner of the connection, and the one entry of every reply.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Network/MessageCallback.h"

namespace tovin {

class TCPClient;

class GlobalService final : public MessageCallback {
public:
    // Connects at once.
    GlobalService();
    GlobalService(const GlobalService&) = delete;
    GlobalService& operator=(const GlobalService&) = delete;
    ~GlobalService() override;

    void receive(MessagePtr message) override { dispatch(*message); }
    // Runs the handler of the message's feature, if there is one. Static, since a logout may end the service meanwhile.
    static void dispatch(Message& message);

    void connect();
    void reconnect();
    void disconnect();
    void sendMessage(MessagePtr message);

    void sendClientInfo();
    void registerUser(std::string_view name, std::string_view password, std::string_view email);
    void login(std::string_view name, std::string_view password);
    static std::string MD5String(std::string_view bytes);

private:
    std::unique_ptr<TCPClient> connection_;
};

}  // namespace tovin
