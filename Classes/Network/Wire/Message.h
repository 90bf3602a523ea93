// One message of the game-server protocol.
//
// A body is an int command, an int subcommand and then the fields, with no names or type tags: writer and reader agree
// on their order. Numbers are big-endian.
//
//   int 4 bytes    long 8    double 8 (its IEEE bits)    bool 1    unsigned short 2
//   string: an unsigned short byte count, then that many bytes of UTF-8
//
// A frame is an int length (one more than the payload), a flag byte (1 when enciphered) and the payload.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tovin {

class TEA;

using Bytes = std::vector<std::uint8_t>;

// A command or a subcommand: an enumerator, or the number as it came from the wire.
struct Code {
    constexpr Code(int number) : value(number) {}
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    constexpr Code(Enum name) : value(static_cast<int>(name)) {}

    int value;
};

class Message {
public:
    static constexpr std::size_t kMaxStringBytes = 0xFFFF;

    // Empty, for importData.
    Message() = default;
    Message(Code command, Code subcommand);

    int getCommand() const { return command_; }
    int getSubcommand() const { return subcommand_; }
    int getSize() const { return static_cast<int>(body_.size()); }
    const Bytes& getBody() const { return body_; }

    void writeInt(std::int32_t value);
    void writeLong(std::int64_t value);
    void writeDouble(double value);
    void writeBool(bool value);
    void writeUnsignedShort(std::uint16_t value);
    // The count wraps at 16 bits, and only that many bytes follow.
    void writeStringUTF(std::string_view text);

    // Appends each field by its type: int or enumerator, std::int64_t, double, bool or text.
    template <class... Fields>
    void write(const Fields&... fields) {
        (writeField(fields), ...);
    }

    // A read past the end gives zero, false or "", and marks the message as cut off.
    std::int32_t readInt();
    std::int64_t readLong();
    double readDouble();
    bool readBool();
    std::uint16_t readUnsignedShort();
    // The text ends at its first zero byte.
    std::string readStringUTF();
    // The length of a list, which the peer may have made up: never negative, never more than the bytes left. A count
    // above zero with no byte after it marks the message as cut off.
    int readCount();

    std::size_t bytesLeft() const { return body_.size() - readPosition_; }
    bool isCutOff() const { return cutOff_; }

    // Takes a received body and reads its command and subcommand.
    void importData(std::span<const std::uint8_t> body);
    // The whole enciphered frame, ready for the socket.
    Bytes exportData(const TEA& cipher) const;

private:
    template <class Field>
    void writeField(const Field& field) {
        if constexpr (std::is_same_v<Field, bool>) {
            writeBool(field);
        } else if constexpr (std::is_same_v<Field, std::int32_t> || std::is_enum_v<Field>) {
            writeInt(static_cast<std::int32_t>(field));
        } else if constexpr (std::is_same_v<Field, std::int64_t>) {
            writeLong(field);
        } else if constexpr (std::is_same_v<Field, double>) {
            writeDouble(field);
        } else {
            writeStringUTF(field);
        }
    }

    void writeNumber(std::uint64_t value, std::size_t width);
    std::uint64_t readNumber(std::size_t width);
    std::span<const std::uint8_t> take(std::size_t count);

    int command_ = -1;
    int subcommand_ = -1;
    Bytes body_;
    std::size_t readPosition_ = 0;
    bool cutOff_ = false;
};

using MessagePtr = std::unique_ptr<Message>;

template <class... Fields>
MessagePtr makeMessage(Code command, Code subcommand, const Fields&... fields) {
    auto message = std::make_unique<Message>(command, subcommand);
    message->write(fields...);
    return message;
}

// Reads a count and then that many records with `parse(message)`, handing each to `use`. This is the one place where
// list counts are bounded; a record cut off by the end of the message is dropped.
template <class Parse, class Use>
void readEach(Message& message, Parse parse, Use use) {
    for (int left = message.readCount(); left > 0; --left) {
        auto record = parse(message);
        if (message.isCutOff()) return;
        use(std::move(record));
    }
}

template <class Parse>
auto readList(Message& message, Parse parse) {
    std::vector<std::invoke_result_t<Parse, Message&>> records;
    readEach(message, parse, [&](auto record) { records.push_back(std::move(record)); });
    return records;
}

// For lists whose entries amend what is already held: `read()` takes one entry off the message.
template <class Read>
void readBlocks(Message& message, Read read) {
    for (int left = message.readCount(); left > 0 && !message.isCutOff(); --left) read();
}

// Reads a bool and, when it is true, one record. Null when there is none, or it is cut off.
template <class Parse>
std::invoke_result_t<Parse, Message&> readOptional(Message& message, Parse parse) {
    if (!message.readBool()) return nullptr;
    auto record = parse(message);
    return message.isCutOff() ? nullptr : record;
}

inline std::vector<std::int32_t> readInts(Message& message) {
    return readList(message, [](Message& from) { return from.readInt(); });
}

inline std::vector<std::int64_t> readLongs(Message& message) {
    return readList(message, [](Message& from) { return from.readLong(); });
}

}  // namespace tovin
