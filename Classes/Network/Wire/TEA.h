// The cipher of one connection: 64-bit blocks under a 128-bit key, without chaining.
//
// A ciphertext is a row of big-endian words: the plaintext's length in the clear, then the plaintext, padded with zeros
// to whole blocks. The key follows from a seed that travels in the clear, so this obscures traffic and protects
// nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Network/Wire/Message.h"

namespace tovin {

class TEA {
public:
    static constexpr std::uint32_t kDefaultRoundConstant = 0x7F4A7C15;

    explicit TEA(std::int64_t seed, std::uint32_t roundConstant = kDefaultRoundConstant);

    // The key block: the seed's bytes, most significant first, twice.
    static std::array<std::uint8_t, 16> generateKey(std::int64_t seed);

    Bytes encrypt(std::span<const std::uint8_t> plaintext) const;
    // Empty when the input is no ciphertext.
    Bytes decrypt(std::span<const std::uint8_t> ciphertext) const;

private:
    // The words must be zero, and enough to hold the bytes.
    static void pack(std::span<const std::uint8_t> bytes, std::span<std::uint32_t> words);
    // Empty when the words hold fewer bytes than asked for.
    static Bytes unpack(std::span<const std::uint32_t> words, std::size_t count);
    // These work on the pairs that follow the length word.
    void brew(std::span<std::uint32_t> words) const;
    void unbrew(std::span<std::uint32_t> words) const;

    std::array<std::uint32_t, 4> key_{};
    std::uint32_t roundConstant_;
};

}  // namespace tovin
