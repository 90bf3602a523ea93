/*
 * Splits a battle record into entries and reads their fields as numbers, turning bad input into
 * gaps or zeros instead of errors.
 */
#include "FarmPanels/Battle/BattleRecord.h"

#include <charconv>

#include "Support/Utilities.h"

namespace tovin::battle_record {

int Entry::number(std::size_t index) const {
    if (index >= fields.size()) return 0;
    const std::string& field = fields[index];
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be a number that fits an int: "-3" gives -3, while "12a", "+5" and an
    // empty field give 0.
    return error == std::errc() && end == field.data() + field.size() ? value : 0;
}

std::vector<Entry> entries(const std::string& text, std::size_t fieldsNeeded) {
    std::vector<Entry> read;
    int position = 0;
    for (const auto& part : split(text, ",", true)) {
        auto fields = split(part, ":", true);
        if (!part.empty() && fields.size() >= fieldsNeeded) read.push_back({position, std::move(fields)});
        // Counts skipped parts too: "1:2:3,4,5:6:7" with three fields needed gives entries at
        // positions 0 and 2.
        ++position;
    }
    return read;
}

std::string expText(const std::string& field) {
    return field.find('-') == std::string::npos ? "+" + field : field;
}

}  // namespace tovin::battle_record
