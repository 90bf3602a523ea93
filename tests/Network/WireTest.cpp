/*
 * Pins down the wire format from the bottom up: the fields of a message body, the cipher around a
 * body, and the frames that carry both in a stream. Fixed bytes stand beside round trips because a
 * round trip alone would not notice writer and reader changing together. The known body and its
 * frame serve both the cipher and the reader tests, so they must be changed as a pair.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "Network/FrameReader.h"
#include "tests/Fixtures/Record.h"

namespace tovin::test {
namespace {

const TEA kCipher(0x0123456789ABCDEF);
const Bytes kLanguageBody = hex("0000271B 0000014D 00000002");
// The length 0x15 is 21: one flag byte, four bytes of plain length and 16 of ciphertext. The plain
// length, 0x0C, is 12, which fills two blocks of 8.
const Bytes kLanguageFrame = hex("00000015 01 0000000C 8FCDE560 4833F594 B5D1B5AC 13E88821");

TEST(Message, FieldsAreBigEndianAndReadBack) {
    const Bytes body = hex("00002773 00009C40 FFFFFFFFFFFFFFFE 3FF8000000000000 01 0002 'hi' 0000");
    EXPECT_EQ(makeMessage(10099, 40000, Long{-2}, 1.5, true, "hi", "")->getBody(), body);

    // Any nonzero byte, here 02, reads as true. The text has a length of 3 but ends at its zero
    // byte, giving "a", though its three bytes are consumed. Two bytes then remain, too few for an
    // int, so readInt gives 0 and sets the cut-off.
    Message message = Record(body, hex("02 0003 'a' 00 'b' 0000")).toMessage();
    EXPECT_EQ(message.getSubcommand(), 40000);
    EXPECT_EQ(message.readLong(), -2);
    EXPECT_EQ(message.readDouble(), 1.5);
    EXPECT_TRUE(message.readBool());
    EXPECT_EQ(message.readStringUTF(), "hi");
    EXPECT_EQ(message.readStringUTF(), "");
    EXPECT_TRUE(message.readBool());
    EXPECT_EQ(message.readStringUTF(), "a");
    EXPECT_FALSE(message.isCutOff());
    EXPECT_EQ(message.readInt(), 0);
    EXPECT_TRUE(message.isCutOff());
}

TEST(Message, OverlongTextKeepsTheReaderInStep) {
    // The length field has 16 bits, and 70,000 - 65,536 = 4,464. Just that many characters may be
    // written, or the 7 behind them would be misread.
    Message message = Record(makeMessage(1, 2, std::string(70'000, 'x'), 7)->getBody()).toMessage();
    EXPECT_EQ(message.readStringUTF().size(), 4464U);
    EXPECT_EQ(message.readInt(), 7);
}

TEST(Message, ACountIsBoundedAndOneWithNothingAfterItIsCutOff) {
    const std::tuple<Record, int, bool> cases[] = {
        {Record(0, 0, 2, 9), 2, false},
        {Record(0, 0, 1), 0, true},
        {Record(0, 0, 0), 0, false},
        {Record(0, 0, -5, 9), 0, false},
    };
    for (const auto& [body, count, cutOff] : cases) {
        Message message = body.toMessage();
        EXPECT_EQ(message.readCount(), count) << body;
        EXPECT_EQ(message.isCutOff(), cutOff) << body;
    }
}

TEST(Cipher, ExportsTheKnownFrame) {
    const auto message = makeMessage(10011, 333, 2);
    EXPECT_EQ(message->exportData(kCipher), kLanguageFrame);
    EXPECT_NE(message->exportData(TEA(0x0123456789ABCDEF, 1)), kLanguageFrame);
}

TEST(Cipher, EveryLengthSurvivesWhateverTheRoundConstant) {
    // With the second constant the running sum is zero long before the last round.
    for (const TEA& cipher : {kCipher, TEA(-1, 0x80000000)}) {
        for (std::size_t length = 0; length <= 40; ++length) {
            Bytes plain(length);
            std::iota(plain.begin(), plain.end(), 0xF0);
            const Bytes ciphertext = cipher.encrypt(plain);
            // Padding goes to whole blocks of 8 plus four bytes for the length: 9 bytes become 16
            // + 4 = 20, and none become 4.
            EXPECT_EQ(ciphertext.size(), (length + 7) / 8 * 8 + 4);
            EXPECT_EQ(cipher.decrypt(ciphertext), plain);
        }
    }
}

TEST(Cipher, RefusesWhatIsNoCiphertext) {
    EXPECT_EQ(kCipher.decrypt(hex("00000003 8FCDE560 4833F594")), hex("000027"));
    // In turn: nothing, half a block, one block too many, a length of 9 that needs a second block,
    // and a length with its top bit set.
    for (const char* bad : {"", "00000001 8FCDE560 4833", "00000001 8FCDE560 4833F594 00000000",
                            "00000009 8FCDE560 4833F594", "FFFFFFFF 8FCDE560 4833F594"}) {
        EXPECT_EQ(kCipher.decrypt(hex(bad)), Bytes()) << bad;
    }
}

TEST(FrameReader, FindsTheSameMessagesHoweverTheBytesAreSplit) {
    // The zero-length frame yields no message, and the two short frames in the middle yield one
    // empty body between them. The last frame has the flag 00 and carries its body unencrypted.
    const Bytes stream = Record(hex("00000000"), kLanguageFrame, hex("00000001 01"), hex("00000003 07 0102"),
                                hex("00000009 00 0000271B 00000031"))
                             .bytes;
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        FrameReader reader(kCipher);
        std::vector<Bytes> bodies;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            for (const auto& message :
                 reader.feed(std::span(stream).subspan(at, std::min(piece, stream.size() - at)))) {
                bodies.push_back(message->getBody());
            }
        }
        EXPECT_EQ(bodies, (std::vector{kLanguageBody, Bytes(), hex("0000271B 00000031")})) << piece;
        EXPECT_FALSE(reader.isMidFrame());
    }
}

TEST(FrameReader, ImpossibleLengthEndsTheStream) {
    // 99,998 is the longest length accepted; the reader then simply waits for the rest, so it too
    // returns no message, but it is not broken.
    for (const int length : {-1, 99'999, 1'000'000, 99'998}) {
        FrameReader reader(kCipher);
        EXPECT_TRUE(reader.feed(Record(length, kLanguageFrame).bytes).empty());
        EXPECT_EQ(reader.isBroken(), length != 99'998) << length;
    }
}

}  // namespace
}  // namespace tovin::test
