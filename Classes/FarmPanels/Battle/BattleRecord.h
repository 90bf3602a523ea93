// The texts of a battle record: entries parted by commas, each a list of numbers parted by colons. An entry keeps its
// place in the text, so that one too short to be read still leaves its gap.
#pragma once

#include <string>
#include <vector>

namespace tovin::battle_record {

struct Entry {
    int position = 0;
    std::vector<std::string> fields;

    // 0 for a field that is missing or no number.
    int number(std::size_t index) const;
};

// The entries with at least that many fields.
std::vector<Entry> entries(const std::string& text, std::size_t fieldsNeeded);

// What the battle's texts carry, with the fields each needs.
inline constexpr std::size_t kLostHorseFields = 4;
inline constexpr std::size_t kLostWeaponFields = 3;
inline constexpr std::size_t kRewardFields = 4;

// A horse's exp field, as the result shows it: with a "+" unless it is a loss.
std::string expText(const std::string& field);

}  // namespace tovin::battle_record
