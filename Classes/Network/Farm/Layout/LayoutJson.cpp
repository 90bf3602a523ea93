/*
 * Wraps JsonCpp so that a missing or wrongly typed member gives a neutral value instead of an
 * exception. parse fills the document, and the readers then fetch members by key. The pointers
 * they return lead into that document, so it must outlive them and stay unchanged.
 */
#include "Network/Farm/Layout/LayoutJson.h"

#include <json/json.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace tovin::layout_json {
namespace {

constexpr int kMaxDepth = 16;

// JsonCpp does not allow a lookup by key in a number, a string or an array, so those give the
// shared null value, just as a missing key does.
const Json::Value& member(const Json::Value& object, const char* key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

}  // namespace

bool parse(std::string_view text, Json::Value& document) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Deeper nesting makes the reader throw, which is why the call below stands in a try block.
    builder["stackLimit"] = kMaxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        // A text such as [1] is valid JSON but still gives false, and the document may be filled
        // by then.
        return !text.empty() && reader->parse(text.data(), text.data() + text.size(), &document, nullptr) &&
               document.isObject();
    } catch (const Json::Exception&) {
        return false;  // nested too deeply
    }
}

int number(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    // asDouble throws for strings, arrays and objects. True counts as 1, while the string "5"
    // gives 0.
    if (!value.isNumeric() && !value.isBool()) return 0;
    // Clamped while still a double, because converting one outside the int range is undefined.
    // 3000000000 becomes 2147483647, and 2.9 becomes 2.
    return static_cast<int>(
        std::clamp<double>(value.asDouble(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string text(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    // asString would also turn numbers into text, so the kind is tested first.
    return value.isString() ? value.asString() : "";
}

const Json::Value* objectAt(const Json::Value& object, const char* key) {
    const Json::Value& value = member(object, key);
    return value.isObject() ? &value : nullptr;
}

std::vector<const Json::Value*> objectsAt(const Json::Value& object, const char* key) {
    std::vector<const Json::Value*> objects;
    if (const Json::Value& array = member(object, key); array.isArray()) {
        for (const Json::Value& element : array) {
            // An array of a number, an object and a null gives one pointer.
            if (element.isObject()) objects.push_back(&element);
        }
    }
    return objects;
}

std::string quoted(const std::string& text) {
    // The result brings its own quotation marks, so a format string must not add any.
    return Json::valueToQuotedString(text.c_str());
}

}  // namespace tovin::layout_json
