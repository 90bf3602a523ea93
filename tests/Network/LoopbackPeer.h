// The server's end of a real TCP connection, worked by hand from a test.
#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "Network/Wire/Message.h"

namespace tovin::test {

// Holds one listening socket and at most one accepted connection. Call answer() before read() or
// write(). Waiting is bounded, so a silent client ends a test with an exception.
class LoopbackPeer {
public:
    LoopbackPeer() {
        // The port is left at zero, so the system picks a free one. getsockname() then reveals
        // which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listener_, generic, size) != 0 || listen(listener_, 8) != 0) throw std::runtime_error("cannot listen");
        getsockname(listener_, generic, &size);
        port_ = ntohs(address.sin_port);
    }
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;
    ~LoopbackPeer() {
        hangUp();
        close(listener_);
    }

    int port() const { return port_; }
    // The port stays taken, so nobody else can come to answer on it.
    void refuseCalls() const { shutdown(listener_, SHUT_RDWR); }

    bool hasCaller() const { return isReadable(listener_, 0); }
    void answer() {
        // Drops the previous caller first, so its descriptor is not lost.
        hangUp();
        if (!isReadable(listener_, kPatienceMs)) throw std::runtime_error("nobody called");
        connection_ = accept(listener_, nullptr, nullptr);
    }
    void hangUp() {
        // Resets the member as it closes, which makes a second call harmless.
        if (connection_ >= 0) close(std::exchange(connection_, -1));
    }

    // Also true once the client has hung up, since poll() reports the end of a stream as readable.
    bool hasBytes() const { return isReadable(connection_, 0); }
    // Fewer when the client hangs up first.
    Bytes read(std::size_t count) const {
        Bytes bytes(count);
        std::size_t filled = 0;
        // TCP may deliver the bytes in pieces. The patience applies to each piece, not to the
        // whole.
        while (filled < count) {
            if (!isReadable(connection_, kPatienceMs)) throw std::runtime_error("the client stays silent");
            const ssize_t got = recv(connection_, &bytes[filled], count - filled, 0);
            if (got <= 0) break;
            filled += static_cast<std::size_t>(got);
        }
        bytes.resize(filled);
        return bytes;
    }
    // Without MSG_NOSIGNAL, writing to a closed connection would kill the test process.
    void write(const Bytes& bytes) const { send(connection_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
    static constexpr int kPatienceMs = 10'000;

    static bool isReadable(int descriptor, int waitMs) {
        pollfd watch{.fd = descriptor, .events = POLLIN};
        return poll(&watch, 1, waitMs) > 0;
    }

    int listener_ = socket(AF_INET, SOCK_STREAM, 0);
    // Negative means no connection, and poll() ignores such descriptors.
    int connection_ = -1;
    int port_ = 0;
};

}  // namespace tovin::test
