/*
 * Converts byte strings with OpenSSL and zlib. Both decoding directions return nothing for input
 * they cannot take, and compressToText and decompressFromText chain the Base64 and deflate steps.
 * The caller bounds what unpacking may produce through maxSize.
 */
#include "Engine/Services/Codec.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <zlib.h>

#include <array>
#include <limits>
#include <memory>

namespace tovin::codec {
namespace {

// Added to the window size, it makes zlib tell the two framings apart by itself.
constexpr int kEitherFraming = 32;
constexpr std::size_t kChunkBytes = 16 << 10;
// OpenSSL takes lengths as int, so checking against this keeps the casts below from wrapping.
constexpr std::size_t kMaxInputBytes = std::numeric_limits<int>::max();

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* roomIn(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string toBase64(std::string_view bytes) {
    // Four digits for each three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8. EVP_EncodeBlock
    // also writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(roomIn(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });
    // If there is nothing but "=", or nothing at all, npos + 1 wraps to 0. Empty text thus decodes
    // to empty bytes, while "====" has a padding of 4 and is refused.
    const std::size_t unpadded = digits.find_last_not_of('=') + 1;
    const std::size_t padding = digits.size() - unpadded;
    if (digits.size() > kMaxInputBytes || digits.size() % 4 != 0 || padding > 2 || digits.find('=') < unpadded) {
        return std::nullopt;
    }

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size = EVP_DecodeBlock(roomIn(bytes), bytesOf(digits), static_cast<int>(digits.size()));
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" gives 3, of which the resize below
    // drops 2, leaving "M". A character outside the alphabet gives -1.
    if (size != std::ssize(bytes)) return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string deflate(std::string_view bytes) {
    // The worst case for this input, so running out of memory is the failure left to expect.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(roomIn(packed), &size, bytesOf(bytes), bytes.size()) != Z_OK) throw std::bad_alloc();
    packed.resize(size);
    return packed;
}

std::optional<std::string> inflate(std::string_view bytes, std::size_t maxSize) {
    z_stream stream{};
    if (bytes.size() > kMaxInputBytes || inflateInit2(&stream, MAX_WBITS + kEitherFraming) != Z_OK) return std::nullopt;
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> ending(&stream, inflateEnd);
    stream.next_in = bytesOf(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());

    std::string plain;
    std::string chunk(kChunkBytes, '\0');
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = roomIn(chunk);
        stream.avail_out = kChunkBytes;
        status = ::inflate(&stream, Z_NO_FLUSH);
        // Checked after each chunk, so the output overshoots the limit by at most one chunk before
        // it is dropped.
        if (stream.total_out > maxSize) return std::nullopt;
        plain.append(chunk, 0, kChunkBytes - stream.avail_out);
    }
    // Input that breaks off early ends the loop with Z_BUF_ERROR and fails here.
    if (status != Z_STREAM_END) return std::nullopt;
    return plain;
}

std::string compressToText(std::string_view bytes) {
    return toBase64(deflate(bytes));
}

std::optional<std::string> decompressFromText(std::string_view text, std::size_t maxSize) {
    const auto packed = fromBase64(text);
    return packed ? inflate(*packed, maxSize) : std::nullopt;
}

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    // The format applies to each byte, so 0x0a keeps its leading zero.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace tovin::codec
