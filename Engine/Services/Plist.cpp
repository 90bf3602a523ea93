/*
 * Reads the plain values of a property list into a text dictionary and converts them when asked.
 * Plist::load() reads the file and leaves the rest to parse(), which walks the key elements of the
 * root dict and stores the element after each key as text. The number getters share
 * leadingNumber(), and all typed getters start from getString().
 */
#include "Engine/Services/Plist.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>

#include "Engine/Base/Log.h"
#include "Engine/Services/Files.h"

namespace tovin {
namespace {

// Unlike the C library, this reads "1.5" the same in every locale.
template <class Number>
Number leadingNumber(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign. For text made of nothing else the
    // search gives npos, which min() cuts to the length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    Number value = 0;
    // Stops at the first character that doesn't fit, so "12px" gives 12 and "1.5" read as int
    // gives 1. Without digits, or out of range, the value stays 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isNamed(const pugi::xml_node& node, std::string_view name) {
    return node.name() == name;
}

}  // namespace

const std::string& Dictionary::getString(std::string_view key) const {
    static const std::string none;
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? none : entry->second;
}

int Dictionary::getInt(std::string_view key) const {
    return leadingNumber<int>(getString(key));
}

float Dictionary::getFloat(std::string_view key) const {
    const auto value = leadingNumber<float>(getString(key));
    // from_chars also accepts "inf" and "nan"; both become 0.
    return std::isfinite(value) ? value : 0;
}

bool Dictionary::getBool(std::string_view key) const {
    const std::string& text = getString(key);
    return !text.empty() && text != "0" && text != "false";
}

std::optional<Dictionary> Plist::load(const std::string& file) {
    const auto xml = Files::read(file);
    if (!xml) return std::nullopt;
    auto dictionary = parse(*xml);
    if (!dictionary) Log::write("not a property list: {}", file);
    return dictionary;
}

std::optional<Dictionary> Plist::parse(std::string_view xml) {
    pugi::xml_document document;
    // Blanks between elements are dropped, so next_sibling() gets from a key to its value. Blanks
    // that are an element's whole content are kept.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root) return std::nullopt;

    Dictionary dictionary;
    for (const pugi::xml_node& key : root.children("key")) {
        const pugi::xml_node value = key.next_sibling();
        if (!value || isNamed(value, "key")) return std::nullopt;
        // Nested containers are skipped with their key, which then reads as missing.
        if (isNamed(value, "dict") || isNamed(value, "array")) continue;
        const bool isFlag = isNamed(value, "true") || isNamed(value, "false");
        // A flag has no content, so its element name becomes the text. A repeated key keeps the
        // last value.
        dictionary.set(key.child_value(), isFlag ? value.name() : value.child_value());
    }
    return dictionary;
}

}  // namespace tovin
