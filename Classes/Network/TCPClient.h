// The connection to the game server.
//
// A socket thread connects and sends the handshake: the protocol version and the cipher's seed. Then it sends at most
// one request and reads at most one frame every 50 ms. What it reads, and a loss, reach the main thread in order.
// The public operations belong to the main thread, and none of them waits for the server.
#pragma once

#include <atomic>
#include <memory>

#include "Network/FrameReader.h"
#include "Network/MessageCallback.h"
#include "Network/QNThreadHelper.h"
#include "Network/TCPSocket.h"
#include "Support/Endpoints.h"

namespace tovin {

enum class ConnectionState { CONNECTING, CONNECTED, DISCONNECTED, CONNECT_FAILED, SOCKET_FAILED };

class TCPClient {
public:
    // The receiver must outlive the client.
    explicit TCPClient(MessageCallback& receiver) : receiver_(receiver) {}
    TCPClient(const TCPClient&) = delete;
    TCPClient& operator=(const TCPClient&) = delete;
    ~TCPClient();

    // Opens a new connection, in place of any other, and introduces the client.
    void connectSocket();
    // The same, and then asks to resume the session if there is a reconnect key.
    void reconnectSocket();
    // Also drops whatever was read and not yet delivered.
    void doDisconnect();

    // Queues the request, also while the connection is being opened. When it is down the request is dropped, and a
    // reconnect starts if the device is online.
    void sendMessage(MessagePtr message);

    ConnectionState getState() const { return state_; }
    bool isConnected() const { return state_ == ConnectionState::CONNECTED; }
    // Null before the first connection.
    const TEA* getTea() const { return cipher_.get(); }
    static std::string getPORT() { return std::to_string(Endpoints::getInstance()->gamePort); }

private:
    void start(MessagePtr resumeRequest);
    void stopThread();
    void setTea(const TEA& cipher);

    // On the socket thread.
    void doConnect(const Endpoints& server, std::int64_t seed, const std::stop_token& stop);
    bool openSocket(const Endpoints& server, const std::stop_token& stop);
    void threadLoopFunc(const std::stop_token& stop);
    bool sendRequest(const std::stop_token& stop);
    bool readFrame(const std::stop_token& stop);
    void giveUp(const std::stop_token& stop);
    void closeSocketGC();
    void postToMainThread(std::function<void()> task) const;

    MessageCallback& receiver_;
    std::atomic<ConnectionState> state_ = ConnectionState::DISCONNECTED;
    // Tasks posted to the main thread run only while this lives.
    std::shared_ptr<const bool> listening_;

    // While the socket thread runs, nobody else changes these three.
    TCPSocket socket_;
    std::unique_ptr<TEA> cipher_;
    std::unique_ptr<FrameReader> reader_;

    std::unique_ptr<QNThreadHelper> threadHelper_;
};

}  // namespace tovin
