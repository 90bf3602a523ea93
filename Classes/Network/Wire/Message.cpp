/*
 * Builds and parses message bodies over one byte vector. Writers append at the end, while readers
 * move readPosition_ forward through take, which checks bounds and marks a short read as cut off.
 * The command and subcommand are the first eight body bytes, written by the constructor and read
 * back by importData. For sending, exportData enciphers the body and wraps it in a frame.
 */
#include "Network/Wire/Message.h"

#include <algorithm>
#include <bit>

#include "Network/Wire/TEA.h"

namespace tovin {

Message::Message(Code command, Code subcommand) : command_(command.value), subcommand_(subcommand.value) {
    write(command_, subcommand_);
}

void Message::writeInt(std::int32_t value) {
    writeNumber(static_cast<std::uint32_t>(value), 4);
}

void Message::writeLong(std::int64_t value) {
    writeNumber(static_cast<std::uint64_t>(value), 8);
}

void Message::writeDouble(double value) {
    writeLong(std::bit_cast<std::int64_t>(value));
}

void Message::writeBool(bool value) {
    writeNumber(value ? 1 : 0, 1);
}

void Message::writeUnsignedShort(std::uint16_t value) {
    writeNumber(value, 2);
}

void Message::writeStringUTF(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    const auto count = static_cast<std::uint16_t>(text.size());
    writeUnsignedShort(count);
    body_.insert(body_.end(), text.begin(), text.begin() + count);
}

std::int32_t Message::readInt() {
    return static_cast<std::int32_t>(readNumber(4));
}

std::int64_t Message::readLong() {
    return static_cast<std::int64_t>(readNumber(8));
}

double Message::readDouble() {
    return std::bit_cast<double>(readNumber(8));
}

bool Message::readBool() {
    return readNumber(1) != 0;
}

std::uint16_t Message::readUnsignedShort() {
    return static_cast<std::uint16_t>(readNumber(2));
}

std::string Message::readStringUTF() {
    // The whole counted field is consumed even when a zero byte ends the text sooner, so the next
    // read starts at the next field.
    const auto bytes = take(readUnsignedShort());
    return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
}

int Message::readCount() {
    const int claimed = readInt();
    // Every record takes a byte at least, so records claimed with nothing left for them were cut off.
    if (claimed > 0 && bytesLeft() == 0) cutOff_ = true;
    // With 12 bytes left, a claim of 1000 gives 12 and a claim of -1 gives 0.
    return std::clamp(claimed, 0, static_cast<int>(bytesLeft()));
}

void Message::importData(std::span<const std::uint8_t> body) {
    if (body.empty()) return;
    body_.insert(body_.end(), body.begin(), body.end());
    // Reading starts at readPosition_ and not at the bytes just added, so the message must be a
    // fresh one. After an empty body both numbers stay at -1.
    command_ = readInt();
    subcommand_ = readInt();
}

Bytes Message::exportData(const TEA& cipher) const {
    const Bytes payload = cipher.encrypt(body_);
    Message frame;
    // A 12-byte body enciphers to 20 bytes, so the length says 21, counting the flag, and the
    // frame takes 25.
    frame.writeInt(static_cast<std::int32_t>(payload.size() + 1));
    frame.writeBool(true);
    frame.body_.insert(frame.body_.end(), payload.begin(), payload.end());
    return std::move(frame.body_);
}

// Puts the most significant byte first: 10000 in four bytes is 0, 0, 39, 16.
void Message::writeNumber(std::uint64_t value, std::size_t width) {
    while (width-- > 0) body_.push_back(static_cast<std::uint8_t>(value >> (8 * width)));
}

std::uint64_t Message::readNumber(std::size_t width) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : take(width)) value = value << 8U | byte;
    return value;
}

std::span<const std::uint8_t> Message::take(std::size_t count) {
    if (count > bytesLeft()) {
        // Jumping to the end makes later field reads fail too, instead of decoding leftover bytes
        // as the wrong field.
        readPosition_ = body_.size();
        cutOff_ = true;
        return {};
    }
    readPosition_ += count;
    // The span points into body_, so it must be used before anything is appended.
    return std::span(body_).subspan(readPosition_ - count, count);
}

}  // namespace tovin
