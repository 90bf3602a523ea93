#include "Network/TCPSocket.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <mutex>
#include <utility>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Immortal.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::seconds kConnectTimeout{15};
constexpr std::chrono::milliseconds kWriteWait{10};
constexpr std::chrono::seconds kReadWait{1};
constexpr std::chrono::milliseconds kLookupWait{20};

using Lookup = std::future<std::optional<in_addr>>;

std::optional<in_addr> resolve(const std::string& host, int flags) {
    const addrinfo hints{.ai_flags = flags, .ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return std::nullopt;
    sockaddr_in address{};
    std::memcpy(&address, found->ai_addr, sizeof address);
    freeaddrinfo(found);
    return address.sin_addr;
}

// Dropping a lookup joins its thread, so one that nobody waits for any more is kept until it has ended.
class AbandonedLookups {
public:
    void keep(Lookup lookup) {
        const std::scoped_lock lock(mutex_);
        std::erase_if(lookups_, [](const Lookup& old) { return old.wait_for(0s) == std::future_status::ready; });
        lookups_.push_back(std::move(lookup));
    }

private:
    std::mutex mutex_;
    std::vector<Lookup> lookups_;
};

}  // namespace

std::optional<in_addr> TCPSocket::hostNameToIp(const std::string& host, const std::stop_token& stop) {
    if (const auto numeric = resolve(host, AI_NUMERICHOST)) return numeric;

    // The resolver cannot be interrupted, and may keep silent for half a minute.
    Lookup lookup = std::async(std::launch::async, resolve, host, 0);
    while (lookup.wait_for(kLookupWait) != std::future_status::ready) {
        if (stop.stop_requested()) {
            immortal<AbandonedLookups>()->keep(std::move(lookup));
            return std::nullopt;
        }
    }
    const auto address = lookup.get();
    if (!address) QNLog::writeLog("gethostbyname error");
    return address;
}

bool TCPSocket::open() {
    close();
    descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0) return false;
    // Requests are small and paced already; holding them back would only add delay.
    const int on = 1;
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return true;
}

bool TCPSocket::connect(in_addr address, int port, const std::stop_token& stop) {
    const sockaddr_in server{
        .sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = address};
    if (::connect(descriptor_, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0) return true;
    if (errno != EINPROGRESS && errno != EINTR) return false;

    Clock& clock = Clock::current();
    const auto deadline = clock.now() + kConnectTimeout;
    while (!isReadyFor(POLLOUT)) {
        if (clock.now() >= deadline || !clock.sleepFor(kWriteWait, stop)) return false;
    }
    int error = 0;
    socklen_t size = sizeof error;
    return getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

void TCPSocket::close() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

bool TCPSocket::isReadyToRead() const {
    return isReadyFor(POLLIN);
}

bool TCPSocket::recvData(std::span<std::uint8_t> bytes, const std::stop_token& stop) const {
    for (int retries = 0; !bytes.empty();) {
        const ssize_t count = ::recv(descriptor_, bytes.data(), bytes.size(), 0);
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (count == 0) {
            QNLog::writeLog("numberOfBytes == 0");
            return false;
        } else if (const int error = errno; error != EINTR) {
            QNLog::writeLog("numberOfBytes < 0 %d %d", error, ++retries);
            if (error != EAGAIN || !Clock::current().sleepFor(kReadWait, stop)) return false;
        }
    }
    return true;
}

bool TCPSocket::sendData(std::span<const std::uint8_t> bytes, const std::stop_token& stop) const {
    while (!bytes.empty()) {
        const ssize_t count = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(count));
        } else if (count == 0 || errno == EAGAIN) {
            if (!Clock::current().sleepFor(kWriteWait, stop)) return false;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool TCPSocket::isReadyFor(short events) const {
    pollfd watch{.fd = descriptor_, .events = events};
    return ::poll(&watch, 1, 0) > 0;
}

}  // namespace tovin
