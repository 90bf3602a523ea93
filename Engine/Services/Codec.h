// Base64, deflate and MD5 over byte strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovin::codec {

std::string toBase64(std::string_view bytes);
// White space is skipped.
std::optional<std::string> fromBase64(std::string_view text);

std::string deflate(std::string_view bytes);
// Takes the zlib and the gzip framing. Fails rather than produce more than maxSize bytes.
std::optional<std::string> inflate(std::string_view bytes, std::size_t maxSize);

// Deflate, then Base64; and back.
std::string compressToText(std::string_view bytes);
std::optional<std::string> decompressFromText(std::string_view text, std::size_t maxSize);

// 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view bytes);

}  // namespace tovin::codec
