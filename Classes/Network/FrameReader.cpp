/*
 * Cuts the byte stream into frames of a four-byte length, one flag byte and a payload. `feed`
 * takes no more bytes than the current length or frame still lacks, so pending_ never runs into
 * the next frame. An unfinished frame stays in pending_ for the next call.
 */
#include "Network/FrameReader.h"

#include <algorithm>

#include "Support/QNLog.h"

namespace tovin {

std::vector<MessagePtr> FrameReader::feed(std::span<const std::uint8_t> bytes) {
    std::vector<MessagePtr> messages;
    while (!bytes.empty() && !broken_) {
        const auto taken = bytes.first(std::min(bytes.size(), bytesWanted()));
        pending_.insert(pending_.end(), taken.begin(), taken.end());
        bytes = bytes.subspan(taken.size());

        // A length of 0 leaves nothing wanted, so that frame ends in this same pass.
        if (pending_.size() == kLengthBytes) readLength();
        if (broken_ || bytesWanted() > 0) continue;
        // A frame of length 0 or 1 has no payload.
        if (pending_.size() > kLengthBytes + 1) messages.push_back(readMessage());
        pending_.clear();
        wanted_ = kLengthBytes;
    }
    return messages;
}

void FrameReader::readLength() {
    std::uint32_t length = 0;
    // The highest byte comes first: 0, 0, 1, 2 give 1 * 256 + 2 = 258, and wanted_ becomes 262.
    for (const std::uint8_t byte : pending_) length = length << 8U | byte;
    QNLog::writeLog("Recv Message length: %d", static_cast<int>(length));
    // The length is unsigned, so a set top bit makes it huge, not negative, and it fails here.
    broken_ = length > kMaxFrameLength;
    if (!broken_) wanted_ += length;
}

MessagePtr FrameReader::readMessage() const {
    const bool enciphered = pending_[kLengthBytes] != 0;
    const auto payload = std::span(pending_).subspan(kLengthBytes + 1);
    auto message = std::make_unique<Message>();
    if (enciphered) {
        QNLog::writeLog("isEncrypted");
        message->importData(cipher_.decrypt(payload));
        QNLog::writeLog("Decrypted");
    } else {
        QNLog::writeLog("!isEncrypted");
        message->importData(payload);
    }
    return message;
}

}  // namespace tovin
