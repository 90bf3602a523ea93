// Turns the bytes of one connection, however they are cut up, into messages.
#pragma once

#include <optional>

#include "Network/Wire/Message.h"
#include "Network/Wire/TEA.h"

namespace tovin::server {

class FrameReader {
public:
    explicit FrameReader(std::uint32_t roundConstant) : roundConstant_(roundConstant) {}

    void append(std::span<const std::uint8_t> bytes);
    // Nothing until a whole frame has arrived.
    std::optional<Message> next();

    // The peer does not speak the protocol. There is no way back in step.
    bool isBroken() const { return broken_; }
    // Neither the opening nor a frame is partly read.
    bool isBetweenFrames() const { return cipher_ && unread().empty(); }
    // Known once a message has been read.
    const TEA& cipher() const { return cipher_.value(); }

private:
    bool readHandshake();
    std::span<const std::uint8_t> unread() const { return std::span(buffer_).subspan(position_); }

    std::uint32_t roundConstant_;
    std::optional<TEA> cipher_;
    Bytes buffer_;
    std::size_t position_ = 0;
    bool broken_ = false;
};

}  // namespace tovin::server
