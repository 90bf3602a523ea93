// Bytes written by hand, so that no test takes its expectation from the code it tests.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tovin::test {

// hex("0000271B 0002 'hi' 01"): pairs of digits, spaced at will; what stands in single quotes is taken as text.
inline std::vector<std::uint8_t> hex(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') {
            quoted = !quoted;
        } else if (quoted) {
            bytes.push_back(static_cast<std::uint8_t>(text[i]));
        } else if (text[i] != ' ') {
            std::size_t digits = 0;
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(i++, 2)), &digits, 16)));
            if (digits != 2) throw std::invalid_argument("half a byte in: " + std::string(text));
        }
    }
    return bytes;
}

inline std::string toHex(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) text += fmt::format("{:02X}", byte);
    return text;
}

}  // namespace tovin::test
