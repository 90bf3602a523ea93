#include "Network/TCPClient.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/MainThread.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

constexpr std::uint8_t kProtocolVersion = 0x0A;
constexpr std::chrono::milliseconds kPassPause{50};

std::int64_t newSeed() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::current().wallTime().time_since_epoch())
        .count();
}

Bytes handshake(std::int64_t seed) {
    Bytes bytes{kProtocolVersion};
    for (int shift = 56; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(seed >> shift));
    return bytes;
}

}  // namespace

TCPClient::~TCPClient() {
    QNLog::writeLog("Destroy tcpclient");
    stopThread();
}

void TCPClient::connectSocket() {
    start(nullptr);
}

void TCPClient::reconnectSocket() {
    start(SystemMessageFactory::reconnectMesage(true));
}

void TCPClient::doDisconnect() {
    stopThread();
    listening_.reset();
}

void TCPClient::sendMessage(MessagePtr message) {
    // Without a thread the connection was ended on purpose, and a stray request must not revive it.
    if (!message || !threadHelper_) return;
    if (!threadHelper_->hasQuit()) {
        threadHelper_->sendMessageToSubThread(std::move(message));
    } else if (QNSetting::getInstance()->getNetwork()) {
        reconnectSocket();
    }
}

void TCPClient::start(MessagePtr resumeRequest) {
    stopThread();
    // A new connection answers nothing that was asked of the last one.
    QNGameHallManager::getInstance()->roomListOrder().forgetAwaited();
    if (!listening_) listening_ = std::make_shared<const bool>();
    state_ = ConnectionState::CONNECTING;

    const Endpoints server = *Endpoints::getInstance();
    const std::int64_t seed = newSeed();
    setTea(TEA(seed, server.cipherRoundConstant));

    threadHelper_ = std::make_unique<QNThreadHelper>();
    threadHelper_->sendMessageToSubThread(SystemMessageFactory::sendClientInfo());
    if (resumeRequest) threadHelper_->sendMessageToSubThread(std::move(resumeRequest));
    threadHelper_->createThread([=, this](const std::stop_token& stop) { doConnect(server, seed, stop); },
                                [this](const std::stop_token& stop) { threadLoopFunc(stop); });
}

void TCPClient::stopThread() {
    if (!threadHelper_) return;
    threadHelper_->join();
    threadHelper_.reset();
    closeSocketGC();
}

void TCPClient::setTea(const TEA& cipher) {
    cipher_ = std::make_unique<TEA>(cipher);
    reader_ = std::make_unique<FrameReader>(cipher);
}

void TCPClient::doConnect(const Endpoints& server, std::int64_t seed, const std::stop_token& stop) {
    if (!openSocket(server, stop)) return giveUp(stop);
    state_ = ConnectionState::CONNECTED;
    QNLog::writeLog("Connected");

    const Bytes greeting = handshake(seed);
    if (!socket_.sendData(greeting, stop)) return giveUp(stop);
    QNLog::writeLog("Sent key and protocol version %d", static_cast<int>(greeting.size()));
}

bool TCPClient::openSocket(const Endpoints& server, const std::stop_token& stop) {
    const auto address = TCPSocket::hostNameToIp(server.gameHost, stop);
    if (!address) {
        QNLog::writeLog("Can not get ip of this host name");
        return false;
    }
    if (!socket_.open()) {
        state_ = ConnectionState::SOCKET_FAILED;
        return false;
    }
    if (socket_.connect(*address, server.gamePort, stop)) return true;

    state_ = ConnectionState::CONNECT_FAILED;
    QNLog::writeLog("connect failed");
    if (!stop.stop_requested()) postToMainThread([] { QNSetting::getInstance()->setNetwork(false); });
    return false;
}

void TCPClient::threadLoopFunc(const std::stop_token& stop) {
    if (!sendRequest(stop) || !readFrame(stop)) return giveUp(stop);
    Clock::current().sleepFor(kPassPause, stop);
}

bool TCPClient::sendRequest(const std::stop_token& stop) {
    const MessagePtr message = threadHelper_->getMessageFromSubThread();
    if (!message) return true;
    const Bytes frame = message->exportData(*cipher_);
    if (!socket_.sendData(frame, stop)) return false;
    QNLog::writeLog("Sent message %d %d %d", message->getCommand(), message->getSubcommand(),
                    static_cast<int>(frame.size()));
    return true;
}

bool TCPClient::readFrame(const std::stop_token& stop) {
    if (!socket_.isReadyToRead()) return true;
    QNLog::writeLog("had something to read");
    do {
        Bytes bytes(reader_->bytesWanted());
        if (!socket_.recvData(bytes, stop)) {
            if (reader_->isMidFrame()) QNLog::writeLog("Data is lost when receiving");
            return false;
        }
        for (MessagePtr& message : reader_->feed(bytes)) {
            // A posted task must be copyable.
            auto shared = std::make_shared<MessagePtr>(std::move(message));
            postToMainThread([&receiver = receiver_, shared] { receiver.receive(std::move(*shared)); });
        }
        if (reader_->isBroken()) return false;
    } while (reader_->isMidFrame());
    return true;
}

void TCPClient::giveUp(const std::stop_token& stop) {
    // Being told to stop is no loss; whoever said so closes the socket.
    if (stop.stop_requested()) return;
    if (socket_.isOpen()) closeSocketGC();
    threadHelper_->quitThread();
    postToMainThread([] { QNSetting::getInstance()->setCheckNetwork(true); });
}

void TCPClient::closeSocketGC() {
    socket_.close();
    QNLog::writeLog("Disconected");
    state_ = ConnectionState::DISCONNECTED;
}

void TCPClient::postToMainThread(std::function<void()> task) const {
    MainThread::post([listening = std::weak_ptr(listening_), task = std::move(task)] {
        if (!listening.expired()) task();
    });
}

}  // namespace tovin
