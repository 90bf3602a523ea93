// What the fuzz targets share: each defines fuzz(), and is linked with Entry.cpp.
#pragma once

#include <array>
#include <string_view>

#include "Network/MessageCommand.h"
#include "Network/Wire/Message.h"

namespace tovin {

void fuzz(std::string_view input);

inline std::span<const std::uint8_t> bytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Takes up to `count` bytes off the front.
inline std::string_view take(std::string_view& input, std::size_t count) {
    const std::string_view piece = input.substr(0, count);
    input.remove_prefix(piece.size());
    return piece;
}

inline std::uint8_t takeByte(std::string_view& input) {
    return input.empty() ? 0 : static_cast<std::uint8_t>(take(input, 1).front());
}

// A byte that picks the command, one for a quarter of the length, and then the subcommand and the fields.
inline Message takeMessage(std::string_view& input) {
    using enum MessageCommand;
    constexpr std::array kCommands{GameRoom, GameHall,  GameRoom,  GameHall,   System, Auction, Friend, Profile, Event,
                                   Admin,    LuckySpin, LuckyBall, AndroidIAB, IOSIAP, BaoKim,  MW,     Chat};
    Message command;
    command.write(kCommands[takeByte(input) % kCommands.size()]);
    Bytes body = command.getBody();
    const std::size_t length = takeByte(input) * std::size_t{4};
    for (const std::uint8_t byte : bytesOf(take(input, length))) body.push_back(byte);

    Message message;
    message.importData(body);
    return message;
}

}  // namespace tovin
