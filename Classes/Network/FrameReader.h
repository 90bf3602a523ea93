// Turns the bytes that arrive from the server into messages, however they are split. It knows no socket.
#pragma once

#include "Network/Wire/Message.h"
#include "Network/Wire/TEA.h"

namespace tovin {

class FrameReader {
public:
    static constexpr int kMaxFrameLength = 99998;

    explicit FrameReader(const TEA& cipher) : cipher_(cipher) {}

    // Returns the messages that these bytes complete. One that cannot be deciphered has the command -1.
    std::vector<MessagePtr> feed(std::span<const std::uint8_t> bytes);

    // How many more bytes complete the length or the frame that is being read.
    std::size_t bytesWanted() const { return wanted_ - pending_.size(); }
    bool isMidFrame() const { return !pending_.empty(); }
    // After an impossible length nobody can tell where the next frame starts, so nothing more is read.
    bool isBroken() const { return broken_; }

private:
    static constexpr std::size_t kLengthBytes = 4;

    void readLength();
    MessagePtr readMessage() const;

    TEA cipher_;
    // The frame so far, from its length on.
    Bytes pending_;
    std::size_t wanted_ = kLengthBytes;
    bool broken_ = false;
};

}  // namespace tovin
