// Reads the layout document, which another player wrote: whatever is not of the expected kind counts as missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Json {
class Value;
}

namespace tovin::layout_json {

// False unless the text is JSON with an object at its top.
bool parse(std::string_view text, Json::Value& document);

// 0 when missing; the nearest int when too large.
int number(const Json::Value& object, const char* key);
std::string text(const Json::Value& object, const char* key);
// Null when missing.
const Json::Value* objectAt(const Json::Value& object, const char* key);
// The objects in an array.
std::vector<const Json::Value*> objectsAt(const Json::Value& object, const char* key);

std::string quoted(const std::string& text);

}  // namespace tovin::layout_json
