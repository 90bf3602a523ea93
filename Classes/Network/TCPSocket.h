// An IPv4 stream socket that never blocks: it waits only by sleeping on the clock, and gives up when told to stop.
#pragma once

#include <netinet/in.h>

#include <chrono>
#include <optional>
#include <stop_token>

#include "Network/Wire/Message.h"

namespace tovin {

class TCPSocket {
public:
    // The first IPv4 address of a host. None when it has none, or the thread must stop.
    static std::optional<in_addr> hostNameToIp(const std::string& host, const std::stop_token& stop);

    TCPSocket() = default;
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;
    ~TCPSocket() { close(); }

    bool open();
    bool connect(in_addr address, int port, const std::stop_token& stop);
    void close();
    bool isOpen() const { return descriptor_ >= 0; }

    // Also true when the connection has ended, which the next read then finds.
    bool isReadyToRead() const;
    // These move all the bytes. False when the connection is lost or the thread must stop.
    bool recvData(std::span<std::uint8_t> bytes, const std::stop_token& stop) const;
    bool sendData(std::span<const std::uint8_t> bytes, const std::stop_token& stop) const;

private:
    bool isReadyFor(short events) const;

    int descriptor_ = -1;
};

}  // namespace tovin
