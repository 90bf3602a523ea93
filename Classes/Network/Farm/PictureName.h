// Picture names come from the server and from other players, and end up in file paths and URLs.
#pragma once

#include <algorithm>
#include <string>

namespace tovin {

// The name itself when it can only be a file in the folder it is put after; else "".
inline std::string plainPictureName(std::string name) {
    constexpr std::size_t kMaxLength = 64;
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    };
    const bool plain = name.size() <= kMaxLength && !name.starts_with('.') && std::ranges::all_of(name, allowed);
    return plain ? std::move(name) : std::string();
}

}  // namespace tovin
