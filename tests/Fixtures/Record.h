// A message body written field by field, with an encoder that shares nothing with Message.
#pragma once

#include <bit>
#include <ostream>

#include "Network/Wire/Message.h"
#include "tests/Fixtures/Hex.h"

namespace tovin::test {

// A field that travels as eight bytes.
using Long = std::int64_t;

// Record(10099, 36026, true, Long{7}, "name", anotherRecord): each field takes the width of its type.
class Record {
public:
    template <class... Fields>
    explicit Record(const Fields&... fields) {
        add(fields...);
    }

    template <class... Fields>
    Record& add(const Fields&... fields) {
        (put(fields), ...);
        return *this;
    }

    // As a handler gets it: the first two ints are read already.
    Message toMessage() const {
        Message message;
        message.importData(bytes);
        return message;
    }

    bool operator==(const Record&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Record& record) { return out << toHex(record.bytes); }

    Bytes bytes;

private:
    template <class Field>
    void put(const Field& field) {
        if constexpr (std::is_same_v<Field, Record>) {
            put(field.bytes);
        } else if constexpr (std::is_same_v<Field, Bytes>) {
            for (const std::uint8_t byte : field) bytes.push_back(byte);
        } else if constexpr (std::is_same_v<Field, double>) {
            put(std::bit_cast<std::int64_t>(field));
        } else if constexpr (std::is_integral_v<Field> || std::is_enum_v<Field>) {
            for (int shift = 8 * sizeof(Field) - 8; shift >= 0; shift -= 8) {
                bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(field) >> shift));
            }
        } else {
            const std::string_view text = field;
            put(static_cast<std::uint16_t>(text.size()));
            put(Bytes(text.begin(), text.end()));
        }
    }
};

// EXPECT_EQ(bodyOf(Factory::someMessage(7)), Record(10001, 10009, 7)). No message gives the empty record.
inline Record bodyOf(const MessagePtr& message) {
    return message ? Record(message->getBody()) : Record();
}

}  // namespace tovin::test
