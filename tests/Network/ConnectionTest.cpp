/*
 * Drives the client connection against a loopback peer in stepped time, and checks the bytes on
 * the wire, the events that reach the scene listener and the network flags. The connection opens
 * on the first use of QNSystemManager or on a request; the fixture then answers the call, takes
 * the cipher key from the handshake and reads later requests with it. What the peer writes shows
 * up in `heard` only after the clock has advanced and the main thread has run its queue. logIn
 * leaves one entry there, 139, so later counts start from one.
 */
#include <gtest/gtest.h>

#include "Engine/Base/Clock.h"
#include "Engine/Base/MainThread.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/QNSceneCallback.h"
#include "Network/QNSystemManager.h"
#include "Network/Wire/TEA.h"
#include "Support/Endpoints.h"
#include "Support/QNSetting.h"
#include "tests/Fixtures/LogCapture.h"
#include "tests/Fixtures/Record.h"
#include "tests/Network/LoopbackPeer.h"

namespace tovin::test {
namespace {

using namespace std::chrono_literals;

const Record kClientInfo(10011, 19, "desk");
const Record kLogin(10011, 139, 7, "Lan", "secret-key", 4, "ref");

// The length counts the flag byte and the body but not its own four bytes: a body of 8 bytes gives
// length 9 and 13 bytes in all. The flag false marks a body that is not enciphered.
Bytes plainFrame(const Record& body) {
    return Record(static_cast<int>(body.bytes.size() + 1), false, body).bytes;
}

class Connection : public testing::Test {
protected:
    Connection() {
        Endpoints::getInstance()->gamePort = peer.port();
        setting.setClientInfo("desk");
    }
    // Runs before any member is destroyed, so the connection has ended while the peer, the clock
    // and the listener still exist.
    ~Connection() override { QNSystemManager::shutdown(); }

    // One pass of the socket thread, and the frame of the main thread that follows.
    void step() {
        clock.advance(50ms);
        MainThread::runPosted();
    }

    // Gives up after 10,000 steps, 500 seconds of stepped time, so a condition that never comes
    // true fails the test instead of hanging it.
    template <class Done>
    bool stepUntil(Done done) {
        for (int steps = 0; steps < 10'000 && !done(); ++steps) step();
        return done();
    }
    bool hears(std::size_t count) {
        return stepUntil([&] { return heard.size() >= count; });
    }
    bool noticesLoss() {
        return stepUntil([&] { return setting.getCheckNetwork(); });
    }

    Bytes read(std::size_t count) {
        stepUntil([&] { return peer.hasBytes(); });
        return peer.read(count);
    }
    // A message starts with its command, so the four length bytes alone can be read as one. The
    // first byte of the frame is the flag and has to be skipped before deciphering.
    Record readRequest() {
        const int length = Record(read(4)).toMessage().getCommand();
        const Bytes frame = peer.read(static_cast<std::size_t>(length));
        return Record(cipher.decrypt(std::span(frame).subspan(1)));
    }

    // Takes a call up to the client's introduction.
    void answer() {
        peer.answer();
        EXPECT_EQ(read(1), hex("0A"));
        // Two zeros stand in for command and subcommand, so that readLong lands on the eight key
        // bytes. From here on readRequest deciphers with the key of this call, and each new call
        // needs its own answer().
        cipher = TEA(Record(0, 0, peer.read(8)).toMessage().readLong());
        EXPECT_EQ(readRequest(), kClientInfo);
    }
    void logIn() {
        QNSystemManager::getInstance();
        answer();
        peer.write(plainFrame(kLogin));
        ASSERT_TRUE(hears(1));
    }

    SteppedClock clock;
    LogCapture log;
    LoopbackPeer peer;
    TEA cipher{0};
    QNSetting& setting = *QNSetting::getInstance();
    // The subcommands of the scene events.
    std::vector<int> heard;
    // Declared after `heard`, and so destroyed before it: the callback cannot write to a vector
    // that is gone.
    QNSceneCallback listener{[this](const SceneEvent& event) { heard.push_back(event.getSubcommand()); }};
};

TEST_F(Connection, OpensOnceWithTheHandshakeAndTheClientInfo) {
    QNSystemManager::getInstance();
    QNSystemManager::getInstance();
    peer.answer();
    EXPECT_EQ(read(9), hex("0A 000001A3185C5000"));
    // The body is 14 bytes: two ints, a two-byte string length and "desk". Enciphered it is the
    // length 0000000E and two blocks of 8, 20 bytes; with the flag that makes 21, hex 15.
    EXPECT_EQ(read(25), hex("00000015 01 0000000E 6491D44B 94532FA1 C04AB96E 642E4431"));
    EXPECT_FALSE(peer.hasCaller());
    // 000001A3185C5000 is 1800000000000 in decimal: the key must not turn up in the log.
    EXPECT_FALSE(log.holds("1800000000000"));
}

TEST_F(Connection, RequestsMadeWhileItOpensGoOutInOrderOnePerPass) {
    for (const int subcommand : {1, 2, 3}) sendRequest(makeMessage(10099, subcommand));
    answer();
    for (const int subcommand : {1, 2, 3}) EXPECT_EQ(readRequest(), Record(10099, subcommand));
    // Three requests at one per pass take at least three passes of 50 ms.
    EXPECT_GE(clock.now(), 150ms);
}

TEST_F(Connection, MergedFramesArriveOnePerPassAndSplitOnesWhole) {
    logIn();
    const Bytes enciphered = Record(13, true, cipher.encrypt(Record(10011, 2).bytes)).bytes;
    const Bytes garbage = hex("00000003 01 FFFF");
    // One write carries five frames: a plain one, an enciphered one, one of length 0, one with a
    // flag but no body, and one whose two bytes cannot be deciphered. The last three are skipped
    // without an event and without a loss.
    peer.write(Record(plainFrame(Record(10011, 1)), enciphered, hex("00000000 00000001 00"), garbage).bytes);
    ASSERT_TRUE(hears(2));
    EXPECT_EQ(heard, (std::vector{139, 1}));

    // Together the pieces are one frame of length 9 with 10011 (hex 271B) and 3, cut inside the
    // length, after the flag and inside both numbers. The 30 steps between them show that a slow
    // frame is not taken for a loss.
    for (const char* piece : {"0000", "0009 00 00", "00271B 000000", "03"}) {
        peer.write(hex(piece));
        for (int i = 0; i < 30; ++i) step();
    }
    ASSERT_TRUE(hears(4));
    EXPECT_EQ(heard, (std::vector{139, 1, 2, 3}));
    EXPECT_FALSE(setting.getCheckNetwork());
}

TEST_F(Connection, ImpossibleLengthIsALossAndItsPayloadIsNotRead) {
    logIn();
    peer.write(Record(99'999, plainFrame(Record(10011, 1))).bytes);
    EXPECT_TRUE(noticesLoss());
    EXPECT_EQ(peer.read(1), Bytes());
    EXPECT_EQ(heard.size(), 1U);
}

TEST_F(Connection, AfterALossARequestIsDroppedAndResumesTheSessionOnlyWhenOnline) {
    logIn();
    peer.hangUp();
    // The loss may show only when something is sent or read, so the flag is awaited, not expected
    // at once.
    for (int i = 0; i < 3; ++i) sendRequest(makeMessage(10099, 1));
    ASSERT_TRUE(noticesLoss());
    sendRequest(makeMessage(10099, 2));
    step();
    EXPECT_FALSE(peer.hasCaller());

    setting.setNetwork(true);
    // This request reopens the connection and is itself dropped. Number 4 finds the connection
    // opening and waits behind the resume message, which carries the key from the login.
    sendRequest(makeMessage(10099, 3));
    sendRequest(makeMessage(10099, 4));
    answer();
    EXPECT_EQ(readRequest(), Record(10011, 8888, true, "secret-key"));
    EXPECT_EQ(readRequest(), Record(10099, 4));
    EXPECT_FALSE(log.holds("secret-key"));
}

// A room list shows only the reply to its latest request; what a lost connection never answered is not awaited by
// the next one, or the list would wait for ever.
TEST_F(Connection, RoomListRequestsLostWithTheConnectionAreNotAwaited) {
    ReplyOrder& order = QNGameHallManager::getInstance()->roomListOrder();
    logIn();
    peer.hangUp();
    sendRequest(makeMessage(10099, 10000, 1, 0));
    ASSERT_TRUE(noticesLoss());
    setting.setNetwork(true);
    sendRequest(makeMessage(10099, 10000, 1, 0));
    sendRequest(makeMessage(10099, 10000, 1, 0));
    answer();
    EXPECT_EQ(readRequest(), Record(10011, 8888, true, "secret-key"));
    EXPECT_EQ(readRequest(), Record(10099, 10000, 1, 0));

    peer.write(plainFrame(Record(10099, 10000, 0)));
    ASSERT_TRUE(stepUntil([&] { return std::ranges::count(heard, 10000) == 1; }));
    // Four askings would leave the counters apart if the lost ones still counted; one reply has to
    // bring them level.
    EXPECT_EQ(order.lastAnswered(), order.lastAsked());
}

TEST_F(Connection, TwoQuickReconnectsLeaveOneEvenWhenThePeerStallsMidFrame) {
    logIn();
    peer.write(hex("00000009 00"));
    // The frame promises 9 bytes and brings one, so the client is known to be waiting in the
    // middle of it when the reconnects come.
    ASSERT_TRUE(stepUntil([&] { return log.holds("numberOfBytes < 0"); }));

    QNSystemManager::getInstance()->reconnectServer();
    QNSystemManager::getInstance()->reconnectServer();
    EXPECT_EQ(peer.read(1), Bytes());
    peer.answer();
    // The first of the two new calls ends early; the second is the one that gets answered and
    // stays.
    EXPECT_LT(peer.read(1000).size(), 1000U);
    answer();
    peer.write(plainFrame(Record(10011, 1)));
    EXPECT_TRUE(hears(2));
    EXPECT_FALSE(peer.hasCaller());
    EXPECT_FALSE(setting.getCheckNetwork());
}

TEST_F(Connection, PeerThatReadsNothingHoldsUpNeitherTheClockNorTheExit) {
    logIn();
    // 200 requests of 60,000 characters are 12 million bytes, meant to outgrow the socket buffers.
    // If the last one were sent all the same, the test would prove nothing.
    const std::string filler(60'000, 'x');
    for (int i = 0; i < 200; ++i) {
        sendRequest(makeMessage(10099, i, filler));
        step();
    }
    EXPECT_FALSE(log.holds("Sent message 10099 199")) << "the send buffer never filled";
    EXPECT_FALSE(setting.getCheckNetwork());
}

TEST_F(Connection, AbsentServerOnlySetsTheFlags) {
    peer.refuseCalls();
    // Set first, so that the flag can be seen to fall.
    setting.setNetwork(true);
    QNSystemManager::getInstance();
    EXPECT_TRUE(noticesLoss());
    EXPECT_FALSE(setting.getNetwork());
}

TEST_F(Connection, LogoutDropsWhatFollowsAndTheNextUseStartsAfresh) {
    logIn();
    peer.write(Record(plainFrame(Record(10011, 7777)), plainFrame(kLogin)).bytes);
    // The main thread is busy, so both frames are waiting for it.
    for (int i = 0; i < 10; ++i) clock.advance(50ms);
    ASSERT_TRUE(hears(2));
    EXPECT_EQ(peer.read(1), Bytes());

    sendRequest(makeMessage(10099, 1));
    answer();
    // No 8888 comes before the request: unlike a loss, a logout leaves no session to resume.
    EXPECT_EQ(readRequest(), Record(10099, 1));
    EXPECT_EQ(heard, (std::vector{139, 7777}));
    EXPECT_FALSE(setting.getCheckNetwork());
}

TEST_F(Connection, NothingIsDeliveredOrOpenedAfterShutdown) {
    logIn();
    peer.write(plainFrame(Record(10011, 1)));
    for (int i = 0; i < 10; ++i) clock.advance(50ms);
    QNSystemManager::shutdown();
    sendRequest(makeMessage(10099, 1));
    step();
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_FALSE(peer.hasCaller());
}

}  // namespace
}  // namespace tovin::test
