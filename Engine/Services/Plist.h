// A property list whose root is a dictionary of plain values, and the text dictionary it is read into.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tovin {

// Every value is kept as text and converted on request. A missing key reads as "", 0 or false.
class Dictionary {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    bool contains(std::string_view key) const { return entries_.contains(key); }
    const std::string& getString(std::string_view key) const;
    int getInt(std::string_view key) const;
    // Always finite.
    float getFloat(std::string_view key) const;
    // False for "", "0" and "false".
    bool getBool(std::string_view key) const;

    void set(std::string key, std::string value) { entries_[std::move(key)] = std::move(value); }
    const Entries& entries() const { return entries_; }

private:
    Entries entries_;
};

class Plist {
public:
    static std::optional<Dictionary> load(const std::string& file);
    static std::optional<Dictionary> parse(std::string_view xml);
};

}  // namespace tovin
