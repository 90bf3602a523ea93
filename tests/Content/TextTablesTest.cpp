/*
 * Checks that the translated text tables can stand in for the English one. Each table is reduced
 * to a map from key to the format arguments of its text, in order of appearance, and the maps must
 * be equal.
 */
#include <gmock/gmock.h>

#include <map>
#include <pugixml.hpp>
#include <regex>

#include "Engine/Services/Files.h"

namespace tovin {
namespace {

using Formats = std::map<std::string, std::vector<std::string>>;

// Read entry by entry, since a dictionary would hide a key that occurs twice.
Formats formatsOf(const std::string& language) {
    // The %% comes first so that it is consumed whole: "%%d" yields "%%", not an argument "%d".
    const std::regex argument(R"(%%|%[-+0-9.$]*(hh|h|ll|l|z)?[diuxXfgsc])");
    pugi::xml_document table;
    EXPECT_TRUE(table.load_string(Files::read("lang/lang_" + language + ".plist").value_or("").c_str()));
    Formats formats;
    for (const auto key : table.child("plist").child("dict").children("key")) {
        // In a plist dict, the value is the element right after its key.
        const std::string text = key.next_sibling().child_value();
        EXPECT_STREQ(key.next_sibling().name(), "string") << key.child_value();
        const std::vector<std::string> arguments(std::sregex_token_iterator(text.begin(), text.end(), argument), {});
        EXPECT_TRUE(formats.emplace(key.child_value(), arguments).second) << key.child_value() << " occurs twice";
    }
    return formats;
}

TEST(TextTables, HaveTheSameKeysAndFormatArguments) {
    const Formats english = formatsOf("en");
    // Without this, tables that all failed to load would compare as equal.
    ASSERT_FALSE(english.empty());
    for (const char* language : {"vn", "china", "german"}) {
        SCOPED_TRACE(language);
        EXPECT_THAT(formatsOf(language), testing::ContainerEq(english));
    }
}

}  // namespace
}  // namespace tovin
