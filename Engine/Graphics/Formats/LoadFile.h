// Reads a file with one of the formats' parsers.
#pragma once

#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

namespace tovin {

// Nothing, and one log line, for a file that is missing or malformed.
template <class Format, class... Options>
std::optional<Format> loadFile(const std::string& file, Options... options) {
    const auto text = Files::read(file);
    if (!text) return std::nullopt;
    std::string problem;
    auto parsed = Format::parse(*text, problem, options...);
    if (!parsed) Log::write("malformed file {}: {}", file, problem);
    return parsed;
}

}  // namespace tovin
