/*
 * Turns the JSON text of a friends page into a list, in the order of the array.
 */
#include "Network/Model/GameModel/InvitablePage.h"

#include <json/json.h>

#include <memory>

namespace tovin {
namespace {

// Follows the keys inwards by pointer, so no JSON is copied on the way.
std::string textAt(const Json::Value& value, std::initializer_list<const char*> path) {
    const Json::Value* at = &value;
    for (const char* key : path) {
        // Looking up a key needs an object; a "picture" that is plain text ends here as "".
        if (!at->isObject()) return "";
        at = &(*at)[key];
    }
    // Numbers are not converted: {"id": 7} gives an empty id.
    return at->isString() ? at->asString() : "";
}

}  // namespace

std::optional<std::vector<InvitableFriend>> parseInvitablePage(const std::string& text) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value page;
    std::string errors;
    // The text "[]" passes and gives an empty list, not nullopt.
    if (!reader->parse(text.data(), text.data() + text.size(), &page, &errors) || !page.isArray()) return std::nullopt;

    std::vector<InvitableFriend> friends;
    for (const Json::Value& each : page) {
        InvitableFriend person;
        person.setFriendID(textAt(each, {"id"}));
        person.setName(textAt(each, {"name"}));
        person.setAvatar(textAt(each, {"picture", "data", "url"}));
        friends.push_back(std::move(person));
    }
    return friends;
}

}  // namespace tovin
