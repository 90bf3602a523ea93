// The system's rarer answers, brought about by standing in for three of its calls.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "Network/TCPSocket.h"
#include "Network/Wire/TEA.h"
#include "tests/Network/LoopbackPeer.h"

namespace {

constexpr std::string_view kSilentHost = "silent.invalid";
std::atomic<int> interruptions = 0;
// Counted per thread, so yields made by other threads cannot disturb the cipher test.
thread_local int yields = 0;

template <class Function>
Function* systemCall(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// For the silent host a real name lookup blocks for good; pause sits in a loop because it returns
// after a handled signal. Only a numeric lookup gets an answer, EAI_AGAIN.
extern "C" int getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** found) {
    if (!host || host != kSilentHost)
        return systemCall<decltype(getaddrinfo)>("getaddrinfo")(host, service, hints, found);
    while ((hints->ai_flags & AI_NUMERICHOST) == 0) pause();
    return EAI_AGAIN;
}

// While interruptions is above zero, each call uses one up and fails with EINTR before reading
// anything. With 5 set, the sixth call reaches the socket.
extern "C" ssize_t recv(int descriptor, void* bytes, size_t count, int flags) {
    if (interruptions == 0) return systemCall<decltype(recv)>("recv")(descriptor, bytes, count, flags);
    --interruptions;
    errno = EINTR;
    return -1;
}

extern "C" int sched_yield() noexcept {
    ++yields;
    return systemCall<decltype(sched_yield)>("sched_yield")();
}

namespace tovin::test {
namespace {

class Socket : public testing::Test {
protected:
    void SetUp() override {
        const auto address = TCPSocket::hostNameToIp("localhost", {});
        ASSERT_TRUE(address && socket.open() && socket.connect(*address, peer.port(), {}));
        peer.answer();
    }

    LoopbackPeer peer;
    TCPSocket socket;
};

TEST_F(Socket, InterruptedReadGoesOn) {
    peer.write({1, 2});
    while (!socket.isReadyToRead()) continue;
    interruptions = 5;
    Bytes bytes(2);
    EXPECT_TRUE(socket.recvData(bytes, {}));
    EXPECT_EQ(bytes, (Bytes{1, 2}));
    EXPECT_EQ(interruptions, 0);
}

TEST_F(Socket, DeadPeerIsAFailedSendAndNoSignal) {
    // By default SIGPIPE ends the process, so the test survives only if sending suppresses the
    // signal. Sends may still succeed just after the hang-up, hence the loop until one fails.
    std::signal(SIGPIPE, SIG_DFL);
    peer.hangUp();
    while (socket.sendData(Bytes(100), {})) continue;
    EXPECT_FALSE(socket.sendData(Bytes(100), {}));
}

// The jthread's destructor requests a stop and then joins, so a lookup that ignored the stop token
// would hang the test here.
TEST(NameLookup, SilentResolverDoesNotHoldUpAThreadThatMustStop) {
    std::jthread(
        [](const std::stop_token& stop) { EXPECT_FALSE(TCPSocket::hostNameToIp(std::string(kSilentHost), stop)); });
}

TEST(Cipher, YieldsOncePerPayload) {
    const TEA cipher(1);
    const int before = yields;
    cipher.decrypt(cipher.encrypt(Bytes(1000)));
    EXPECT_EQ(yields - before, 1);
}

}  // namespace
}  // namespace tovin::test
