/*
 * Gathers a connection's bytes and cuts them into messages. The handshake comes first and sets up
 * the cipher; after it, each call of next yields at most one frame, so the caller repeats it until
 * nothing comes back, then appends more or gives up if the reader is broken.
 */
#include "LocalServer/Net/FrameReader.h"

namespace tovin::server {
namespace {

// A connection opens with this byte and the eight of the cipher's seed.
constexpr std::uint8_t kProtocolVersion = 0x0A;
constexpr std::size_t kSeedBytes = 8;

constexpr std::size_t kLengthBytes = 4;
constexpr std::size_t kMinLength = 2;
constexpr std::size_t kMaxLength = 99'998;

std::uint64_t bigEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t number = 0;
    for (const auto byte : bytes) number = number << 8 | byte;
    return number;
}

}  // namespace

void FrameReader::append(std::span<const std::uint8_t> bytes) {
    // Moves the buffer's contents, so no span from unread may be kept across this call.
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(position_));
    position_ = 0;
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

std::optional<Message> FrameReader::next() {
    if (broken_ || (!cipher_ && !readHandshake()) || unread().size() < kLengthBytes) return std::nullopt;

    const std::size_t length = bigEndian(unread().first(kLengthBytes));
    // The length counts the flag byte and the payload, not its own four bytes: length 2 makes a
    // frame of 6. Checking it before the wait rejects a bad length at once.
    broken_ = length < kMinLength || length > kMaxLength;
    if (broken_ || unread().size() < kLengthBytes + length) return std::nullopt;

    const bool enciphered = unread()[kLengthBytes] != 0;
    const auto payload = unread().subspan(kLengthBytes + 1, length - 1);
    position_ += kLengthBytes + length;

    const Bytes body = enciphered ? cipher_->decrypt(payload) : Bytes(payload.begin(), payload.end());
    broken_ = body.empty();
    if (broken_) return std::nullopt;
    Message message;
    message.importData(body);
    return message;
}

bool FrameReader::readHandshake() {
    if (unread().empty()) return false;
    broken_ = unread().front() != kProtocolVersion;
    if (broken_ || unread().size() < 1 + kSeedBytes) return false;
    cipher_.emplace(static_cast<std::int64_t>(bigEndian(unread().subspan(1, kSeedBytes))), roundConstant_);
    position_ += 1 + kSeedBytes;
    return true;
}

}  // namespace tovin::server
