// The scratch cards and SMS offers that the payment configuration on the resource server lists.
#pragma once

#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace tovin {

// One amount that can be bought by SMS.
struct ObjectMenhGia {
    void parseObject(const Json::Value& json);

    // A label, "=" and a price.
    std::string display;
    // The message is this, directly followed by the target that the game server hands out.
    std::string syntax;
    std::string shortNumber;
};

// One phone operator.
struct ObjectSMS {
    void parseObject(const Json::Value& json);
    // Null when out of range.
    const ObjectMenhGia* getMenhgia(int index) const;

    std::string name;
    std::string image;
    std::vector<ObjectMenhGia> denominations;
};

// The card networks: names and codes go together by position.
struct ObjectCard {
    void parseObject(const Json::Value& document);

    std::vector<std::string> names;
    std::vector<std::string> codes;
    std::vector<std::string> infos;
};

// What is missing or of the wrong type reads as its default.
struct ObjectPayment {
    // Where the configuration for that payment provider lies.
    static std::string configurationURL(int providerId);

    // False, changing nothing, when the text is not JSON.
    bool parseText(const std::string& text);
    void parseObject(const Json::Value& document);
    // Whether this client may offer cards and SMS at all.
    bool isSwitchedOn() const;

    // Null when there is no such operator or amount. Of operators with one name, the first in the file counts.
    const ObjectMenhGia* getMenhgia(int operatorIndex, int index) const;
    const ObjectMenhGia* getMenhgia(const std::string& name, int index) const;

    ObjectCard card;
    // In the reverse of the file's order.
    std::vector<ObjectSMS> operators;
    bool flag = true;
    int version = 1000;
};

}  // namespace tovin
