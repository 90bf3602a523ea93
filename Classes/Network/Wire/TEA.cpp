/*
 * Enciphers and deciphers payloads as rows of 32-bit words. encrypt puts the length in word 0,
 * packs the padded text after it and runs brew over the pairs; decrypt packs the bytes back into
 * words, runs unbrew and cuts the result to the length in word 0. Key and round constant are set
 * at construction, and both ends need the same two.
 */
#include "Network/Wire/TEA.h"

#include <thread>
#include <vector>

namespace tovin {
namespace {

constexpr std::uint32_t kRounds = 32;
constexpr std::size_t kWordBytes = 4;
constexpr std::size_t kBlockBytes = 8;

// Indices 0 to 3 give shifts of 24, 16, 8 and 0, and index 4 starts again at 24.
constexpr std::size_t shiftOfByte(std::size_t index) {
    return 24 - 8 * (index % kWordBytes);
}

// Unsigned sums wrap at 32 bits, which lets unbrew subtract exactly what brew added.
constexpr std::uint32_t mix(std::uint32_t word, std::uint32_t sum, std::uint32_t firstKey, std::uint32_t secondKey) {
    return (((word << 4U) + firstKey) ^ word) + ((word >> 5U) ^ sum) + secondKey;
}

}  // namespace

TEA::TEA(std::int64_t seed, std::uint32_t roundConstant) : roundConstant_(roundConstant) {
    // pack ORs the bytes in, so it relies on key_ starting as zeros.
    pack(generateKey(seed), key_);
}

std::array<std::uint8_t, 16> TEA::generateKey(std::int64_t seed) {
    std::array<std::uint8_t, 16> block{};
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(seed) >> (56 - 8 * (i % sizeof seed)));
    }
    return block;
}

Bytes TEA::encrypt(std::span<const std::uint8_t> plaintext) const {
    // Rounds up: 12 bytes take 2 blocks, and 0 bytes take none.
    const std::size_t blocks = (plaintext.size() + kBlockBytes - 1) / kBlockBytes;
    std::vector<std::uint32_t> words{static_cast<std::uint32_t>(plaintext.size())};
    // The added words are zero, which both pack and the padding need.
    words.resize(1 + 2 * blocks);
    pack(plaintext, std::span(words).subspan(1));
    brew(words);
    return unpack(words, words.size() * kWordBytes);
}

Bytes TEA::decrypt(std::span<const std::uint8_t> ciphertext) const {
    // One length word plus whole blocks leaves a remainder of 4: 20 bytes pass, 16 or none are
    // refused. This also ensures that words[0] exists below.
    if (ciphertext.size() % kBlockBytes != kWordBytes) return {};
    std::vector<std::uint32_t> words(ciphertext.size() / kWordBytes);
    pack(ciphertext, words);
    // Once per payload: on a busy machine every yield can cost a whole time slice.
    std::this_thread::yield();
    unbrew(words);
    return unpack(std::span(words).subspan(1), words[0]);
}

void TEA::pack(std::span<const std::uint8_t> bytes, std::span<std::uint32_t> words) {
    for (std::size_t i = 0; i < bytes.size(); ++i) words[i / kWordBytes] |= std::uint32_t{bytes[i]} << shiftOfByte(i);
}

Bytes TEA::unpack(std::span<const std::uint32_t> words, std::size_t count) {
    // When deciphering, the count is the received length word, so one that is too large must be
    // stopped before the loop indexes past the words.
    if (count > words.size_bytes()) return {};
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(words[i / kWordBytes] >> shiftOfByte(i));
    }
    return bytes;
}

void TEA::brew(std::span<std::uint32_t> words) const {
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
        for (std::uint32_t round = 1; round <= kRounds; ++round) {
            // Follows from the round number alone, so unbrew can begin at the last round and count
            // down.
            const std::uint32_t sum = round * roundConstant_;
            words[i] += mix(words[i + 1], sum, key_[0], key_[1]);
            words[i + 1] += mix(words[i], sum, key_[2], key_[3]);
        }
    }
}

void TEA::unbrew(std::span<std::uint32_t> words) const {
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
        for (std::uint32_t round = kRounds; round > 0; --round) {
            const std::uint32_t sum = round * roundConstant_;
            // The second half is undone first, while words[i] still holds the value that brew
            // mixed into it.
            words[i + 1] -= mix(words[i], sum, key_[2], key_[3]);
            words[i] -= mix(words[i + 1], sum, key_[0], key_[1]);
        }
    }
}

}  // namespace tovin
