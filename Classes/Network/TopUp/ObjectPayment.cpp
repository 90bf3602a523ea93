#include "Network/TopUp/ObjectPayment.h"

#include <json/json.h>

#include <algorithm>

#include "Support/Endpoints.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

const Json::Value& member(const Json::Value& object, const char* key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

std::string textOf(const Json::Value& value) {
    return value.isString() ? value.asString() : "";
}

int intOf(const Json::Value& value, int fallback) {
    return value.isInt() ? value.asInt() : fallback;
}

template <class Object>
std::vector<Object> parseEach(const Json::Value& array) {
    std::vector<Object> objects;
    if (!array.isArray()) return objects;
    for (const Json::Value& element : array) objects.emplace_back().parseObject(element);
    return objects;
}

template <class T>
const T* elementAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace

void ObjectMenhGia::parseObject(const Json::Value& json) {
    display = textOf(member(json, "hienthi"));
    syntax = textOf(member(json, "cuphap"));
    shortNumber = std::to_string(intOf(member(json, "dauso"), 0));
}

void ObjectSMS::parseObject(const Json::Value& json) {
    name = textOf(member(json, "ten"));
    image = textOf(member(json, "image"));
    denominations = parseEach<ObjectMenhGia>(member(json, "menhgia"));
}

const ObjectMenhGia* ObjectSMS::getMenhgia(int index) const {
    return elementAt(denominations, index);
}

void ObjectCard::parseObject(const Json::Value& document) {
    const Json::Value& cards = member(document, "cards");
    const auto listAt = [&](Json::ArrayIndex index) {
        const bool present = cards.isArray() && cards[index].isString();
        return present ? split(cards[index].asString(), ",", true) : std::vector<std::string>();
    };
    names = listAt(0);
    codes = listAt(1);
    infos = listAt(2);
}

std::string ObjectPayment::configurationURL(int providerId) {
    switch (providerId) {
        case 4: return resourceURL("/resource/tovin/1pay_payment_vardune_flag.txt");
        case 7: return resourceURL("/resource/tovin/mword_payment.txt");
        default: return resourceURL("/resource/tovin/1pay_payment.txt");
    }
}

bool ObjectPayment::parseText(const std::string& text) {
    Json::Value document;
    try {
        if (!Json::Reader().parse(text, document)) return false;
    } catch (const Json::Exception&) {
        // Nested too deeply.
        return false;
    }
    parseObject(document);
    return true;
}

void ObjectPayment::parseObject(const Json::Value& document) {
    card.parseObject(document);
    operators = parseEach<ObjectSMS>(member(document, "sms"));
    std::ranges::reverse(operators);
    flag = intOf(member(document, "flag"), 1) == 1;
    version = intOf(member(document, "version"), 1000);
}

bool ObjectPayment::isSwitchedOn() const {
    return flag && version > 70;
}

const ObjectMenhGia* ObjectPayment::getMenhgia(int operatorIndex, int index) const {
    const ObjectSMS* sms = elementAt(operators, operatorIndex);
    return sms ? sms->getMenhgia(index) : nullptr;
}

const ObjectMenhGia* ObjectPayment::getMenhgia(const std::string& name, int index) const {
    const auto sms = std::ranges::find(operators.rbegin(), operators.rend(), name, &ObjectSMS::name);
    return sms == operators.rend() ? nullptr : sms->getMenhgia(index);
}

}  // namespace tovin
