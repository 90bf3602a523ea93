// The guest account's only credential: a random serial kept in a file of its own, with a second copy beside it, since
// a lost serial is a lost account.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tovin {

class GuestSerial {
public:
    static constexpr std::size_t kLength = 32;

    // Thirty-two lowercase hexadecimal digits, as made here.
    static bool isWellFormed(std::string_view serial);

    // Reads the serial in `folder`, repairing one copy from the other. When neither is usable, what is there is set
    // aside and a new guest begins. The serial is "" when none could be stored.
    explicit GuestSerial(const std::filesystem::path& folder);

    const std::string& value() const { return value_; }
    // A damaged credential was replaced by a new one, so the player is somebody else now.
    bool isNewGuestAfterDamage() const { return newAfterDamage_; }

private:
    std::string value_;
    bool newAfterDamage_ = false;
};

}  // namespace tovin
